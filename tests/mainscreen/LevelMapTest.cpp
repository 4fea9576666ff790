/*
 * Checks how the episode map, the level buttons and the play button follow the progress held in
 * the catalogue, and when a level really starts. A test first edits the statuses, layouts or
 * stored markers through the harness, then opens the main screen and either presses buttons by
 * path or calls the screen's handlers directly. It then reads the buttons' looks, the active
 * episode and level numbers in GameManager, and the active scene. Episodes and levels count from
 * zero throughout.
 */
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/LevelMarkers.h"

namespace huefall::test {
namespace {
using Look = MainScreenHarness::Look;

// The framework builds a new fixture for each test, so each one starts from its own harness and a
// freshly loaded catalogue.
class LevelMapTest : public ::testing::Test {
protected:
    MainScreenHarness game;
};

TEST_F(LevelMapTest, TheMapOpensEveryEpisodeThatIsNotLocked) {
    game.EpisodeAt(2).EpisodeStatus = Status::Active;
    MainScreenManager& screen = game.Open();
    game.h->PressButton("Canvas/MapButton");
    EXPECT_TRUE(game.Showing(screen.parts.mapPanel));
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        engine::GameObject& button = *screen.parts.episodeButtons[static_cast<size_t>(e)];
        // Episode 0 is open in the packed catalogue and episode 2 was made active above; 1 and 3
        // keep their locked state. Child 0 is the open content and child 1 the lock, so exactly
        // one of them may be active.
        const bool open = e == 0 || e == 2;
        EXPECT_EQ(button.GetChild(0)->activeSelf(), open);
        EXPECT_EQ(button.GetChild(1)->activeSelf(), !open);
        EXPECT_EQ(button.GetComponent<engine::Button>()->interactable, open);
    }
}

TEST_F(LevelMapTest, LevelButtonsShowLockedOpenAndWon) {
    game.LevelAt(0, 0).LevelStatus = Status::Completed;
    game.LevelAt(0, 1).LevelStatus = Status::Completed;
    game.LevelAt(0, 2).LevelStatus = Status::Inprogress;
    game.LevelAt(0, 3).LevelStatus = Status::Unlocked;
    game.LevelAt(0, 4).LevelStatus = Status::Active;
    // Level 4 is only Active by status, and this stored marker alone makes its button show as won.
    // Level 5 is left untouched and stays locked.
    engine::Prefs::SetString(LevelMarkerKey(GameConstants::UserAlreadyWonLevel, 0, 4), GameConstants::UserAlreadyWonLevel);
    MainScreenManager& screen = game.Open();
    game.h->PressButton("Canvas/MapButton");
    game.h->PressButton("Canvas/MapPanel/Card/Episode0");
    EXPECT_TRUE(game.Showing(screen.parts.levelPanel));
    const Look expected[] = {Look::Won, Look::Won, Look::Open, Look::Open, Look::Won, Look::Locked};
    for (int l = 0; l < 6; ++l) EXPECT_EQ(game.LevelButton(l), expected[l]) << l;

    // The statuses change while the screen is already open. Choosing the episode again has to
    // refresh the buttons, turning level 5 from locked to open and level 2 from open to won.
    game.LevelAt(0, 5).LevelStatus = Status::Unlocked;
    game.LevelAt(0, 2).LevelStatus = Status::Completed;
    screen.Episode("0");
    EXPECT_EQ(game.LevelButton(5), Look::Open);
    EXPECT_EQ(game.LevelButton(2), Look::Won);
    // The label counts from one although the button's index is zero.
    EXPECT_EQ(screen.buttonList[0]->GetChild(0)->GetChild(0)->GetComponent<engine::Text>()->text, "1");
}

// A won button lights as many stars as the level's best win; a win from before stars were kept
// shows all three.
TEST_F(LevelMapTest, AWonLevelShowsTheStarsOfItsBestWin) {
    for (int l = 0; l < 4; ++l) game.LevelAt(0, l).LevelStatus = Status::Completed;
    const int best[] = {1, 2, 3};
    // Only levels 0 to 2 get a stored best. Level 3 is completed without one and so stands for the
    // older win that shows three stars.
    for (int l = 0; l < 3; ++l) engine::Prefs::SetInt(LevelMarkerKey(GameConstants::BestStarsLevel, 0, l), best[l]);
    MainScreenManager& screen = game.Open();
    screen.Episode("0");
    const int expected[] = {1, 2, 3, 3};
    for (int l = 0; l < 4; ++l) {
        engine::GameObject* row = screen.buttonList[static_cast<size_t>(l)]->GetChild(0)->GetChild(1);
        int lit = 0;
        for (int s = 0; s < row->childCount(); ++s) lit += row->GetChild(s)->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, expected[l]) << "level " << l;
    }
}

