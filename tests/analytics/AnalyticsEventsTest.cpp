// The reports as both services receive them: names, parameters, timing and where they end up.
#include <gmock/gmock.h>

#include <functional>

#include "analytics/AnalyticTracker.h"
#include "analytics/AnalyticsCatalogue.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "engine/Objects.h"
#include "engine/Settings.h"
#include "flow/FlowReports.h"
#include "level/LevelReports.h"
#include "platform/AnalyticsEventStore.h"
#include "support/AnalyticsTable.h"
#include "support/FlowFixture.h"
#include "support/LocalServer.h"

namespace huefall::test {
namespace {
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Event = AnalyticsEvent;

// Follows reports from the call that raises them to the two analytics services: the app's, read
// through App().Logged(), and the engine's, read through Tracker().Sent(). The hub passes its
// events to the tracker, a component on the hub's own object, while the app service is reached
// separately and often under a different name. Serve() must run before any accessor is used, since
// they rely on the objects it brings up. Tests look at the lists in memory, at the shared file
// through Table(), or at a local collector that receives what is sent.
class AnalyticsEventsTest : public FlowFixture {
protected:
    FirebaseCustomAnalytics& App() const { return *FirebaseCustomAnalytics::Instance(); }
    AnalyticsManager& Hub() const { return *AnalyticsManager::Instance(); }
    // Throws when the component is gone, so a test fails with a message instead of using a null
    // pointer.
    AnalyticTracker& Tracker() const {
        auto* tracker = Hub().gameObject().GetComponent<AnalyticTracker>();
        if (!tracker) throw std::runtime_error("there is no tracker");
        return *tracker;
    }
    std::filesystem::path File() const { return dir_ / AnalyticsEventStore::kFileName; }
    // Everything logged so far, in the analytics file.
    std::vector<AnalyticsRow> Table() {
        // Both services are flushed before the file is read, each with up to 5 s, so that events
        // still waiting to be written are not missed.
        App().Service()->Flush(5s);
        // Looks the component up itself instead of calling Tracker(), which would throw in the
        // test that destroys the tracker and still reads the table.
        if (auto* tracker = Hub().gameObject().GetComponent<AnalyticTracker>()) tracker->Service()->Flush(5s);
        return ReadAnalyticsTable(File());
    }
};

TEST_F(AnalyticsEventsTest, ALostLevelIsEpisodeOneLevelFiveInBothServices) {
    Serve();
    // Episode and level are counted from zero here and from one in the reports: 0 and 4 become
    // Episode_1 and level_5.
    LevelReports::LevelStatus(0, 4, "levelFailed");
    EXPECT_EQ(Tracker().Sent().back(), (Event{"Episode_1", {{"level_5", "levelFailed"}}}));
    const auto& app = App().Logged();
    // Must hold before the next line, where size() - 2 is unsigned and would wrap round for a
    // shorter list. The app gets two events for one status, first the one with a parameter and
    // then the one with everything in its name.
    ASSERT_GE(app.size(), 2u);
    EXPECT_EQ(app[app.size() - 2], (Event{"Episode_1", {{"level_5", "levelFailed"}}}));
    EXPECT_EQ(app.back(), (Event{"Episode_1_levelFailed_5", {}}));
    const auto rows = Table();
    // Two rows from the app and one from the engine; a further row would mean that something else
    // had reported as well.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].parameters, R"({"level_5":"levelFailed"})");
    EXPECT_THAT(NamesOf(rows, "app"), ElementsAre("Episode_1", "Episode_1_levelFailed_5"));
    EXPECT_THAT(NamesOf(rows, "engine"), ElementsAre("Episode_1"));
}

TEST_F(AnalyticsEventsTest, ALossOnTimeAndAChosenLanguagePutInTheAppNameWhatTheEngineSendsAsAParameter) {
    Serve();
    // Traced: episode 1 becomes 2 and level 2 becomes 3, so the app's name is failure_reason_2_
    // followed by Time_out_ and 3. The reason brings its own trailing underscore, which separates
    // it from the level number.
    LevelReports::FailedReason(1, 2, "Time_out_");
    EXPECT_EQ(App().Logged().back().name, "failure_reason_2_Time_out_3");
    // The engine keeps the reason as a parameter value, trailing underscore included.
    EXPECT_EQ(Tracker().Sent().back(), (Event{"failure_reason_2", {{"level_3", "Time_out_"}}}));
    FlowReports::PreferedLanguage("Hindi");
    EXPECT_EQ(App().Logged().back().name, "user_selected_language_Hindi");
    EXPECT_EQ(Tracker().Sent().back(), (Event{"user_selected_language_", {{"language", "Hindi"}}}));
}

TEST_F(AnalyticsEventsTest, AReturningPlayerIsReportedAtOnceToTheEngineAndTwoSecondsLaterToTheApp) {
    Serve();
    // Searches the whole list and not just its end, so the answer does not depend on what else the
    // app logs meanwhile.
    auto appHas = [&] {
        for (const Event& e : App().Logged()) {
            if (e.name == "returning_usersDays_7") return true;
        }
        return false;
    };
    FlowReports::ReturningAfterDays(7, Manager());
    EXPECT_EQ(Tracker().Sent().back().name, "returning_usersDays_7");
    // The two steps enclose the delay: nothing after 1.9 s, there after 1.9 + 0.2 = 2.1 s.
    h_->StepSeconds(1.9);
    EXPECT_FALSE(appHas());
    h_->StepSeconds(0.2);
    EXPECT_TRUE(appHas());
    EXPECT_THAT(NamesOf(Table(), "app"), ::testing::Contains("returning_usersDays_7"));
}

TEST_F(AnalyticsEventsTest, WithoutTheTrackerHubEventsGoNowhereAndAppEventsStillGoOut) {
    Serve();
    engine::Destroy(&Tracker());
    // A frame passes between the destruction and the reports, so the hub has no tracker to hand
    // its events to when they are raised.
    h_->Step();
    LevelReports::LevelStatus(0, 0, "levelStart");
    FlowReports::SignIn();
    const auto rows = Table();
    EXPECT_THAT(NamesOf(rows, "engine"), ::testing::IsEmpty());
    // The level status accounts for the first two names and the sign-in for the third; the app's
    // path does not pass through the tracker.
    EXPECT_THAT(NamesOf(rows, "app"), ElementsAre("Episode_1", "Episode_1_levelStart_1", "LoginSuccess"));
}

// Every hub event, raised through its raise method, becomes one custom event of the engine's
// analytics service.
TEST_F(AnalyticsEventsTest, TheTrackerTurnsEachOfTheHubsEventsIntoOneCustomEvent) {
    Serve();
    // Pairs a call on the hub with the name and parameters the tracker must send for it.
    struct Case {
        std::function<void(AnalyticsManager&)> raise;
        Event expected;
    };
    // Indices go in from zero and come out from one, so EventEpisodeAllData(2, 9) gives Episode_3
    // with level_10, while a count of days such as 30 is kept as it is. A bought theme is the
    // parameter's key, not its value. The order of the rows matters, because a check after the
    // loop picks one of them by position.
    const std::vector<Case> cases = {
        {[](auto& h) { h.EventAdvertisementCalled("fbAdEngine_rewardAd_didload"); }, {"fbAdEngine_rewardAd_didload", {}}},
        {[](auto& h) { h.EventForErrorOrCodeStatus("mainadengine_bannerAd_requested"); }, {"mainadengine_bannerAd_requested", {}}},
        {[](auto& h) { h.EventUSerAtMainScreen(); }, {"MainScreenLaunch", {}}},
        {[](auto& h) { h.EventUserHasNotInternet("Net_NotAvailable"); }, {"Net_NotAvailable", {}}},
        {[](auto& h) { h.EventSignIn(); }, {"LoginSuccess", {}}},
        {[](auto& h) { h.EventUserNotAcceptingTermsConditions(); }, {"NotAcceptedTerms", {}}},
        {[](auto& h) { h.EventNewUserPlay(); }, {"New_Users", {}}},
        {[](auto& h) { h.EventUserRunApp(); }, {"AppLaunchEvent", {}}},
        {[](auto& h) { h.EventReturingUser(); }, {"Returning_Users", {}}},
        {[](auto& h) { h.EventEpisodeAllData(2, 9, "levelQuit"); }, {"Episode_3", {{"level_10", "levelQuit"}}}},
        {[](auto& h) { h.EventOnUserLanguageOptionShown("language_screen_presented_"); }, {"language_screen_presented_", {}}},
        {[](auto& h) { h.EventEpisodeComplete(0); }, {"Completed_Episode1", {}}},
        {[](auto& h) { h.EventUserPlayedAfterWon(0, 3); }, {"PlayBackUsers_AfterWon_1", {{"level_4", "PlayedAgainAfterWon"}}}},
        {[](auto& h) { h.EventUserPlayedAfterLoss(1, 0); }, {"PlayBackUsers_AfterLoss_2", {{"level_1", "PlayedAgainAfterLoss"}}}},
        {[](auto& h) { h.EventUserStarRank(6, 3); }, {"StarRank", {{"level_7", "3"}}}},
        {[](auto& h) { h.EventBuyEpisode(1, "Unlock_EpisodeStart"); }, {"EpisodeBuy_2", {{"episodeStatus", "Unlock_EpisodeStart"}}}},
        {[](auto& h) { h.EventBuyTimeCapsule("TimerCapsuleFinish"); }, {"TimerCapsule", {{"timerCapsuleStatus", "TimerCapsuleFinish"}}}},
        {[](auto& h) { h.EventBuyTheme("Space", "Unlock_ThemeStart"); }, {"ThemeBuy_", {{"Space", "Unlock_ThemeStart"}}}},
        {[](auto& h) { h.EventThemeSelection("Beach"); }, {"Theme", {{"themeType", "Beach"}}}},
        {[](auto& h) { h.EventOnUserPreferedLanguage("Tamil"); }, {"user_selected_language_", {{"language", "Tamil"}}}},
        {[](auto& h) { h.EventOnUserFailedReason(0, 1, "Target_notReached_"); }, {"failure_reason_1", {{"level_2", "Target_notReached_"}}}},
        {[](auto& h) { h.EventUserButtonSelection("Shop_Button"); }, {"mainScreen_buttons_", {{"all_buttons", "Shop_Button"}}}},
        {[](auto& h) { h.EventUserRatedGame("rateUs_Shown_"); }, {"rateUs_Shown_", {}}},
        {[](auto& h) { h.EventForPanelButtonClickedShown("user_undo_panel"); }, {"user_undo_panel", {}}},
        {[](auto& h) { h.EventReturningUserAfterDays(30); }, {"returning_usersDays_30", {}}},
    };
    for (const Case& c : cases) {
        const size_t before = Tracker().Sent().size();
        c.raise(Hub());
        // Exactly one more than before: an event that is swallowed fails here, and so does one
        // that is sent twice.
        ASSERT_EQ(Tracker().Sent().size(), before + 1) << c.expected.name;
        EXPECT_EQ(Tracker().Sent().back(), c.expected);
    }
    const auto rows = Table();
    ASSERT_EQ(NamesOf(rows, "engine").size(), cases.size());
    // Index 14 is the StarRank case, fifteenth in the list. It works as an index into all rows
    // because calls made directly on the hub add no app rows; a case inserted above it shifts the
    // number. In memory the value is the text 3, in the file a JSON number without quotes.
    EXPECT_EQ(rows[14].parameters, R"({"level_7":3})") << "stars go as a number";
}

// The main screen's and the advertisements' reports: which service hears of each, under what name.
TEST_F(AnalyticsEventsTest, TheCatalogueOfTheMainScreenAndAdvertisementReports) {
    Serve();
    // The app side is a list of names because it may be empty, which says that this report goes to
    // the engine alone.
    struct Case {
        std::function<void()> report;
        std::vector<std::string> app;
        Event engine;
    };
    // A button choice shows the two styles: the app gets mainScreen_buttons_Coins_Button as one
    // name, the engine gets mainScreen_buttons_ with the button as a parameter. Theme choices and
    // the three kinds of purchase leave the app's list empty.
    const std::vector<Case> cases = {
        {[] { AnalyticsCatalogue::UserAtMainScreen(); }, {"MainScreenLaunch"}, {"MainScreenLaunch", {}}},
        {[] { AnalyticsCatalogue::ButtonSelection("Coins_Button"); }, {"mainScreen_buttons_Coins_Button"},
         {"mainScreen_buttons_", {{"all_buttons", "Coins_Button"}}}},
        {[] { AnalyticsCatalogue::ThemeSelection("Space"); }, {}, {"Theme", {{"themeType", "Space"}}}},
        {[] { AnalyticsCatalogue::BuyEpisode(2, "Unlock_EpisodeError"); }, {}, {"EpisodeBuy_3", {{"episodeStatus", "Unlock_EpisodeError"}}}},
        {[] { AnalyticsCatalogue::BuyTheme("Beach", "Unlock_ThemeFinish"); }, {}, {"ThemeBuy_", {{"Beach", "Unlock_ThemeFinish"}}}},
        {[] { AnalyticsCatalogue::BuyTimeCapsule("TimerCapsuleError"); }, {}, {"TimerCapsule", {{"timerCapsuleStatus", "TimerCapsuleError"}}}},
        {[] { AnalyticsCatalogue::ClickedShown("mainadengine_rewardad_slotcount"); }, {"mainadengine_rewardad_slotcount"},
         {"mainadengine_rewardad_slotcount", {}}},
        {[] { AnalyticsCatalogue::ErrorOrCodeStatus("fbAdEngine_bannerAd_inProgress"); }, {"fbAdEngine_bannerAd_inProgress"},
         {"fbAdEngine_bannerAd_inProgress", {}}},
        {[] { AnalyticsCatalogue::AdStatus("admobEngine_rewardAd_earnedreward"); }, {"admobEngine_rewardAd_earnedreward"},
         {"admobEngine_rewardAd_earnedreward", {}}},
    };
    for (const Case& c : cases) {
        const size_t appBefore = App().Logged().size();
        c.report();
        std::vector<std::string> app;
        // Takes only the names added by this report, so an empty expected list really proves that
        // the app heard nothing.
        for (size_t i = appBefore; i < App().Logged().size(); ++i) app.push_back(App().Logged()[i].name);
        EXPECT_EQ(app, c.app) << c.engine.name;
        EXPECT_EQ(Tracker().Sent().back(), c.engine);
    }
}

TEST_F(AnalyticsEventsTest, BothServicesReachTheConfiguredCollector) {
    LocalServer collector;
    // Set before Serve(), so that the address is already in place when the services come up.
    engine::Settings::Set("analytics.collectorUrl", collector.Url("/collect"));
    Serve();
    FlowReports::SignIn();
    LevelReports::StarRank(2, 3);
    // Three events are due: the sign-in goes to both services and the star rank only to the
    // engine, 2 + 1. The wait is in real time and gives up after 10 s.
    ASSERT_TRUE(collector.WaitForEvents(3, 10s));
    EXPECT_THAT(collector.Names("app"), ElementsAre("LoginSuccess"));
    EXPECT_THAT(collector.Names("engine"), ::testing::UnorderedElementsAre("LoginSuccess", "StarRank"));
    CloseEngine();  // before the collector, which would otherwise wait out the kept-alive connections
}

}  // namespace
}  // namespace huefall::test
