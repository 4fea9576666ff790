/*
 * Plays packed levels from their share codes and checks that the recorded solutions still win.
 * Each level is encoded, decoded and opened through CodePlay, after which a ReplayDriver feeds the
 * recorded input until LevelScreen reports an outcome. The list of levels comes from the catalogue
 * and the solution files on disk, so a newly recorded level joins by itself.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "data/Json.h"
#include "editor/CatalogueFile.h"
#include "editor/CodePlay.h"
#include "editor/ShareCode.h"
#include "editor/ShareableLevel.h"
#include "engine/EngineHarness.h"
#include "launch/LevelScreen.h"
#include "level/GamePlayScreenManager.h"
#include "replay/InputRecording.h"
#include "replay/ReplayDriver.h"

namespace huefall {
namespace {

// Every packed level with a layout and a recorded solution.
std::vector<LevelId> SharedLevels() {
    std::vector<LevelId> levels;
    const GameDataModel catalogue = CatalogueFile::Load(CatalogueFile::Packed());
    for (const auto& episode : *catalogue.EpisodeList) {
        for (const auto& level : *episode->LevelList) {
            const LevelId id{episode->EpisodeNumber, level->LevelNumber};
            const bool laidOut = level->GameLayout && level->GameLayout->NonBoosters && !level->GameLayout->NonBoosters->empty();
            if (laidOut && std::filesystem::exists(InputRecording::SolutionFile(id))) levels.push_back(id);
        }
    }
    return levels;
}

// The list is built at run time, so without a lower bound lost solution files would just mean
// fewer played levels.
TEST(CodePlay, EveryAuthoredLevelHasASolutionToPlayFromItsCode) { EXPECT_GE(SharedLevels().size(), 10u); }

class CodePlayLevel : public testing::TestWithParam<LevelId> {};

TEST_P(CodePlayLevel, ThePlayedCodeWinsWithTheLevelsRecordedSolution) {
    const LevelId slot = GetParam();
    const auto record = CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), slot);
    const ShareCode::Decoded decoded = ShareCode::Decode(ShareCode::Encode(*record, slot));
    InputRecording solution = InputRecording::Load(InputRecording::SolutionFile(slot));

    // The engine takes the seed of the recording, because the input only fits the run it was
    // recorded in. It is read here, before the recording is moved into the driver.
    engine::EngineHarness h(solution.seed);
    ASSERT_EQ(CodePlay::Open(h.engine(), decoded), std::nullopt);
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    ASSERT_NE(screen, nullptr);
    // This compares pointers, the next check compares contents: the layout must be another object
    // than the catalogue's, yet equal to the decoded level.
    ASSERT_NE(screen->currentLevelData->GameLayout, record->GameLayout) << "the code's own records are played";
    EXPECT_EQ(ShareableLevel::ToJson(*screen->currentLevelData), ShareableLevel::ToJson(*decoded.level));

    ReplayDriver driver(h.engine(), std::move(solution));
    // This must hold before the outcome is read, since the next line dereferences it unchecked.
    ASSERT_TRUE(driver.Play(h, [&] { return LevelScreen::Outcome(h.engine()).has_value(); }, 200.0));
    const std::string outcome = *LevelScreen::Outcome(h.engine());
    EXPECT_NE(outcome.find(" won "), std::string::npos) << outcome;
}

INSTANTIATE_TEST_SUITE_P(Packed, CodePlayLevel, testing::ValuesIn(SharedLevels()),
                         [](const testing::TestParamInfo<LevelId>& info) {
                             // Gives names such as E0L3, as test names may hold only letters,
                             // digits and underscores.
                             return "E" + std::to_string(info.param.episode) + "L" + std::to_string(info.param.level);
                         });

TEST(CodePlay, ACodeForASlotTheGameDoesNotHaveIsASentence) {
    const auto record = CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), {0, 1});
    // A real level is encoded under slot 9:0, so only the slot is wrong, not the code.
    const ShareCode::Decoded decoded = ShareCode::Decode(ShareCode::Encode(*record, {9, 0}));
    engine::EngineHarness h;
    const auto problem = CodePlay::Open(h.engine(), decoded);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("no place in this game"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace huefall
