// Remote configuration as the game meets it: the served values reach GameManager's settings.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "analytics/FirebaseCustomAnalytics.h"
#include "data/UserDataModel.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "support/FlowFixture.h"
#include "support/LocalServer.h"

namespace huefall::test {
namespace {
using AdEngine = GameEnums::AdEngine;
using ThemeType = GameEnums::ThemeType;
using Status = RemoteConfigService::LastFetchStatus;

// Starts the game against a local server, or a source that fails, and checks which of
// GameManager's settings the remote values change. ServeAndFetch sets the address, brings the game
// up and runs frames until the fetch has the wanted status. After a success most values are
// already in place, but the theme and the two advertisement level limits are only taken over when
// their own methods are called. Engine log lines are collected in log_, and tests that start the
// game repeatedly close the engine between rounds.
class RemoteSettingsTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Makes the network count as reachable whatever the machine's real state; the test without
        // network overrides it again before it serves.
        engine::Application::SetReachabilityOverride(static_cast<int>(engine::NetworkReachability::ReachableViaLocalAreaNetwork));
        // Errors get a prefix, so a test can tell from the text alone how a line was logged.
        engine::Debug::SetSink([this](bool isError, const std::string& line) { log_.push_back((isError ? "error: " : "") + line); });
    }
    void TearDown() override {
        // The base goes first, so lines logged while the game shuts down still find log_. The sink
        // is removed afterwards because it holds a pointer to this fixture.
        FlowFixture::TearDown();
        engine::Debug::SetSink(nullptr);
    }

    FirebaseCustomAnalytics& Remote() const { return *FirebaseCustomAnalytics::Instance(); }