TEST_F(LevelMapTest, ALevelWithoutALayoutIsNotOffered) {
    game.LevelAt(0, 10).LevelStatus = Status::Unlocked;
    game.TakeLayout(0, 10);  // whatever the packed catalogue holds
    MainScreenManager& screen = game.Open();
    screen.Episode("0");
    EXPECT_EQ(game.LevelButton(10), Look::Locked);
    // Calling the handler directly goes past the locked button, so the handler must refuse by
    // itself. Two seconds are longer than the wait before a level button's scene change, so a
    // start would be seen.
    screen.LevelOpen(10);
    game.h->StepSeconds(2);
    EXPECT_EQ(game.ActiveScene(), "MainScreen");
}

TEST_F(LevelMapTest, LaterEpisodesShowButtonsThirtyToThirtyNineLocked) {
    // Episode 0 is filled to level 39 so that buttons 30 to 39 first show as won. Both episodes
    // use the same buttons, and the switch to episode 1 must lock these instead of leaving the old
    // look.
    for (int l = 0; l < 40; ++l) {
        game.LevelAt(0, l).LevelStatus = Status::Completed;
        game.GiveLayout(0, l);
    }
    for (int l = 0; l < 30; ++l) {
        game.LevelAt(1, l).LevelStatus = Status::Unlocked;
        game.GiveLayout(1, l);
    }
    game.EpisodeAt(1).EpisodeStatus = Status::Unlocked;
    MainScreenManager& screen = game.Open();
    screen.Episode("0");
    for (int l = 30; l < 40; ++l) ASSERT_EQ(game.LevelButton(l), Look::Won) << l;
    screen.Episode("1");
    EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, 1);
    EXPECT_EQ(game.LevelButton(29), Look::Open);
    for (int l = 30; l < 40; ++l) EXPECT_EQ(game.LevelButton(l), Look::Locked) << l;
    screen.LevelOpen(35);
    game.h->StepSeconds(2);
    EXPECT_EQ(game.ActiveScene(), "MainScreen");
}

TEST_F(LevelMapTest, LockedOrUnknownEpisodesDoNothing) {
    MainScreenManager& screen = game.Open();
    // A known starting value, so that a refused episode can be told from one that was accepted.
    GameManager::Instance()->EpisodeActiveNumber = 0;
    // These are a locked episode, numbers out of range and texts that are not plain numbers; each
    // must leave the active episode as it was.
    for (const char* name : {"1", "7", "-1", "x", "", "0x", " 2"}) {
        screen.Episode(name);
        EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, 0) << name;
    }
}

TEST_F(LevelMapTest, ALevelButtonStartsItsLevelAfterTheAnimation) {
    game.LevelAt(0, 1).LevelStatus = Status::Unlocked;
    MainScreenManager& screen = game.Open();
    game.h->PressButton("Canvas/MapButton");
    game.h->PressButton("Canvas/MapPanel/Card/Episode0");
    game.h->PressButton("Canvas/LevelPanel/Card/Level1");
    EXPECT_EQ(GameManager::Instance()->LevelActiveNumber, 1);
    // The level number is set at the press, and the button's label is hidden while its content
    // stays active for the animation.
    EXPECT_FALSE(screen.buttonList[1]->GetChild(0)->GetChild(0)->activeSelf());
    // After 1.4 seconds the main screen must still be there, and 0.2 seconds later the game scene
    // must be active, so the wait has to end between 1.4 and 1.6 seconds.
    game.h->StepSeconds(1.4);
    EXPECT_EQ(game.ActiveScene(), "MainScreen");
    EXPECT_TRUE(screen.buttonList[1]->GetChild(0)->activeSelf());
    game.h->StepSeconds(0.2);
    EXPECT_EQ(game.ActiveScene(), "GamePlayScreen");
    EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, 0);
}

