// The objects that live across scenes: one instance each, and what they keep.
#include <gtest/gtest.h>

#include <functional>

#include "ads/GameAdManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "flow/GameManager.h"
#include "scenes/GameScenes.h"
#include "services/AudioManager.h"

namespace huefall::test {
namespace {
using AdsStatus = GameEnums::AdsStatus;

TEST(LongLivedObjectsTest, ASecondGameManagerDestroysItselfAndTheFirstKeepsItsState) {
    engine::EngineHarness h;
    RegisterGameScenes(h.engine());
    CreateLongLivedObjects();
    GameManager* first = GameManager::Instance();
    first->LevelActiveNumber = 12;
    // The copy is destroyed during the step below, so it is held through a handle, which can still
    // be asked whether its object is alive when a plain pointer would dangle.
    engine::Handle<engine::GameObject> copy(engine::CreateGameObject("GameManager (copy)"));
    // Instance() already points to the first manager when this second component is added. The copy
    // has to give way without taking over that pointer or resetting the level number 12 set above.
    copy->AddComponent<GameManager>();
    h.Step();
    EXPECT_FALSE(copy.Alive());
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->LevelActiveNumber, 12);
}

// Keeps the addresses of the managers and compares them after several scene loads. An equal
// address shows that the same object survived, where a non-null check alone would also accept a
// replacement.
TEST(LongLivedObjectsTest, TheyOutliveSceneChanges) {
    engine::EngineHarness h;
    RegisterGameScenes(h.engine());
    CreateLongLivedObjects();
    GameManager* manager = GameManager::Instance();
    h.engine().LoadSceneNow("MainScreen");
    h.Step();
    AudioManager* audio = AudioManager::Instance();  // the main screen brings it
    ASSERT_NE(audio, nullptr);
    h.engine().LoadSceneNow("GamePlayScreen");
    h.Step();
    // The main screen is loaded a second time on purpose: it is the scene that brings an
    // AudioManager, so this load is where the first one could be replaced.
    h.engine().LoadSceneNow("MainScreen");
    h.Step();
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_NE(FirebaseCustomAnalytics::Instance(), nullptr);
    EXPECT_NE(AnalyticsManager::Instance(), nullptr);
    EXPECT_NE(GameAdManager::Instance(), nullptr);
}

// No scene is registered or loaded here, so the values are those a manager has straight after
// CreateLongLivedObjects.
TEST(LongLivedObjectsTest, DefaultsOfTheAdvertisementSettings) {
    engine::EngineHarness h;
    CreateLongLivedObjects();
    const GameManager& m = *GameManager::Instance();
    EXPECT_EQ(m.AdPlayingLevel, 0);
    EXPECT_EQ(m.VideoAdInterLeaveValue, 2);
    EXPECT_EQ(m.RetryAdCounterValue, 3);
    EXPECT_EQ(m.FeedbackToBeShown, 0);
    EXPECT_EQ(m.RatingPanelShownLevelValue, 14);
    EXPECT_EQ(m.DefaultBannerAdEngine, GameEnums::AdEngine::Facebook);
    EXPECT_EQ(m.LoadAdFrequencyTime, 9999);
}

TEST(LongLivedObjectsTest, OutcomesReachEveryListenerInOrderAndNoneIsFine) {
    engine::EngineHarness h;
    CreateLongLivedObjects();
    GameManager& m = *GameManager::Instance();
    GameAdManager::DeliverResult(AdsStatus::Finished);  // nobody listens: nothing happens
    std::vector<std::string> heard;
    int second = 0;
    m.AdCalling.AddListener([&](AdsStatus s) { heard.push_back("a" + std::to_string(static_cast<int>(s))); });
    // The lambda captures the id by reference because the id is known only once AddListener has
    // returned. It reads the variable when an outcome arrives, and by then the assignment is done.
    second = m.AdCalling.AddListener([&](AdsStatus s) {
        heard.push_back("b" + std::to_string(static_cast<int>(s)));
        // The listener removes itself while the event is still being delivered, so the event has
        // to cope with its list changing during a call.
        m.AdCalling.RemoveListener(second);
    });
    GameAdManager::DeliverResult(AdsStatus::Failed);
    GameAdManager::DeliverResult(AdsStatus::Skipped);
    // Failed is written as 3 and Skipped as 1. The first delivery reaches a and then b, b removes
    // itself, and the second delivery reaches a alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b3", "a1"}));
}

TEST(LongLivedObjectsTest, WithoutANetworkNoAdvertisementIsShownAndNoOutcomeArrives) {
    engine::EngineHarness h;
    CreateLongLivedObjects();
    int outcomes = 0;
    GameManager::Instance()->AdCalling.AddListener([&](AdsStatus) { ++outcomes; });
    GameAdManager::Instance()->ShowVideoAd();
    GameAdManager::Instance()->ShowRewardAd();
    // A whole second of frames passes before the check, so an outcome that arrives some frames
    // after the request would be counted too.
    h.StepSeconds(1);
    EXPECT_EQ(outcomes, 0);
}

// One call on the app's analytics and the event it must log. The label is printed when the
// comparison fails, since all cases run inside one test.
struct AppEventCase {
    const char* what;
    std::function<void(FirebaseCustomAnalytics&)> call;
    AnalyticsEvent expected;
};

TEST(AnalyticsNamesTest, AppEventsCountEpisodesAndLevelsFromOne) {
    engine::EngineHarness h;
    CreateLongLivedObjects();
    // Callers pass numbers counted from zero and the logged names count from one: episode 0 and
    // level 4 become Episode_1 and level_5. Reason texts go in unchanged, so "Time_out_" brings
    // its own underscore and gives failure_reason_2_Time_out_3 for episode 1 and level 2. The
    // rating text is the whole event name.
    const AppEventCase cases[] = {
        {"all data", [](auto& a) { a.FirebaseEventEpisodeAllData(0, 4, "levelFailed"); }, {"Episode_1", {{"level_5", "levelFailed"}}}},
        {"level data", [](auto& a) { a.FirebaseLevelData(0, 4, "levelFailed"); }, {"Episode_1_levelFailed_5", {}}},
        {"failure", [](auto& a) { a.FirebaseEventFailedReason(1, 2, "Time_out_"); }, {"failure_reason_2_Time_out_3", {}}},
        {"episode", [](auto& a) { a.FirebaseEventEpisodeComplete(2); }, {"Completed_Episode3", {}}},
        {"after loss", [](auto& a) { a.FirebaseEventUserPlayedAfterLoss(0, 0); },
         {"PlayBackUsers_AfterLoss_1", {{"level_1", "PlayedAgainAfterLoss"}}}},
        {"rating", [](auto& a) { a.FirebaseEventRatingPanelShown("rateUs_no_"); }, {"rateUs_no_", {}}},
    };
    FirebaseCustomAnalytics& app = *FirebaseCustomAnalytics::Instance();
    for (const AppEventCase& c : cases) {
        c.call(app);
        // All cases share one analytics object whose log keeps growing, so only the newest entry
        // belongs to the call just made.
        EXPECT_EQ(app.Logged().back(), c.expected) << c.what;
    }
}

TEST(AnalyticsNamesTest, HubEventsReachTheirSubscribersOnly) {
    engine::EngineHarness h;
    CreateLongLivedObjects();
    AnalyticsManager& hub = *AnalyticsManager::Instance();
    hub.EventOnUserFailedReason(1, 2, "Time_out_");  // no subscriber yet: only noted
    std::vector<std::string> heard;
    hub.UserLevelFailedReason.AddListener([&](int32_t e, int32_t l, const std::string& r) {
        heard.push_back(std::to_string(e) + "/" + std::to_string(l) + "/" + r);
    });
    hub.EventOnUserFailedReason(1, 2, "Target_notReached_");
    hub.EventEpisodeComplete(0);
    // The subscriber hears just the second failure: the first was raised before it was added and
    // is not delivered late, and the finished episode belongs to a different event.
    EXPECT_EQ(heard, (std::vector<std::string>{"1/2/Target_notReached_"}));
    // The hub notes raised events whether or not somebody listens, so the unheard first failure
    // counts here as well.
    ASSERT_EQ(hub.Raised().size(), 3u);
    // The hub passes numbers on as they are given, so episode 0 stays "0", unlike the app events,
    // which count from one.
    EXPECT_EQ(hub.Raised()[2], (AnalyticsEvent{"EpisodeFinish", {{"episodeNumber", "0"}}}));
}

}  // namespace
}  // namespace huefall::test
