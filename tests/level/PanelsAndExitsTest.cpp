// The pause and rating panels and the ways out of the level screen.
#include <gtest/gtest.h>

#include "analytics/FirebaseCustomAnalytics.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "flow/GameManager.h"
#include "services/AudioManager.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

// Drives the pause panel, the rating panel and the ways out of a level, and checks what each
// leaves behind in the clock, the level records, the preferences and the loaded scene. Each test
// opens a level through a LevelHarness, calls the screen's methods directly in place of a button
// press, and reads the result from the screen's fields or the engine's globals. A scene change
// shows only after a further harness step, so the exit tests step once before they look. The event
// names collected here let a test search the analytics log by exact name.
std::vector<std::string> AppEventNames() {
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : FirebaseCustomAnalytics::Instance()->Logged()) names.push_back(e.name);
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(PausePanelTest, OpeningStopsTheCountdownAndClosingReleasesThePanelLockAfterTwoAndAHalfSeconds) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    level.StartPlay();
    screen.ResumePanel(true);
    // Stopped by the test itself, so the later check for a scale of 1 proves that closing the
    // panel restores it.
    engine::Time::SetTimeScale(0);
    EXPECT_TRUE(screen.resumePanel->activeSelf());
    EXPECT_TRUE(screen.IsResumePanelEnabled);
    EXPECT_FALSE(screen.isTimerRunning);
    const float left = screen.timeRemaining;
    level.h.StepSeconds(5);
    EXPECT_FLOAT_EQ(screen.timeRemaining, left);
    screen.ResumePanel(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(screen.resumePanel->activeSelf());
    EXPECT_TRUE(screen.isTimerRunning);
    // The two steps bracket the delay: the lock still holds after 2.4 seconds and is gone after
    // 2.6.
    level.h.StepSeconds(2.4);
    EXPECT_TRUE(screen.IsResumePanelEnabled);
    level.h.StepSeconds(0.2);
    EXPECT_FALSE(screen.IsResumePanelEnabled);
    EXPECT_EQ(AudioManager::Instance()->Requested().front(), (AudioManager::Request{"Button", 3, true}));
}

TEST(ExitTest, HomeFromThePausePanelReportsTheQuitKeepsTheLevelInProgressAndLoadsTheMainScreen) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    engine::Time::SetTimeScale(0);
    screen.ExitLevel();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // The event counts from one: episode index 0 and level index 7 are reported as 1 and 8.
    EXPECT_TRUE(Has(AppEventNames(), "Episode_1_levelQuit_8"));
    level.h.Step();
    EXPECT_EQ(level.h.engine().GetActiveScene().name, "MainScreen");
    EXPECT_EQ(LevelAt(*level.catalogue, 0, 7).LevelStatus, Status::Inprogress);
    EXPECT_EQ(GameManager::DataModelInstance, level.catalogue);
}

TEST(ExitTest, RestartPlaysTheSameLevelAgainEvenAfterAWinMovedOn) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    screen.timeRemaining = 100;
    screen.LevelWon();
    // The win has already moved the manager from 7 to 8, so a restart that trusted the manager's
    // number would open the wrong level.
    ASSERT_EQ(GameManager::Instance()->LevelActiveNumber, 8);
    screen.Restartevel();
    level.h.Step();
    // The screen is fetched again from the harness, because the restart loads the scene anew and
    // the earlier reference belongs to the old one.
    EXPECT_EQ(level.Screen().LevelActiveNumber, 7);
    EXPECT_EQ(level.Screen().currentLevelData.get(), &LevelAt(*level.catalogue, 0, 7));
}

TEST(ExitTest, HomeInACompletedEpisodeReopensItAndGoesHomeAtOnce) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    // Set after opening, so the screen finds a completed episode at the moment it leaves.
    level.catalogue->EpisodeList->at(0)->EpisodeStatus = Status::Completed;
    screen.LoadScene(false);
    level.h.Step();
    EXPECT_EQ(level.h.engine().GetActiveScene().name, "MainScreen");
    EXPECT_EQ(GameManager::DataModelInstance->EpisodeList->at(0)->EpisodeStatus, Status::Inprogress);
}

TEST(ExitTest, QuitAsksTheApplicationToEnd) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    screen.Quit();
    EXPECT_TRUE(level.h.engine().QuitRequested());
    EXPECT_EQ(LevelAt(*level.catalogue, 0, 7).LevelStatus, Status::Inprogress);
}

class RatingTest : public ::testing::Test {
protected:
    // Index 13 is level 14. The fixture's one harness serves repeated calls within a test, so an
    // answer stored after one win can affect the next.
    GamePlayScreenManager& WinLevel14() {
        GameManager::Instance()->FeedbackToBeShown = 1;
        GamePlayScreenManager& screen = level.Open(0, 13);
        screen.timeRemaining = 100;
        screen.LevelWon();
        return screen;
    }
    LevelHarness level;
};

TEST_F(RatingTest, TheRatingRequestHoldsTheRewardsUntilAnswered) {
    GamePlayScreenManager& screen = WinLevel14();
    EXPECT_TRUE(screen.feedbackRatingPanel->activeSelf());
    EXPECT_FALSE(screen.winPanel->activeSelf());
    // No coins are paid while the request is open; the answer below brings the win panel and the
    // 20 coins together.
    EXPECT_EQ(level.Player().GoldCoins, 0);
    EXPECT_TRUE(Has(AppEventNames(), "rateUs_Shown_"));
    screen.RatingOurGame(false);
    EXPECT_FALSE(screen.feedbackRatingPanel->activeSelf());
    EXPECT_TRUE(screen.winPanel->activeSelf());
    EXPECT_EQ(level.Player().GoldCoins, 20);
    // A no stores nothing, which is what allows the request to return after a later win.
    EXPECT_FALSE(engine::Prefs::HasKey("RatingPanelShown"));
}

TEST_F(RatingTest, ANoLetsTheRequestComeBackAndAYesNever) {
    WinLevel14().RatingOurGame(false);
    EXPECT_TRUE(WinLevel14().feedbackRatingPanel->activeSelf());
    level.Screen().RatingOurGame(true);
    EXPECT_EQ(engine::Prefs::GetInt("RatingPanelShown"), 1);
    EXPECT_TRUE(Has(AppEventNames(), "rateUs_yes_"));
    GamePlayScreenManager& third = WinLevel14();
    EXPECT_FALSE(third.feedbackRatingPanel->activeSelf());
    EXPECT_TRUE(third.winPanel->activeSelf());
}

TEST_F(RatingTest, WithTheRequestSwitchedOffTheWinPanelComesAtOnce) {
    // The steps of WinLevel14 are repeated here because that helper would set the flag back to 1.
    GameManager::Instance()->FeedbackToBeShown = 0;
    GamePlayScreenManager& screen = level.Open(0, 13);
    screen.timeRemaining = 100;
    screen.LevelWon();
    EXPECT_TRUE(screen.winPanel->activeSelf());
    EXPECT_FALSE(screen.feedbackRatingPanel->activeSelf());
}

}  // namespace
}  // namespace huefall::test
