// The countdown, the win and its rewards, progression, and the loss.
#include <gtest/gtest.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/Booster.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/Bucket.h"
#include "level/CountdownText.h"
#include "level/DrawLineRenderer.h"
#include "level/LevelMarkers.h"
#include "level/LevelScores.h"
#include "services/AudioManager.h"
#include "support/LevelFixture.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {

// A time left in seconds and the exact text the countdown shows for it.
struct CountdownCase {
    float seconds;
    const char* text;
};

class CountdownTextTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTextTest, SecondsAloneBelowAMinuteElseMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(FormatCountdown(GetParam().seconds), GetParam().text);
}

// Fractions are cut off, not rounded: 59.9 stays "59" and 125.3 is two minutes and five seconds,
// "2:05". The form changes at exactly 60, and a time a hair below zero, as a last frame can leave
// behind, still reads "0" with no minus sign.
INSTANTIATE_TEST_SUITE_P(Times, CountdownTextTest,
                         ::testing::Values(CountdownCase{59.9f, "59"}, CountdownCase{60.0f, "1:00"}, CountdownCase{125.3f, "2:05"},
                                           CountdownCase{180.0f, "3:00"}, CountdownCase{210.0f, "3:30"}, CountdownCase{9.5f, "9"},
                                           CountdownCase{0.4f, "0"}, CountdownCase{0.0f, "0"}, CountdownCase{-0.01f, "0"}));

TEST(CountdownTest, TheTopBarCountsDownFromThreeMinutesOnceTheLevelRuns) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    level.StartPlay();
    // 180 - 54.95 leaves about 125.05 s, just above the point where the text would drop to 2:04.
    // Stepping a full 55 s would leave the expected text to float rounding.
    level.h.StepSeconds(54.95);
    EXPECT_EQ(level.TextAt(screen.topMenuIconBar, {0, 0}), "2:05");
    EXPECT_NEAR(screen.timeRemaining, 125.0f, 0.1f);
}

TEST(CountdownTest, TimeRunningOutIsALossWithItsMarkerPanelAndReports) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(1, 2);
    level.StartPlay();
    // The limit lies just past the three minutes of the level, so a timer that never stops fails
    // here instead of looping on.
    ASSERT_TRUE(level.h.StepUntil([&] { return !screen.isTimerRunning; }, 181));
    EXPECT_FLOAT_EQ(screen.timeRemaining, 0);
    EXPECT_EQ(level.TextAt(screen.topMenuIconBar, {0, 0}), "0");
    EXPECT_TRUE(screen.lossPanel->activeSelf());
    EXPECT_TRUE(engine::Prefs::HasKey("UserLossLevel_1_2"));
    // Entry 19 of the panel texts holds the reason for the loss. The same entry carries the
    // out-of-buckets text in LossTest, so the two tests together show that the reason picks the
    // text.
    EXPECT_EQ(screen.buttonAndPanel[19].textName->text,
              LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::LossTimeText).value_or("?"));
    EXPECT_FALSE(level.h.engine().FindObjectOfType<DrawLineRenderer>()->enabled());
    // The two reports number the level differently. For episode 1, level 2 the logged event name
    // counts from one, giving 2 and 3, while the hub event keeps the catalogue's own indices, "1"
    // and "2".
    const auto& app = FirebaseCustomAnalytics::Instance()->Logged();
    EXPECT_EQ(app.back().name, "failure_reason_2_Time_out_3");
    const auto& hub = AnalyticsManager::Instance()->Raised();
    EXPECT_EQ(hub.back(), (AnalyticsEvent{"UserLevelFailedReason", {{"episodeNo", "1"}, {"levelNo", "2"}, {"failedReason", "Time_out_"}}}));
    EXPECT_EQ(AudioManager::Instance()->Requested().back(), (AudioManager::Request{"Lose", 2, true}));
    EXPECT_EQ(GameManager::DataModelInstance, level.catalogue);
}

// The time left at the win, with the stars and the rank points it must earn.
struct StarCase {
    float timeLeft;
    int stars;
    int points;
};

class StarsTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarsTest, StarsAndRankPointsFollowTheTimeLeft) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    level.Player().UserGamePoints = 100;
    // The time is set by hand and the win called directly, so each case hits its band exactly
    // without playing the level. The starting 100 points show that the reward is added to what the
    // player has and does not replace it.
    screen.timeRemaining = GetParam().timeLeft;
    screen.LevelWon();
    EXPECT_EQ(level.Player().UserGamePoints, 100 + GetParam().points);
    const auto& hub = AnalyticsManager::Instance()->Raised();
    // A win without stars sends no star report, so the last hub event is looked at only when there
    // is one, and its parameters only when it is the star report.
    const bool reported = !hub.empty() && hub.back().name == "UserStarRank";
    EXPECT_EQ(reported, GetParam().stars > 0);
    if (reported) {
        EXPECT_EQ(hub.back().parameters,
                  (std::vector<AnalyticsEvent::Parameter>{{"level", "7"}, {"wonStar", std::to_string(GetParam().stars)}}));
    }
    EXPECT_TRUE(screen.winPanel->activeSelf());
}

// The upper bound of a band belongs to the band below: 135 s still gives two stars and 136 s
// three, 90 s gives one and 90.5 s two. Only a win with nothing left gets no stars and no points.
INSTANTIATE_TEST_SUITE_P(TimeLeft, StarsTest,
                         ::testing::Values(StarCase{136, 3, 90}, StarCase{135, 2, 45}, StarCase{90.5f, 2, 45}, StarCase{90, 1, 15},
                                           StarCase{0.5f, 1, 15}, StarCase{0, 0, 0}));

TEST(StarsTest, TheStarAnimatorGetsTheTriggerOfTheBand) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    screen.timeRemaining = 136;
    auto* stars = GamePlayScreenManager::Child(screen.winPanel, {0, 0})->GetComponent<engine::Animator>();
    screen.LevelWon();
    // The win only triggers the animator; the clip changes when the animator is next updated, so
    // frames must pass before its name is read.
    level.h.Step(2);
    EXPECT_EQ(stars->currentClipName(), GameConstants::WonThreeStar);
}

// The level's status just before the win, the time left, and the gold the win must pay.
struct GoldCase {
    Status statusBefore;
    float timeLeft;
    int gold;
};

class GoldTest : public ::testing::TestWithParam<GoldCase> {};

TEST_P(GoldTest, GoldIsPaidOnlyForAFirstWinWithTenSecondsOrMore) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    // Set after Open, because opening a level can change its status itself, as an unlocked one
    // becomes Inprogress. Set earlier, the case might not reach LevelWon as written.
    screen.currentLevelData->LevelStatus = GetParam().statusBefore;
    level.Player().GoldCoins = 50;
    screen.timeRemaining = GetParam().timeLeft;
    screen.LevelWon();
    EXPECT_EQ(level.Player().GoldCoins, 50 + GetParam().gold);
    EXPECT_EQ(level.TextAt(screen.winPanel, {0, 2, 0}), std::to_string(50 + GetParam().gold));
    if (GetParam().gold > 0) {
        EXPECT_EQ(level.TextAt(screen.winPanel, {0, 1, 0}), "20");
    }
}

// Ten seconds is enough and 9.5 is not. Active and Completed levels pay nothing even with 100 s
// left, so the status decides as well as the time.
INSTANTIATE_TEST_SUITE_P(FirstWins, GoldTest,
                         ::testing::Values(GoldCase{Status::Inprogress, 10, 20}, GoldCase{Status::Inprogress, 9.5f, 0},
                                           GoldCase{Status::Active, 100, 0}, GoldCase{Status::Completed, 100, 0},
                                           GoldCase{Status::Unlocked, 170, 20}));

TEST(WinTest, ASecondWinOfTheSameLevelNeverPaysGold) {
    LevelHarness level;
    GamePlayScreenManager& first = level.Open(0, 7);
    first.timeRemaining = 120;
    first.LevelWon();
    EXPECT_EQ(level.Player().GoldCoins, 20);
    // The first win leaves the level Active, one of the statuses that GoldTest shows to pay
    // nothing. Both wins have 120 s left, so time cannot be what withholds the second payment.
    EXPECT_EQ(LevelAt(*level.catalogue, 0, 7).LevelStatus, Status::Active);
    GamePlayScreenManager& again = level.Open(0, 7);
    again.timeRemaining = 120;
    again.LevelWon();
    EXPECT_EQ(level.Player().GoldCoins, 20);
}

