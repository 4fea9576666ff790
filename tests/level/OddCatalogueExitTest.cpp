// The ways out of a level screen whose place in the catalogue is not there: a catalogue cut
// shorter while the level was open, or a play position the catalogue never had (a forged
// episode number). Each way out reaches its scene and touches nothing that is not there.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "flow/GameManager.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

struct Oddity {
    const char* name;
    int episode, level;
    std::function<void(GameDataModel&)> afterOpen;
};

struct WayOut {
    const char* name;
    std::function<void(GamePlayScreenManager&)> press;
    const char* scene;  // the scene it leads to; empty: it quits
};

void PrintTo(const Oddity& o, std::ostream* out) { *out << o.name; }
void PrintTo(const WayOut& w, std::ostream* out) { *out << w.name; }

using ExitCase = std::tuple<Oddity, WayOut>;

class OddCatalogueExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(OddCatalogueExitTest, LeavesForItsSceneWithoutThrowing) {
    const auto& [oddity, way] = GetParam();
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(oddity.episode, oddity.level);
    oddity.afterOpen(*level.catalogue);
    EXPECT_NO_THROW(way.press(screen));
    level.h.Step();
    if (*way.scene) {
        EXPECT_EQ(level.h.engine().GetActiveScene().name, way.scene);
    }
    EXPECT_EQ(GameManager::DataModelInstance, level.catalogue);
}

const Oddity kOddities[] = {
    {"EpisodesCutWhileOpen", 2, 4, [](GameDataModel& c) { c.EpisodeList->resize(1); }},
    {"LevelsCutWhileOpen", 0, 7, [](GameDataModel& c) { c.EpisodeList->at(0)->LevelList->resize(3); }},
    {"EpisodeEmptiedWhileOpen", 1, 2, [](GameDataModel& c) { c.EpisodeList->at(1) = nullptr; }},
    {"PositionNeverThere", 9, 0, [](GameDataModel&) {}},
    {"NegativePosition", -1, 0, [](GameDataModel&) {}},
};

const WayOut kWaysOut[] = {
    {"Home", [](GamePlayScreenManager& s) { s.ExitLevel(); }, "MainScreen"},
    {"HomeFromTheEndPanel", [](GamePlayScreenManager& s) { s.LoadScene(false); }, "MainScreen"},
    {"Restart", [](GamePlayScreenManager& s) { s.Restartevel(); }, "GamePlayScreen"},
    {"Quit", [](GamePlayScreenManager& s) { s.Quit(); }, ""},
};

INSTANTIATE_TEST_SUITE_P(Catalogues, OddCatalogueExitTest,
                         ::testing::Combine(::testing::ValuesIn(kOddities), ::testing::ValuesIn(kWaysOut)),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// What was in place stays: a level cut away is not written back into a list that lost it.
TEST(OddCatalogueExitTest, ALevelCutAwayIsNotWrittenBack) {
    LevelHarness level;
    level.Open(0, 7);
    level.catalogue->EpisodeList->at(0)->LevelList->resize(3);
    level.Screen().ExitLevel();
    EXPECT_EQ(level.catalogue->EpisodeList->at(0)->LevelList->size(), 3u);
}

}  // namespace
}  // namespace huefall::test

