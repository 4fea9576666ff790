// The level screen's advertisement rules, with a scripted network behind the front.
#include <gtest/gtest.h>

#include <optional>

#include "ads/GameAdManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "engine/Prefs.h"
#include "flow/GameManager.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {
using AdsStatus = GameEnums::AdsStatus;

// A network with a video always ready; it answers each request with the next scripted outcome
// (none: no answer), as a kit reporting at once would.
class ScriptedVideos : public AdProvider {
public:
    // The outcome is delivered before this call returns, so the screen must already be listening
    // when it asks for the video. The request is counted first and counts even when no answer
    // follows.
    bool ShowVideoAd() override {
        ++videos;
        if (answer) GameAdManager::DeliverResult(*answer);
        return true;
    }
    int videos = 0;
    // Not used up by a request: the same outcome is given again until the test sets another.
    std::optional<AdsStatus> answer;
};

class AdsTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so the harness is up and the network exists by the
    // time it is handed over.
    AdsTest() { GameAdManager::Instance()->SetProvider(network); }
    LevelHarness level;
    std::shared_ptr<ScriptedVideos> network = std::make_shared<ScriptedVideos>();
};

TEST_F(AdsTest, TheFourthStartOfALevelAsksForAVideoUntilOneIsWatchedToItsEnd) {
    std::vector<int> videosAfterStart;
    const std::optional<AdsStatus> answers[] = {std::nullopt, std::nullopt, std::nullopt, AdsStatus::Skipped,
                                                AdsStatus::Failed, AdsStatus::Finished, std::nullopt};
    for (const auto& answer : answers) {
        network->answer = answer;
        level.Open(0, 6);
        videosAfterStart.push_back(network->videos);
    }
    // Starts 1 to 3 ask for nothing. Start 4 asks and is skipped, start 5 asks again and fails,
    // start 6 asks and is watched to the end, which gives 1, 2, 3. That clears the count, so start
    // 7 asks for nothing and leaves the stored count at 1.
    EXPECT_EQ(videosAfterStart, (std::vector<int>{0, 0, 0, 1, 2, 3, 3}));
    EXPECT_EQ(engine::Prefs::GetInt("tolkstartThisLevel_0_6"), 1);
    EXPECT_EQ(GameManager::Instance()->AdCalling.listenerCount(), 0) << "the first outcome removes the listener";
}

TEST_F(AdsTest, TheTooManyStartsReportComesWithTheRequest) {
    // Three starts are already on record, so the single Open below is the fourth.
    engine::Prefs::SetInt("tolkstartThisLevel_2_3", 3);
    level.Open(2, 3);
    const auto& logged = FirebaseCustomAnalytics::Instance()->Logged();
    bool reported = false;
    for (const AnalyticsEvent& e : logged) reported = reported || e.name == "user_too_many_levelstart";
    EXPECT_TRUE(reported);
    EXPECT_EQ(network->videos, 1);
    EXPECT_EQ(GameManager::Instance()->AdCalling.listenerCount(), 1) << "no answer yet: still listening";
}

TEST_F(AdsTest, ALaterOutcomeReachesAScreenStillWaitingAndAGoneScreenIsNoLongerListening) {
    // Opening raises the stored 5 to 6 and asks for a video. With no answer scripted the screen
    // goes on waiting, until the Finished below sets the count to 0.
    engine::Prefs::SetInt("tolkstartThisLevel_0_6", 5);
    level.Open(0, 6);
    GameAdManager::DeliverResult(AdsStatus::Finished);
    EXPECT_EQ(engine::Prefs::GetInt("tolkstartThisLevel_0_6"), 0);
    engine::Prefs::SetInt("tolkstartThisLevel_0_6", 5);
    level.Open(0, 6);
    // Opening another level replaces the waiting screen. The late Finished then finds no listener,
    // so the count stays at 6 instead of going to 0.
    level.Open(0, 1);
    EXPECT_EQ(GameManager::Instance()->AdCalling.listenerCount(), 0);
    GameAdManager::DeliverResult(AdsStatus::Finished);
    EXPECT_EQ(engine::Prefs::GetInt("tolkstartThisLevel_0_6"), 6);
}

struct InterleaveCase {
    int interleave;
    // The first level, counted from 1, that may be followed by a video; the level itself is
    // included.
    int adPlayingLevel;
    std::vector<int> levelsWithVideo;  // counted from 1
};

class BetweenLevelsVideoTest : public ::testing::TestWithParam<InterleaveCase> {};

TEST_P(BetweenLevelsVideoTest, AVideoFollowsEveryLevelThatIsAMultipleOfTheInterleave) {
    for (bool win : {true, false}) {
        // Wins and losses each get a new harness and network, so the second pass does not inherit
        // counts from the first.
        LevelHarness level;
        auto network = std::make_shared<ScriptedVideos>();
        GameAdManager::Instance()->SetProvider(network);
        GameManager::Instance()->VideoAdInterLeaveValue = GetParam().interleave;
        GameManager::Instance()->AdPlayingLevel = GetParam().adPlayingLevel;
        std::vector<int> withVideo;
        for (int index = 0; index < 8; ++index) {
            GamePlayScreenManager& screen = level.Open(1, index);
            // Taken after the level is opened, so a video asked for by the start itself is not
            // credited to the end of the level.
            const int before = network->videos;
            if (win) {
                screen.StartCoroutine(screen.DelayInLevelWon());
                // A win asks for its video from a coroutine, so time has to pass before the count
                // is read. A loss is checked straight after the call.
                level.h.StepSeconds(3.1);
            } else {
                screen.LevelLoss(GameEnums::GameLoseReason::DueToTime);
            }
            if (network->videos > before) withVideo.push_back(index + 1);
        }
        EXPECT_EQ(withVideo, GetParam().levelsWithVideo) << (win ? "after wins" : "after losses");
    }
}

// Interleave 2 from level 5 leaves 6 and 8, since 5 is not a multiple and 2 and 4 come too early.
// An interleave of 0 gives no videos. With -1 each level divides evenly, so every one from 4 on
// has a video.
INSTANTIATE_TEST_SUITE_P(Settings, BetweenLevelsVideoTest,
                         ::testing::Values(InterleaveCase{2, 1, {2, 4, 6, 8}}, InterleaveCase{2, 5, {6, 8}},
                                           InterleaveCase{3, 0, {3, 6}}, InterleaveCase{0, 0, {}},
                                           InterleaveCase{-1, 4, {4, 5, 6, 7, 8}}));

}  // namespace
}  // namespace huefall::test