// The level map shows the best win; a poorer win later keeps it.
TEST(WinTest, TheBestStarsOfALevelAreKeptAcrossWins) {
    LevelHarness level;
    const std::string key = LevelMarkerKey(GameConstants::BestStarsLevel, 0, 7);
    // 40 s falls in the one-star band and 170 s in the three-star band, so the third win earns 1
    // and must leave the stored 3 alone.
    for (auto [timeLeft, kept] : {std::pair{40.0f, 1}, std::pair{170.0f, 3}, std::pair{40.0f, 3}}) {
        GamePlayScreenManager& screen = level.Open(0, 7);
        screen.timeRemaining = timeLeft;
        screen.LevelWon();
        EXPECT_EQ(engine::Prefs::GetInt(key, 0), kept) << "after a win with " << timeLeft << " s left";
    }
}

// The red-balls score: each won level's best count of balls its red buckets took, summed over
// the won levels. A loss keeps nothing; a level won before the count existed adds nothing.
TEST(WinTest, TheRedBallsOfAWinAreKeptAtTheirBestAndSummedOverTheWonLevels) {
    LevelHarness level;
    const std::string key = LevelMarkerKey(GameConstants::BestRedBallsLevel, 0, 7);
    struct Play {
        int red, other;
        bool won;
        int kept;
    };
    // The kept count goes 4, 4, 4, 6: nine balls in a lost game are dropped, two in a won game are
    // below the best, and six beat it. The rounds share one set of preferences, so their order
    // matters.
    for (const Play& play : {Play{4, 3, true, 4}, Play{9, 0, false, 4}, Play{2, 5, true, 4}, Play{6, 1, true, 6}}) {
        GamePlayScreenManager& screen = level.Open(0, 7);
        // These buckets are never placed in the level. The filter name is all that sets them
        // apart, and it alone decides whether a counted ball is a red one.
        Bucket red, other;
        red.filterObjectName = GameConstants::RedTag;
        other.filterObjectName = GameConstants::BlueTag;
        for (int i = 0; i < play.red; ++i) screen.BallCounted(red, 1);
        for (int i = 0; i < play.other; ++i) screen.BallCounted(other, 1);
        // Equal to this round's balls alone, so the running count starts again from zero with each
        // opening of the level.
        EXPECT_EQ(screen.RedBallsCollected(), play.red);
        screen.timeRemaining = 100;
        if (play.won) {
            screen.LevelWon();
        } else {
            screen.LevelLoss(GameEnums::GameLoseReason::DueToTime);
        }
        EXPECT_EQ(engine::Prefs::GetInt(key, 0), play.kept) << play.red << " red balls, " << (play.won ? "won" : "lost");
    }
    engine::Prefs::SetString(LevelMarkerKey(GameConstants::UserAlreadyWonLevel, 0, 2), GameConstants::UserAlreadyWonLevel);  // an older win
    engine::Prefs::SetInt(LevelMarkerKey(GameConstants::BestRedBallsLevel, 0, 3), 50);  // not won: not counted
    // Level 7 adds its best of 6, level 2 is won but has no count and adds 0, and the 50 of level
    // 3 is ignored for want of a win marker. Levels 7 and 2 make the two wins.
    EXPECT_EQ(LevelScores::RedBalls(*level.catalogue), 6);
    EXPECT_EQ(LevelScores::LevelsWon(*level.catalogue), 2);
}

TEST(WinTest, TheWinWritesItsMarkerClearsTheLossMarkerAndReports) {
    LevelHarness level;
    // Written before the level is opened, as if left by an earlier loss, so that the win has a
    // marker to clear.
    engine::Prefs::SetString("UserLossLevel_0_7", "UserLossLevel_");
    GamePlayScreenManager& screen = level.Open(0, 7);
    screen.timeRemaining = 100;
    screen.LevelWon();
    EXPECT_EQ(engine::Prefs::GetString("UserWonLevel_0_7"), "UserWonLevel_");
    EXPECT_FALSE(engine::Prefs::HasKey("UserLossLevel_0_7"));
    EXPECT_EQ(level.TextAt(screen.topMenuIconBar, {0, 0}), "0");
    EXPECT_FALSE(level.h.engine().FindObjectOfType<DrawLineRenderer>()->enabled());
    // The finish event is searched for among all logged names, so the test does not depend on what
    // else a win logs or in which order. Its name counts from one: episode 0, level 7 becomes 1
    // and 8.
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : FirebaseCustomAnalytics::Instance()->Logged()) names.push_back(e.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "Episode_1_levelFinish_8"), names.end());
    EXPECT_EQ(AudioManager::Instance()->Requested().back(), (AudioManager::Request{"Won", 1, true}));
}

