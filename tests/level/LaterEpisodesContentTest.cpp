// The packed levels of the bought episodes (1 to 3): each authored level has a recorded solution
// that a player could draw on a line-limited level, layouts are never reused, and the fourth
// episode's levels give its small balls and bump rules something to do.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/EngineHarness.h"
#include "engine/Resources.h"

namespace huefall::test {
namespace {

using C = GameConstants;
using Type = C::NonBoosterType;

std::shared_ptr<GameDataModel> PackedCatalogue() {
    return DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(C::DefaultGameLayout);
}

std::filesystem::path SolutionOf(int episode, int level) {
    return engine::Resources::AssetsDir() / "solutions" / (std::to_string(episode) + "-" + std::to_string(level) + ".json");
}

// A stroke is a press that moves before it lifts; the taps on the opening panel and the guide do not.
int StrokesIn(const Json& recording) {
    int strokes = 0;
    bool down = false, moved = false;
    for (const Json& event : recording.at("events")) {
        const std::string type = event.at("type");
        if (type == "down") {
            down = true;
            moved = false;
        } else if (type == "move" && down) {
            moved = true;
        } else if (type == "up") {
            strokes += down && moved ? 1 : 0;
            down = false;
        }
    }
    return strokes;
}

TEST(LaterEpisodesContentTest, StrokeCountingTellsTapsFromLines) {
    const struct {
        const char* events;
        int strokes;
    } cases[] = {
        {R"([{"type":"down"},{"type":"up"}])", 0},
        {R"([{"type":"down"},{"type":"move"},{"type":"up"}])", 1},
        {R"([{"type":"down"},{"type":"up"},{"type":"down"},{"type":"move"},{"type":"move"},{"type":"up"},
             {"type":"down"},{"type":"move"},{"type":"up"}])", 2},
        {R"([{"type":"move"},{"type":"up"}])", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrokesIn(Json{{"events", Json::parse(c.events)}}), c.strokes) << c.events;
    }
}

bool IsBucket(Type type) { return type == Type::Bucket || (type >= Type::RedBucket && type <= Type::OrangeBucket); }
bool IsColouredGear(Type type) { return type >= Type::RedGear && type <= Type::OrangeGear; }

TEST(LaterEpisodesContentTest, TheFirstFiveLevelsOfEachLaterEpisodeAreAuthoredWithSolutions) {
    engine::EngineHarness scratch;
    auto catalogue = PackedCatalogue();
    ASSERT_NE(catalogue, nullptr);
    for (int episode = 1; episode <= 3; ++episode) {
        for (int level = 0; level < 5; ++level) {
            const Level& record = *catalogue->EpisodeList->at(episode)->LevelList->at(level);
            EXPECT_FALSE(record.GameLayout->NonBoosters->empty()) << episode << ":" << level;
            EXPECT_TRUE(std::filesystem::exists(SolutionOf(episode, level))) << episode << ":" << level;
        }
    }
}

// Later episodes are line-limited to three lines: every recorded solution must manage with them,
// and every authored level there must have one, so that the level check plays it.
TEST(LaterEpisodesContentTest, EveryAuthoredLaterLevelHasASolutionOfThreeLinesAtMost) {
    engine::EngineHarness scratch;
    auto catalogue = PackedCatalogue();
    ASSERT_NE(catalogue, nullptr);
    int checked = 0;
    for (int episode = 1; episode <= 3; ++episode) {
        const auto& levels = *catalogue->EpisodeList->at(episode)->LevelList;
        for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
            if (levels[level]->GameLayout->NonBoosters->empty()) continue;
            const std::filesystem::path file = SolutionOf(episode, level);
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            std::ifstream in(file);
            const Json recording = Json::parse(in, nullptr, false);
            ASSERT_FALSE(recording.is_discarded()) << file;
            EXPECT_EQ(recording.value("level", ""), std::to_string(episode) + ":" + std::to_string(level));
            const int strokes = StrokesIn(recording);
            EXPECT_GE(strokes, 1) << file;
            EXPECT_LE(strokes, 3) << file;
            ++checked;
        }
    }
    EXPECT_GE(checked, 15);
}

// A tutorial step is shown while the level's instruction mode is Enable; a level without a step
// keeps the mode at Disable, or it would wait for a tap on a guide that plays nothing.
TEST(LaterEpisodesContentTest, InstructionModesFollowTheLevelsSteps) {
    engine::EngineHarness scratch;
    auto catalogue = PackedCatalogue();
    ASSERT_NE(catalogue, nullptr);
    for (int episode = 1; episode <= 3; ++episode) {
        for (const auto& level : *catalogue->EpisodeList->at(episode)->LevelList) {
            if (level->GameLayout->NonBoosters->empty()) continue;
            const bool step = level->InstructionType != C::InstructionType::Disabled;
            EXPECT_EQ(level->InstructionMode, step ? C::CheckStatus::Enable : C::CheckStatus::Disable)
                << level->LevelUniqueId.value_or("?");
        }
    }
}

TEST(LaterEpisodesContentTest, NoTwoAuthoredLevelsShareALayout) {
    engine::EngineHarness scratch;
    auto catalogue = PackedCatalogue();
    ASSERT_NE(catalogue, nullptr);
    std::map<std::string, std::string> seen;  // layout as text -> level
    for (const auto& episode : *catalogue->EpisodeList) {
        for (const auto& level : *episode->LevelList) {
            const auto& layout = *level->GameLayout->NonBoosters;
            if (layout.empty()) continue;
            std::multiset<std::string> pieces;
            for (const auto& piece : layout) {
                Json bag;
                to_json(bag, piece->NonBoosterProperties);
                bag.erase("hintListType");  // the hint groups do not change what is on the screen
                pieces.insert(bag.dump());
            }
            std::string key;
            for (const std::string& piece : pieces) key += piece;
            const std::string id = level->LevelUniqueId.value_or("?");
            const auto [at, fresh] = seen.emplace(key, id);
            EXPECT_TRUE(fresh) << id << " repeats the layout of " << at->second;
        }
    }
}

// In the fourth episode plain balls shrink on coloured gears and balls change colour when they
// touch: each of its levels places a coloured gear for plain balls, or lets two colours meet.
TEST(LaterEpisodesContentTest, EveryFourthEpisodeLevelUsesItsOwnBallRules) {
    engine::EngineHarness scratch;
    auto catalogue = PackedCatalogue();
    ASSERT_NE(catalogue, nullptr);
    for (const auto& level : *catalogue->EpisodeList->at(3)->LevelList) {
        const auto& layout = *level->GameLayout->NonBoosters;
        if (layout.empty()) continue;
        std::set<int> colours;
        for (const auto& ball : *level->ItemsList->Spawnee) colours.insert(static_cast<int>(ball->SpawnBallColor()));
        bool gear = false;
        int buckets = 0;
        for (const auto& piece : layout) {
            gear = gear || IsColouredGear(piece->Type());
            buckets += IsBucket(piece->Type()) ? 1 : 0;
        }
        const bool plainBalls = colours.count(static_cast<int>(C::SpriteColorType::Basic)) > 0;
        EXPECT_TRUE((gear && plainBalls) || colours.size() >= 2) << level->LevelUniqueId.value_or("?");
        EXPECT_GE(buckets, 1) << level->LevelUniqueId.value_or("?");
    }
}

}  // namespace
}  // namespace huefall::test
