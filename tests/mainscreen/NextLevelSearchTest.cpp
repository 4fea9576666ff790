/*
 * Checks which level the Play button leads to and which episode becomes active. A table of episode
 * sketches is turned into game data, searched, and compared with the expected level and episode.
 * The rule numbers in the table give the order of preference, from unlocked episodes through those
 * in progress to active ones, with a fallback when nothing is open. Two more tests cover null
 * entries and the values the opened screen takes over from the search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainScreenFixture.h"
#include "flow/GameManager.h"
#include "mainscreen/NextLevelSearch.h"

namespace huefall::test {
namespace {

// One episode as text: its status, then one letter per level (L locked, U unlocked,
// I in progress, C completed, A active).
struct EpisodeSketch {
    Status status;
    // The position of a letter is the level's number, so in "CCU" level 2 is the unlocked one.
    std::string levels;
};

struct SearchCase {
    const char* rule;
    std::vector<EpisodeSketch> episodes;
    int level;
    int activeEpisode;  // after the search; 3 before it
};

// Letters without a case of their own, L among them, give a locked level.
Status LevelStatus(char letter) {
    switch (letter) {
        case 'U': return Status::Unlocked;
        case 'I': return Status::Inprogress;
        case 'C': return Status::Completed;
        case 'A': return Status::Active;
        default: return Status::Locked;
    }
}

GameDataModel Sketched(const std::vector<EpisodeSketch>& sketch) {
    GameDataModel model;
    // The list has to be created before episodes can be added to it; the same holds for each
    // episode's LevelList below.
    model.EpisodeList.emplace();
    for (size_t e = 0; e < sketch.size(); ++e) {
        auto episode = std::make_shared<huefall::Episode>();
        episode->EpisodeNumber = static_cast<int32_t>(e);
        episode->EpisodeStatus = sketch[e].status;
        episode->LevelList.emplace();
        for (size_t l = 0; l < sketch[e].levels.size(); ++l) {
            auto level = std::make_shared<Level>();
            level->LevelNumber = static_cast<int32_t>(l);
            level->LevelStatus = LevelStatus(sketch[e].levels[l]);
            episode->LevelList->push_back(level);
        }
        model.EpisodeList->push_back(episode);
    }
    return model;
}

// Short names keep the table below readable as sketches; the status letters in front of the
// strings are these constants.
const Status L = Status::Locked, U = Status::Unlocked, I = Status::Inprogress, C = Status::Completed, A = Status::Active;

// Each row holds a tempting wrong answer. In "1 before 2" the episode in progress comes first and
// has level 0 unlocked, yet the unlocked episode at position 1 wins with its level 1.
const SearchCase kCases[] = {
    {"fresh player: first level of the first episode", {{U, "ULLL"}, {L, "LLLL"}}, 0, 0},
    {"1: an unlocked episode without an unlocked level is passed over", {{U, "CCCL"}, {U, "CCUL"}, {I, "UL"}}, 2, 1},
    {"1 before 2: an unlocked episode wins over one in progress", {{I, "UL"}, {U, "CUL"}}, 1, 1},
    {"2: the first episode in progress with an unlocked level", {{C, "CC"}, {I, "CCCU"}, {I, "U"}}, 3, 1},
    {"2: episodes in progress without an unlocked level are visited on", {{I, "CCI"}, {I, "CCCCU"}}, 4, 1},
    {"3: a level in progress of an episode in progress", {{C, "CC"}, {I, "CCCCCIL"}, {I, "CC"}}, 5, 1},
    {"4: an open level of an active episode", {{A, "CCCCCCIL"}, {A, "UL"}, {L, "LL"}}, 6, 0},
    {"4: an unlocked level of a later active episode", {{A, "CC"}, {A, "CCUL"}}, 2, 1},
    {"4: an active episode's level when the ones in progress have none", {{A, "CU"}, {I, "CCL"}}, 1, 0},
    {"5: nothing open, the last episode in progress becomes active", {{C, "CC"}, {I, "CCL"}, {I, "CL"}, {A, "CC"}}, 0, 2},
    {"5: nothing open and nothing in progress keeps the active episode", {{C, "CC"}, {A, "CC"}, {L, "LL"}, {C, "C"}}, 0, 3},
};

TEST(NextLevelSearchTest, EachRuleAndTheFallback) {
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.rule);
        const GameDataModel model = Sketched(c.episodes);
        const NextLevelSearch::Result found = NextLevelSearch::Find(model);
        EXPECT_EQ(found.level, c.level);
        // The search may return no active episode, which means the present one stays. The value 3
        // plays that present one, so the last row expects 3 although the search names none.
        EXPECT_EQ(found.activeEpisode.value_or(3), c.activeEpisode);
    }
}

TEST(NextLevelSearchTest, NullEpisodesAndLevelsAreSkipped) {
    GameDataModel model = Sketched({{I, "CU"}});
    model.EpisodeList->insert(model.EpisodeList->begin(), nullptr);
    // The episode now sits at position 1, because the null inserted above has pushed it along.
    model.EpisodeList->at(1)->LevelList->insert(model.EpisodeList->at(1)->LevelList->begin(), nullptr);
    const NextLevelSearch::Result found = NextLevelSearch::Find(model);
    // The null level moves the unlocked one to position 2, but its LevelNumber is still 1: the
    // level is reported by number, the episode by its place in the list.
    EXPECT_EQ(found.level, 1);
    EXPECT_EQ(found.activeEpisode, 1);  // the list position
}

TEST(NextLevelSearchTest, TheScreenStartSetsTheActiveEpisodeAndThePlayLevel) {
    MainScreenHarness game;
    game.EpisodeAt(0).EpisodeStatus = Status::Active;
    game.EpisodeAt(1).EpisodeStatus = Status::Inprogress;
    game.LevelAt(1, 0).LevelStatus = Status::Completed;
    game.LevelAt(1, 1).LevelStatus = Status::Unlocked;
    // Starts at 0 so that the 1 expected below can only come from opening the screen.
    GameManager::Instance()->EpisodeActiveNumber = 0;
    MainScreenManager& screen = game.Open();
    EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, 1);
    EXPECT_EQ(screen.levelTobeLoaded, 1);
    EXPECT_EQ(screen.episodeActiveNo, 1);  // the last played episode, in progress
}

}  // namespace
}  // namespace huefall::test