// The position won and the position the game manager must hold afterwards; the two are equal where
// there is nowhere further to go.
struct ProgressCase {
    int episode, level;
    int nextEpisode, nextLevel;
};

class ProgressionTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressionTest, AWinMovesToTheNextLevelOrEpisodeAndUnlocksIt) {
    LevelHarness level;
    const ProgressCase& c = GetParam();
    GamePlayScreenManager& screen = level.Open(c.episode, c.level);
    screen.timeRemaining = 100;
    screen.LevelWon();
    GameManager* manager = GameManager::Instance();
    EXPECT_EQ(manager->EpisodeActiveNumber, c.nextEpisode);
    EXPECT_EQ(manager->LevelActiveNumber, c.nextLevel);
    // After the last level of the last episode the position stays put, so there is no newly
    // unlocked level to look for.
    if (c.nextEpisode != c.episode || c.nextLevel != c.level) {
        EXPECT_EQ(LevelAt(*level.catalogue, c.nextEpisode, c.nextLevel).LevelStatus, Status::Unlocked);
    }
    if (c.nextEpisode != c.episode) {
        EXPECT_EQ(level.catalogue->EpisodeList->at(static_cast<size_t>(c.nextEpisode))->EpisodeStatus, Status::Unlocked);
    }
}

// Episode 0 ends at level 39 and the later ones shown end at 29, so 0:39 leads to 1:0 and 1:29 to
// 2:0, while 3:29 is the end of the catalogue and leads to itself.
INSTANTIATE_TEST_SUITE_P(Positions, ProgressionTest,
                         ::testing::Values(ProgressCase{0, 5, 0, 6}, ProgressCase{0, 38, 0, 39}, ProgressCase{0, 39, 1, 0},
                                           ProgressCase{1, 28, 1, 29}, ProgressCase{1, 29, 2, 0}, ProgressCase{3, 29, 3, 29}));

TEST(ProgressionTest, AnEpisodesLastLevelReportsTheEpisodeOnlyOnce) {
    LevelHarness level;
    // Both rounds win the same last level; the stored Episode_0 value outlives the first and goes
    // with a single report. The key counts episodes from zero, the event name from one.
    for (int round = 0; round < 2; ++round) {
        GamePlayScreenManager& screen = level.Open(0, 39);
        screen.timeRemaining = 100;
        screen.LevelWon();
    }
    int reports = 0;
    for (const AnalyticsEvent& e : FirebaseCustomAnalytics::Instance()->Logged()) reports += e.name == "Completed_Episode1";
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(engine::Prefs::GetInt("Episode_0"), 1);
}

TEST(ProgressionTest, TheNextButtonPlaysTheLevelTheWinChose) {
    LevelHarness level;
    // Next only opens a level that has a layout.
    LevelAt(*level.catalogue, 1, 0).GameLayout->NonBoosters->push_back(Piece(NonBoosterType::Bucket, 0, -3));
    GamePlayScreenManager& screen = level.Open(0, 39);
    screen.timeRemaining = 100;
    screen.LevelWon();
    screen.LoadScene(true);
    level.h.Step();
    // The screen is fetched again because the old reference belongs to the scene that was left.
    // Comparing addresses proves that the new screen works on the catalogue's own record and not
    // on a copy.
    EXPECT_EQ(level.Screen().currentLevelData.get(), &LevelAt(*level.catalogue, 1, 0));
    EXPECT_EQ(LevelAt(*level.catalogue, 1, 0).LevelStatus, Status::Inprogress);
}