TEST_F(LevelMapTest, ALockedLevelButtonDoesNothing) {
    MainScreenManager& screen = game.Open();
    screen.Episode("0");
    GameManager::Instance()->LevelActiveNumber = 0;
    // Level 3 is locked in the untouched catalogue; the others lie outside the 0 to 39 that the
    // tests here use for buttons.
    for (int level : {3, -1, 40, 99}) screen.LevelOpen(level);
    game.h->StepSeconds(2);
    EXPECT_EQ(game.ActiveScene(), "MainScreen");
    EXPECT_EQ(GameManager::Instance()->LevelActiveNumber, 0);
}

// Uses the same fixture under a suite name of its own.
class PlayButtonTest : public LevelMapTest {};

TEST_F(PlayButtonTest, PlayStartsTheNextLevelAtOnce) {
    game.EpisodeAt(0).EpisodeStatus = Status::Inprogress;
    game.LevelAt(0, 0).LevelStatus = Status::Completed;
    game.LevelAt(0, 1).LevelStatus = Status::Completed;
    game.LevelAt(0, 2).LevelStatus = Status::Unlocked;
    game.Open();
    game.h->PressButton("Canvas/PlayButton");
    // A single frame is enough, since the play button has no animation to wait for as the level
    // buttons do.
    game.h->Step();
    EXPECT_EQ(game.ActiveScene(), "GamePlayScreen");
    EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, 0);
    EXPECT_EQ(GameManager::Instance()->LevelActiveNumber, 2);
}

TEST_F(PlayButtonTest, AfterAnotherEpisodesButtonsPlayStartsThatEpisodesNextLevel) {
    game.EpisodeAt(0).EpisodeStatus = Status::Inprogress;
    for (int l = 0; l < 35; ++l) game.LevelAt(0, l).LevelStatus = Status::Completed;
    game.LevelAt(0, 35).LevelStatus = Status::Unlocked;
    // A next level without a layout would keep the player on the main screen, so the levels that
    // play may start are given one.
    game.GiveLayout(0, 35);
    game.EpisodeAt(1).EpisodeStatus = Status::Active;
    game.LevelAt(1, 0).LevelStatus = Status::Completed;
    game.LevelAt(1, 1).LevelStatus = Status::Unlocked;
    game.GiveLayout(1, 0);
    game.GiveLayout(1, 1);
    MainScreenManager& screen = game.Open();
    // Opening the screen has picked level 35 from episode 0. Choosing episode 1 must pick again,
    // or play would ask for level 35 of that episode instead of its level 1.
    ASSERT_EQ(screen.levelTobeLoaded, 35);
    screen.Episode("1");
    game.h->PressButton("Canvas/PlayButton");
    game.h->Step();
    EXPECT_EQ(game.ActiveScene(), "GamePlayScreen");
    EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, 1);
    EXPECT_EQ(GameManager::Instance()->LevelActiveNumber, 1);
}

TEST_F(PlayButtonTest, ANextLevelWithoutALayoutKeepsThePlayerHereAndSaysWhy) {
    for (int l = 0; l < 10; ++l) game.LevelAt(0, l).LevelStatus = Status::Completed;
    game.LevelAt(0, 10).LevelStatus = Status::Unlocked;
    game.TakeLayout(0, 10);  // whatever the packed catalogue holds
    game.EpisodeAt(0).EpisodeStatus = Status::Inprogress;
    game.Open();
    game.h->PressButton("Canvas/PlayButton");
    game.h->Step();
    EXPECT_EQ(game.ActiveScene(), "MainScreen");
    // Staying on the main screen is not enough; the alert must also be visible, because AlertText
    // is empty while it is hidden.
    EXPECT_NE(game.AlertText().find("not ready yet"), std::string::npos) << game.AlertText();
}

}  // namespace
}  // namespace huefall::test
