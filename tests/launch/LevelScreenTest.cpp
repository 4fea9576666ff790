/*
 * Drives LevelScreen::Open and LevelScreen::Outcome against an engine harness that each test
 * builds for itself. Open yields nullopt when the level opens and a readable sentence when it
 * refuses. Outcome stays nullopt until the level has ended, so the tests step the engine before
 * asking for it.
 */
#include <gtest/gtest.h>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/EngineHarness.h"
#include "flow/GameManager.h"
#include "launch/LevelScreen.h"
#include "level/GamePlayScreenManager.h"

using namespace huefall;

namespace {

TEST(LevelScreen, OpensTheChosenLevelWithThePackedRecordsAndItsFont) {
    engine::EngineHarness h;
    // The pair is episode then level, both counted from 0: {0, 3} is the fourth level of the first
    // episode.
    ASSERT_EQ(LevelScreen::Open(h.engine(), {0, 3}), std::nullopt);
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->EpisodeActiveNumber, 0);
    EXPECT_EQ(manager->LevelActiveNumber, 3);
    EXPECT_EQ(manager->LoadedFontAsset, "Latin");
    ASSERT_NE(GameManager::DataModelInstance, nullptr);
    ASSERT_NE(GamePlayScreenManager::Instance(), nullptr);
    h.Step();
    EXPECT_EQ(LevelScreen::Outcome(h.engine()), std::nullopt);  // the opening panel waits for Play
}

TEST(LevelScreen, TheOutcomeLineComesWithTheLossPanel) {
    engine::EngineHarness h;
    ASSERT_EQ(LevelScreen::Open(h.engine(), {0, 5}), std::nullopt);
    h.Step();
    GamePlayScreenManager::Instance()->StartGame();  // Play pressed, and no line drawn
    ASSERT_TRUE(h.StepUntil([&] { return LevelScreen::Outcome(h.engine()).has_value(); }, 200));
    EXPECT_EQ(LevelScreen::Outcome(h.engine()), "0:5 lost");
    // The loss must come from play running past 180 on the harness clock, not straight after
    // StartGame.
    EXPECT_GT(h.Time(), 180);
}

TEST(LevelScreen, ALevelOutsideTheCatalogueIsASentence) {
    engine::EngineHarness h;
    // Valid levels are 0 to 39, so 40 is the first index past the end.
    EXPECT_EQ(LevelScreen::Open(h.engine(), {0, 40}),
              "There is no level 0:40: episode 0 has 40 levels, counted from 0.");
    EXPECT_EQ(LevelScreen::Open(h.engine(), {4, 0}), "There is no level 4:0: the catalogue has 4 episodes, counted from 0.");
}

TEST(LevelScreen, ALevelWithoutALayoutIsASentenceNotAnEmptyField) {
    engine::EngineHarness h;
    // A stored catalogue whose level 0:10 has no layout, whatever the packed one holds.
    DataLoadSaveManager<GameDataModel> store;
    auto catalogue = store.Load(GameConstants::DefaultGameLayout).record;
    ASSERT_NE(catalogue, nullptr);
    // The GameLayout object itself stays; an empty NonBoosters list alone must count as having no
    // layout.
    catalogue->EpisodeList->at(0)->LevelList->at(10)->GameLayout->NonBoosters->clear();
    ASSERT_EQ(store.Save(*catalogue, GameConstants::GameObjectState), std::nullopt);
    EXPECT_EQ(LevelScreen::Open(h.engine(), {0, 10}), "Level 0:10 has no layout yet, so it cannot be played.");
    // A refused level must not leave the play scene active.
    EXPECT_NE(h.engine().GetActiveScene().name, GameConstants::GamePlayScreen);
}

}  // namespace