TEST(WinTest, FillingTheBucketWinsThreeAndAHalfSecondsLater) {
    LevelHarness level;
    Level& record = LevelAt(*level.catalogue, 0, 7);
    record.GameLayout->NonBoosters->push_back(Piece(NonBoosterType::Bucket, 0, -3));
    GamePlayScreenManager& screen = level.Open(0, 7);
    level.StartPlay();
    Bucket* bucket = screen.DialogBoxtobeShown.at(0).first.Get();
    // Ten balls fill the bucket. They are bare objects handed straight to it, so neither physics
    // nor a spawner takes part, and their tag is the plain one to suit a plain bucket.
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* ball = engine::CreateGameObject("Spawnee");
        ball->tag = GameConstants::BasicTag;
        bucket->ObjectEntered(*ball);
    }
    // The screen notices the full bucket in its own update, so one frame must pass before the
    // timer stops.
    level.h.Step();
    EXPECT_FALSE(screen.isTimerRunning);
    const float left = screen.timeRemaining;
    // 3.4 s and then 0.2 s more lie on either side of the 3.5 s delay, so the panel may come
    // neither early nor late.
    level.h.StepSeconds(3.4);
    EXPECT_FALSE(screen.winPanel->activeSelf());
    level.h.StepSeconds(0.2);
    EXPECT_TRUE(screen.winPanel->activeSelf());
    EXPECT_FLOAT_EQ(screen.timeRemaining, left) << "the time left is kept from the moment of the win";
    EXPECT_EQ(record.LevelStatus, Status::Active);
    EXPECT_EQ(level.Player().GoldCoins, 20);
    EXPECT_EQ(LevelAt(*level.catalogue, 0, 8).LevelStatus, Status::Unlocked);
}

// The level counts one bucket; the reference is the last placed, the blue one.
TEST(LossTest, FillingABucketThatIsNotTheReferenceRunsOutOfBucketsAndLoses) {
    LevelHarness level;
    Level& record = LevelAt(*level.catalogue, 0, 7);
    record.GameLayout->NonBoosters->push_back(Piece(NonBoosterType::RedBucket, -1.5f, -3));
    record.GameLayout->NonBoosters->push_back(Piece(NonBoosterType::BlueBucket, 1.5f, -3));
    GamePlayScreenManager& screen = level.Open(0, 7);
    level.StartPlay();
    // The red bucket was placed first and so is entry 0; the blue one, placed last, stays empty.
    Bucket* red = screen.DialogBoxtobeShown.at(0).first.Get();
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* ball = engine::CreateGameObject("Red");
        ball->tag = GameConstants::RedTag;
        red->ObjectEntered(*ball);
    }
    EXPECT_TRUE(screen.isTimerRunning) << "the screen judges in its own update";
    level.h.Step();
    EXPECT_FALSE(screen.isTimerRunning);
    // The loss panel is up within the same frame, with no delay like the one before the win panel.
    EXPECT_TRUE(screen.lossPanel->activeSelf());
    EXPECT_FALSE(screen.winPanel->activeSelf());
    EXPECT_EQ(screen.buttonAndPanel[19].textName->text,
              LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::LossNoTargeText).value_or("?"));
    EXPECT_TRUE(engine::Prefs::HasKey("UserLossLevel_0_7"));
}

TEST(BoosterSharingTest, LevelsPassedOnHoldTheCurrentBoosterRecordAfterEveryEnd) {
    LevelHarness level;
    // Sharing needs the episode to be open as well as the level passed. Both levels are Completed
    // here and only this episode is opened, so the episode's status is what separates them.
    level.catalogue->EpisodeList->at(0)->EpisodeStatus = Status::Inprogress;
    Level& passed = LevelAt(*level.catalogue, 0, 2);
    passed.LevelStatus = Status::Completed;
    Level& locked = LevelAt(*level.catalogue, 1, 4);
    locked.LevelStatus = Status::Completed;  // in a locked episode: not shared
    GamePlayScreenManager& screen = level.Open(0, 7);
    screen.LevelLoss(GameEnums::GameLoseReason::DueToTime);
    EXPECT_EQ(passed.Boosters, screen.currentLevelData->Boosters);
    EXPECT_NE(locked.Boosters, screen.currentLevelData->Boosters);
}

}  // namespace
}  // namespace huefall::test