    // The fetch works in real time while frames run as fast as they can: frames with a short
    // pause between them, for at most 10 s.
    void StepUntilFetched(Status status) {
        // The loop also ends when its count runs out, so the status is checked once more below to
        // tell an arrival from giving up.
        for (int i = 0; i < 10000 && Remote().RemoteConfig().lastFetchStatus() != status; ++i) {
            h_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(Remote().RemoteConfig().lastFetchStatus(), status);
    }

    // Serves the game with `url` as the remote configuration and steps until the fetch ended.
    void ServeAndFetch(const std::string& url, Status status = Status::Success) {
        // Comes before Serve(), because the start-up is what begins the fetch.
        engine::Settings::Set("remoteConfig.url", url);
        Serve();
        StepUntilFetched(status);
    }

    std::vector<std::string> log_;
};

TEST_F(RemoteSettingsTest, ServedValuesReachEveryTarget) {
    // Numbers and truth values are all served as text. The truth values are spelled FALSE, True
    // and tRUE on purpose: their case must not matter.
    LocalServer server({R"({
        "default_Ad_Engine":"2", "delayed_ad_minimum_val":"8", "levelstart_playedcounter":"4", "MinAdPlayinglevel":"7",
        "banner_Ad_Configurable":"false", "video_Ad_Level_Interleave":"5", "reward_Ad_Fallback_Enabled":"FALSE",
        "display_Ad_FallBack_Multiples_Level_Interleave":"3", "display_Ad_FallBack_Enabled":"True",
        "display_Ad_Level_Interleave":"6", "rewardAd_Skipped_RewardtoBeGiven":"tRUE", "alt_Fallback_Ad_Engine":"3",
        "rewardad_defaultengine":"2", "videoad_defaultengine":"0", "initiate_feedback_level":"11",
        "display_ad_Configrurable":"true", "facebook_error_configurable":"1", "unityadengine_enabled":"False",
        "facebookadengine_enabled":"False", "admobadengine_enabled":"False", "loadAd_frequencytime":"30",
        "adloaderror_countlimit":"4", "default_bannerAdEngine":"2", "ratingPanel_Shown_In_Level":"9",
        "level_AB_Testing_On":"1", "levelA_Val":"5", "levelB_Val":"6", "gameLayoutLevelConfigChangeVersion":"5.7",
        "episode_Number":"2", "force_rewardad_tovideoad":"True"})", false}, 0);
    ServeAndFetch(server.Url());
    const GameManager& m = Manager();
    // Engines are served by number; the rows here show 2 as AdMob, 3 as InMobi and 0 as Unity.
    EXPECT_EQ(m.DefaultAdEngine, AdEngine::AdMob);
    // The key served for this setting is levelstart_playedcounter, a name that does not resemble
    // its target.
    EXPECT_EQ(m.RetryAdCounterValue, 4);
    EXPECT_FALSE(m.IsBannerAdPlayable);
    EXPECT_EQ(m.VideoAdInterLeaveValue, 5);
    EXPECT_FALSE(m.RewardAdFallbackValue);
    EXPECT_EQ(m.DisplayAdFallBackMultiplesLevel, 3);
    EXPECT_TRUE(m.DisplayAdFallBackEnabled);
    EXPECT_EQ(m.DisplayAdLevelInterleave, 6);
    EXPECT_TRUE(m.RewardAdSkippedRewardToBeGiven);
    EXPECT_EQ(m.FallbackAdEngine, AdEngine::InMobi);
    EXPECT_EQ(m.RewardDefaultEngine, AdEngine::AdMob);
    EXPECT_EQ(m.VideoDefaultEngine, AdEngine::Unity);
    EXPECT_EQ(m.FeedbackToBeShown, 11);
    EXPECT_TRUE(m.IsDisplayAdPlayable);
    EXPECT_EQ(m.AdErrorConfigurable, 1);
    EXPECT_FALSE(m.UnityAdEngineEnabled);
    EXPECT_FALSE(m.FacebookAdEngineEnabled);
    EXPECT_FALSE(m.AdMobAdEngineEnabled);
    EXPECT_EQ(m.LoadAdFrequencyTime, 30);
    EXPECT_EQ(m.AdLoadErrorThreshold, 4);
    EXPECT_EQ(m.DefaultBannerAdEngine, AdEngine::AdMob);
    EXPECT_EQ(m.RatingPanelShownLevelValue, 9);
    EXPECT_EQ(m.GameLayoutLevelChangeConfigOn, 1);
    EXPECT_EQ(m.GameLayoutLevelChangeValA, 5);
    EXPECT_EQ(m.GameLayoutLevelChangeValB, 6);
    EXPECT_FLOAT_EQ(m.GameLayoutLevelConfigChangeForVersion, 5.7f);
    EXPECT_EQ(m.GameLayoutEpisodeNumber, 2);
    EXPECT_TRUE(m.ForceRewardAdToVideoAd);
    // The fetch leaves the two country rows to their callers (the audio manager).
    EXPECT_EQ(m.MinimumAdPlayingLevel, 2);
    EXPECT_EQ(m.DelayedAdMinimumPlayingLevel, 6);
    // Only these calls move the two limits, from 2 to the served 7 and from 6 to the served 8.
    Remote().SettingMinimumAdPlayingValueFromFireBase();
    Remote().SettingDelayedMinimumAdForLatamFromFireBase();
    EXPECT_EQ(m.MinimumAdPlayingLevel, 7);
    EXPECT_EQ(m.DelayedAdMinimumPlayingLevel, 8);
    EXPECT_THAT(log_, ::testing::Contains("Fetch completed successfully!"));
    // Only the start of the line is compared, since the rest depends on when the test runs.
    EXPECT_THAT(log_, ::testing::Contains(::testing::StartsWith("Remote data loaded and ready (last fetch time 20")));
}

TEST_F(RemoteSettingsTest, AValueThatDoesNotParseLeavesItsTargetAndTheRetryCounterFallsBackToThree) {
    // Each value breaks in its own way: a word for a number, a fraction for a whole number,
    // engines 7 and -1 that are not accepted, and 99999999999, which is beyond the 2147483647 a
    // 32-bit integer can hold.
    LocalServer server({R"({"levelstart_playedcounter":"three", "banner_Ad_Configurable":"yes",
        "video_Ad_Level_Interleave":"2.5", "default_bannerAdEngine":"7", "alt_Fallback_Ad_Engine":"-1",
        "gameLayoutLevelConfigChangeVersion":"five", "initiate_feedback_level":"99999999999",
        "levelA_Val":" 8 ", "unityadengine_enabled":"1"})", false}, 0);
    engine::Settings::Set("remoteConfig.url", server.Url());
    Serve();
    GameManager& m = Manager();
    // These values are set after Serve() and before the answer is applied, which is why
    // ServeAndFetch is not used here. They differ from the defaults where they can, so a target
    // left alone can be told from one reset to its default.
    m.RetryAdCounterValue = 8;
    m.IsBannerAdPlayable = false;
    m.VideoAdInterLeaveValue = 4;
    m.DefaultBannerAdEngine = AdEngine::AdMob;
    m.GameLayoutLevelConfigChangeForVersion = 6.1f;
    m.FeedbackToBeShown = 5;
    StepUntilFetched(Status::Success);
    // The one exception among the broken values: the 8 set above is not kept but replaced by 3.
    EXPECT_EQ(m.RetryAdCounterValue, 3);
    EXPECT_FALSE(m.IsBannerAdPlayable);
    EXPECT_EQ(m.VideoAdInterLeaveValue, 4);
    EXPECT_EQ(m.DefaultBannerAdEngine, AdEngine::AdMob);
    // Not set by the test beforehand; this is the local default, which the served -1 leaves in
    // place.
    EXPECT_EQ(m.FallbackAdEngine, AdEngine::Facebook);
    EXPECT_FLOAT_EQ(m.GameLayoutLevelConfigChangeForVersion, 6.1f);
    EXPECT_EQ(m.FeedbackToBeShown, 5);
    EXPECT_EQ(m.GameLayoutLevelChangeValA, 8) << "white space around a number is no fault";
    EXPECT_TRUE(m.UnityAdEngineEnabled) << "1 is no truth value";
}

// Each: a fetch that fails; nothing of rows 1, 4 and 6 to 31 is applied and the local
// defaults stay (MinAdPlayinglevel among them: 2, not the registered 5).
TEST_F(RemoteSettingsTest, AFailedFetchAppliesNothingAndTheGameGoesOn) {
    // Four different failures share one set of checks: an answer that is not JSON, a body of 5 *
    // 1024 * 1024 = 5242880 characters, a server made to stay silent and a port where nothing
    // listens.
    LocalServer notJson({"<html>Service unavailable</html>", false}, 0);
    LocalServer huge({std::string(5 * 1024 * 1024, '7'), false}, 0);
    LocalServer silent({"", true}, 0);
    const std::string sources[] = {notJson.Url(), huge.Url(), silent.Url(), "http://127.0.0.1:" + std::to_string(LocalServer::FreePort())};
    for (const std::string& source : sources) {
        // Half a second keeps a source that does not answer from holding up the loop.
        engine::Settings::Set("remoteConfig.timeoutSeconds", 0.5);
        // Emptied for each source, so the messages found below belong to this round and not to an
        // earlier one.
        log_.clear();
        ServeAndFetch(source, Status::Failure);
        const GameManager& m = Manager();
        EXPECT_EQ(m.MinimumAdPlayingLevel, 2) << source;
        EXPECT_EQ(m.RetryAdCounterValue, 3) << source;
        EXPECT_EQ(m.FallbackAdEngine, AdEngine::Facebook) << source;
        EXPECT_FLOAT_EQ(m.GameLayoutLevelConfigChangeForVersion, 5.6f) << source;
        EXPECT_THAT(log_, ::testing::Contains("Fetch encountered an error.")) << source;
        EXPECT_THAT(log_, ::testing::Contains(::testing::StartsWith("Remote configuration: "))) << source;
        EXPECT_THAT(log_, ::testing::Not(::testing::Contains("Fetch failed for unknown reason"))) << "after a reason: " << source;
        // The failed fetch left the limit at the local 2; asking for it by name now gives the
        // registered 5, so the registered defaults can be used without any fetch having succeeded.
        Remote().SettingMinimumAdPlayingValueFromFireBase();
        EXPECT_EQ(m.MinimumAdPlayingLevel, 5) << "the registered default answers: " << source;
        // Ends this game so that the next source meets a fresh start and not settings from this
        // round.
        CloseEngine();
    }
}

TEST_F(RemoteSettingsTest, WithoutNetworkTheFetchFailsAndTheLocalDefaultsStay) {
    // The server is up and would answer 9, so the 2 found below shows that its value was not
    // applied.
    LocalServer server({R"({"levelA_Val":"9"})", false}, 0);
    engine::Application::SetReachabilityOverride(static_cast<int>(engine::NetworkReachability::NotReachable));
    ServeAndFetch(server.Url(), Status::Failure);
    EXPECT_EQ(Manager().GameLayoutLevelChangeValA, 2);
    EXPECT_EQ(Remote().RemoteConfig().lastFetchStatus(), Status::Failure);
}

TEST_F(RemoteSettingsTest, AFailedDependencyCheckIsLoggedStartsNoFetchAndAnalyticsStillGoOut) {
    LocalServer server({R"({"levelA_Val":"9"})", false}, 0);
    // This setting makes the dependency check fail, and the fetch is only begun after a check that
    // succeeds.
    engine::Settings::Set("analytics.available", false);
    engine::Settings::Set("remoteConfig.url", server.Url());
    Serve();
    // Thirty frames give a fetch the chance to begin. NoFetchYet is then the point of the test,
    // because Failure would mean that one had been tried.
    h_->Step(30);
    EXPECT_THAT(log_, ::testing::Contains("error: Could not resolve all Firebase dependencies: UnavailableDisabled"));
    EXPECT_EQ(Remote().RemoteConfig().lastFetchStatus(), Status::NoFetchYet);
    EXPECT_EQ(Manager().GameLayoutLevelChangeValA, 2);
    Remote().SettingMinimumAdPlayingValueFromFireBase();
    // After a failed fetch the same call gives 5. Here the check stopped the start-up before that
    // default was registered, so the local 2 stays.
    EXPECT_EQ(Manager().MinimumAdPlayingLevel, 2) << "no defaults were registered";
    // Logging an event does not depend on the check, so the sign-in is still recorded.
    Remote().FirebaseEventSignIn();
    EXPECT_EQ(Remote().Logged().back().name, "LoginSuccess");
}

TEST_F(RemoteSettingsTest, TheThemeRowTakesOnlyAKnownThemeAndSaysWhetherTheValueParsed) {
    // Parsing and applying are separate: -1 is a number, so the method returns true, yet it names
    // no theme and the profile keeps Basic. A word such as Space is no number and returns false.
    struct Case {
        const char* served;
        bool parsed;
        ThemeType theme;
    };
    const Case cases[] = {{"1", true, ThemeType::Space}, {"2", true, ThemeType::Beach}, {"3", true, ThemeType::Basic},
                          {"-1", true, ThemeType::Basic}, {"Space", false, ThemeType::Basic}, {"", false, ThemeType::Basic}};
    for (const Case& c : cases) {
        LocalServer server({std::string(R"({"CurrentActiveTheme":")") + c.served + "\"}", false}, 0);
        ServeAndFetch(server.Url());
        // A new profile for each case, so the theme found below was either written by the call or
        // is the one a profile starts with.
        Manager().UserDataModelInstance = std::make_shared<UserDataModel>();
        EXPECT_EQ(Remote().SettingThemeFromFireBase(), c.parsed) << c.served;
        EXPECT_EQ(Manager().UserDataModelInstance->CurrentActiveTheme, c.theme) << c.served;
        CloseEngine();
    }
}

TEST_F(RemoteSettingsTest, ValuesActivatedOnOneStartAnswerTheNextBeforeItsOwnFetch) {
    {
        // The server lives only inside this block. Once it is gone, the second start can get 2 and
        // 9 from nothing but the values the first one activated and kept.
        LocalServer server({R"({"CurrentActiveTheme":"2","MinAdPlayinglevel":"9"})", false}, 0);
        ServeAndFetch(server.Url());
    }
    Restart();
    engine::Settings::Set("remoteConfig.url", "");
    Serve();  // nothing fetched, nothing registered yet
    Manager().UserDataModelInstance = std::make_shared<UserDataModel>();
    EXPECT_TRUE(Remote().SettingThemeFromFireBase());
    EXPECT_EQ(Manager().UserDataModelInstance->CurrentActiveTheme, ThemeType::Beach);
    Remote().SettingMinimumAdPlayingValueFromFireBase();
    // Neither the local default 2 nor the registered 5, so the kept value takes precedence over
    // both.
    EXPECT_EQ(Manager().MinimumAdPlayingLevel, 9);
}

// A player who left at the terms panel starts again with network: the theme the last start
// activated becomes the profile's before the terms are shown.
TEST_F(RemoteSettingsTest, TheStartUpTakesTheRemoteStartingThemeBeforeTheTerms) {
    // These tests otherwise use Serve(); here the real start-up runs, because it is the start-up
    // itself that must ask for the theme.
    engine::Settings::Set("network.reachable", true);
    LocalServer server({R"({"CurrentActiveTheme":"1"})", false}, 0);
    engine::Settings::Set("remoteConfig.url", server.Url());
    Start();
    StepUntilFetched(Status::Success);
    // The fetch has succeeded by now, but a value that arrives later does not change the profile
    // by itself during the same start.
    EXPECT_EQ(Manager().UserDataModelInstance->CurrentActiveTheme, ThemeType::Basic) << "the first start asked before the answer";
    Restart();
    Start();
    // Two frames are enough, because the theme comes from the values kept by the last start: the
    // served 1 is now Space.
    h_->Step(2);
    EXPECT_EQ(Manager().UserDataModelInstance->CurrentActiveTheme, ThemeType::Space);
}

}  // namespace
}  // namespace huefall::test
