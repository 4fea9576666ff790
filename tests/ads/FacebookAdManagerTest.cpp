// The Audience Network adapter on its local kit: load failures, retries, error reports, closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "AdWorld.h"
#include "ads/AdNetworks.h"
#include "ads/FacebookAdErrors.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/ui/RectTransform.h"

namespace huefall::test {
namespace {

// Makes the Facebook kit's loads fail with the given text. It belongs in the configure callback,
// which runs before the adapters are created and their kits are made from the settings.
void Unfilled(const std::string& text) {
    engine::Settings::Set("ads.facebook.fill", 0);
    engine::Settings::Set("ads.facebook.failureText", text);
}

// Follows one failed load through to its retry. The failure is in by 1.1 s, and the wait of 2 s is
// checked from both sides: still one load at 1.1 + 1.8 = 2.9 s, and two at 3.2 s. The expected
// names also fix the order: loading, then the failure, then the classified error.
TEST(FacebookAdManagerTest, ANoFillRewardedLoadFailsIsClassifiedAndRetriesAfterTheSetWait) {
    AdWorld world([] { Unfilled("No fill"); });
    world.settings().LoadAdFrequencyTime = 2;
    world.facebook().LoadRewardedVideo();
    world.StepSeconds(1.1);
    EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{AdsStatus::Failed});
    EXPECT_EQ(world.Statuses("fbAdEngine_"),
              (std::vector<std::string>{"fbAdEngine_rewardAd_loading", "fbAdEngine_rewardAd_didFail", "fbAdEngine_reward_no_fill"}));
    EXPECT_FALSE(world.facebook().IsRewardAdLoaded());
    // The slot's retry state is what marks the wait: it is set while the retry is pending and
    // cleared again once the second load has been asked for.
    EXPECT_TRUE(world.facebook().rewardSlot().retry.failed);
    world.StepSeconds(1.8);
    EXPECT_EQ(world.facebook().kit().loadsRequested(), 1) << "still waiting";
    world.StepSeconds(0.3);
    EXPECT_EQ(world.facebook().kit().loadsRequested(), 2) << "the retry";
    EXPECT_FALSE(world.facebook().rewardSlot().retry.failed);
}

// A wait of 1 s would run out well within the 3 s spent switched off, so the load count staying at
// 1 shows that the switch holds the retry back. The retry is not lost either: within 1.1 s of
// switching on again, the second load is requested.
TEST(FacebookAdManagerTest, RetriesWaitWhileTheNetworkIsSwitchedOff) {
    AdWorld world([] { Unfilled("No fill"); });
    world.settings().LoadAdFrequencyTime = 1;
    world.facebook().LoadVideoAd();
    world.StepSeconds(1.1);
    world.settings().FacebookAdEngineEnabled = false;
    world.StepSeconds(3);
    EXPECT_EQ(world.facebook().kit().loadsRequested(), 1);
    world.settings().FacebookAdEngineEnabled = true;
    world.StepSeconds(1.1);
    EXPECT_EQ(world.facebook().kit().loadsRequested(), 2);
}

struct ErrorCase {
    const char* text;
    const char* code;
};

// The texts are compared exactly, case and spaces included: "No fill" gives no_fill, but "no fill"
// and "No fill " with a trailing space both give unknown_error. A change that trims or folds case
// would break these rows.
TEST(FacebookAdErrorsTest, EachKnownTextHasItsCodeAndAnythingElseIsUnknown) {
    const ErrorCase cases[] = {{"Network Error", "network_error"}, {"No fill", "no_fill"},
                               {"Ads loaded too frequently.", "ad_load_too_frequently"}, {"Server Error", "server_error"},
                               {"", "unknown_error"}, {"no fill", "unknown_error"}, {"No fill ", "unknown_error"},
                               {"Internal Error", "unknown_error"}};
    for (const ErrorCase& c : cases) EXPECT_EQ(ClassifyFacebookError(c.text), c.code) << '"' << c.text << '"';
}

// All four loads are started before any time passes, so the four loading events come first and the
// failures follow in the same order, each as a pair of failed event and classified error. The
// comparison is exact, so the spelling matters: the rewarded ad and the banner log didFail, the
// video and the interstitial didfail.
TEST(FacebookAdManagerTest, EveryKindReportsItsOwnFailedEventAndClassifiedError) {
    AdWorld world([] { Unfilled("Server Error"); });
    world.facebook().LoadFacebookAds();
    world.facebook().LoadAndShowBannerAd();
    world.StepSeconds(1.1);
    EXPECT_EQ(world.Statuses("fbAdEngine_"),
              (std::vector<std::string>{"fbAdEngine_rewardAd_loading", "fbAdEngine_videoAd_loading",
                                        "fbAdEngine_interstitialAd_loading", "fbAdEngine_bannerAd_loading",
                                        "fbAdEngine_rewardAd_didFail", "fbAdEngine_reward_server_error",
                                        "fbAdEngine_videoAd_didfail", "fbAdEngine_video_server_error",
                                        "fbAdEngine_interstitialAd_didfail", "fbAdEngine_interstitial_server_error",
                                        "fbAdEngine_bannerAd_didFail", "fbAdEngine_banner_server_error"}));
    EXPECT_EQ(world.outcomes.size(), 3u) << "a banner sends no status";
}

TEST(FacebookAdManagerTest, WithErrorsConfigurableALoadErrorBecomesASilentUserReportOnDisk) {
    // The process id in the name keeps test processes that run side by side from sharing a report
    // file.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("huefall-adreports-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The text holds a line break and quotes on purpose, because both need escaping in a file that
    // keeps one JSON object per line.
    AdWorld world([] { Unfilled("No fill\n\"quoted\""); });
    auto reports = std::make_shared<LocalUserReport>(dir);
    // The world has already made its networks once; this second call hands over a report object
    // that the test keeps a pointer to, so that it can look at what was written.
    CreateAdNetworks(reports);
    world.settings().AdErrorConfigurable = 1;
    world.facebook().LoadRewardedVideo();
    world.StepSeconds(1.1);
    EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{AdsStatus::Failed});
    // With AdErrorConfigurable set, the report takes the place of the classified event. Without it
    // the same load would log a third name after didFail, as the no-fill test above shows.
    EXPECT_EQ(world.Statuses("fbAdEngine_"),
              (std::vector<std::string>{"fbAdEngine_rewardAd_loading", "fbAdEngine_rewardAd_didFail"}))
        << "no classified error";
    const auto made = reports->Reports();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0].silent);
    // A report carries two entries, first the event name and then the kit's text unchanged; the
    // flag in front is false for the first and true for the second.
    EXPECT_EQ(made[0].entries, (std::vector<LocalUserReport::Entry>{{false, "fbAdEngine_rewardAd_errorAd"},
                                                                     {true, "No fill\n\"quoted\""}}));
    std::ifstream in(reports->file());
    std::string line;
    // One getline must give the whole report. If the line break in the text were written raw, the
    // parse would see only half an object and the later getline would find a second line.
    ASSERT_TRUE(std::getline(in, line));
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["entries"][1]["text"], "No fill\n\"quoted\"");
    EXPECT_FALSE(std::getline(in, line)) << "one report, one line";
    std::filesystem::remove_all(dir);
}

// The second LoadFacebookAds finds all three already loaded, so the kit's count stays at 3 rather
// than going to 6. Only the interstitial logs that it was asked again.
TEST(FacebookAdManagerTest, AskingForALoadedOneAgainIsSilentExceptForTheInterstitial) {
    AdWorld world;
    world.facebook().LoadFacebookAds();
    world.StepSeconds(1.1);
    // The rest means something only when all three are loaded; a pending load would make the
    // second call a different case, so the test stops here if one is missing.
    ASSERT_TRUE(world.facebook().IsRewardAdLoaded() && world.facebook().IsVideoAdLoaded() && world.facebook().IsInterstitialAdLoaded());
    const std::size_t before = world.LoggedCount();
    world.facebook().LoadFacebookAds();
    EXPECT_EQ(world.Statuses("fbAdEngine_", before), std::vector<std::string>{"fbAdEngine_interstitialAd_inProgress"});
    EXPECT_EQ(world.facebook().kit().loadsRequested(), 3);
}

// The count of 2 is the first load plus the replacement, which is requested in the close handling
// and not after a retry wait.
TEST(FacebookAdManagerTest, AClosedInterstitialFinishesLoadsTheNextAtOnceAndItsLateDestroyedNoticeIsSilent) {
    AdWorld world;
    world.facebook().LoadInterstitial();
    world.StepSeconds(1.1);
    const std::size_t before = world.LoggedCount();
    world.facebook().ShowInterstitialAd();
    world.h.Step();
    world.h.PressButton("LocalAdPanel/Close");
    world.h.Step();
    EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{AdsStatus::Finished});
    EXPECT_EQ(world.Statuses("fbAdEngine_", before),
              (std::vector<std::string>{"fbAdEngine_interstitialAd_readytoshow", "fbAdEngine_interstitialAd_logImpression",
                                        "fbAdEngine_interstitialAd_didclose", "fbAdEngine_interstitialAd_loading"}));
    EXPECT_EQ(world.facebook().kit().loadsRequested(), 2);
    // This gives the replacement time to load and any late notice about the closed one time to
    // arrive. A handler that also treated that notice as an ending would add a second status or
    // log destroyAd.
    world.StepSeconds(1.1);
    EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{AdsStatus::Finished}) << "the destroyed notice sends nothing";
    EXPECT_FALSE(world.Logged("fbAdEngine_interstitialAd_destroyAd"));
    EXPECT_TRUE(world.facebook().IsInterstitialAdLoaded());
    EXPECT_EQ(world.Panel(), nullptr);
}

// One way of losing the screen: which kind to load and show, the event it must log, and the
// statuses it must send. An empty list means that nothing may be sent.
struct GoneCase {
    bool rewarded;
    const char* event;
    std::vector<AdsStatus> outcomes;
};

TEST(FacebookAdManagerTest, AnAdvertisementWhoseScreenGoesBeforeClosingIsReportedAndReplaced) {
    const GoneCase cases[] = {{true, "fbAdEngine_rewardAd_destroyedAd", {AdsStatus::Skipped}},
                              {false, "fbAdEngine_videoAd_destroyAd", {}}};
    for (const GoneCase& c : cases) {
        // Each case gets a fresh world, so outcomes starts empty and the expected 2 loads are the
        // original and its replacement, not a total over both cases.
        AdWorld world;
        c.rewarded ? world.facebook().LoadRewardedVideo() : world.facebook().LoadVideoAd();
        world.StepSeconds(1.1);
        c.rewarded ? world.facebook().ShowRewardedAd() : world.facebook().ShowVideoAd();
        world.h.Step();
        ASSERT_NE(world.Panel(), nullptr);
        // Destroying the panel goes around its Close button, so the adapter hears that the screen
        // is gone without a close before it. A rewarded video then counts as Skipped, while a
        // plain video sends no status.
        engine::Destroy(world.Panel());
        world.h.Step(2);
        EXPECT_EQ(world.outcomes, c.outcomes) << c.event;
        EXPECT_TRUE(world.Logged(c.event));
        EXPECT_EQ(world.facebook().kit().loadsRequested(), 2) << "a new one loads";
    }
}

// No button is pressed: the show time is set to 2 s, and by 2.1 s the advertisement has ended and
// closed by itself. Success and close are logged as separate events, but only one Finished may
// come out of the two.
TEST(FacebookAdManagerTest, ARewardedVideoWatchedToTheEndSucceedsThenFinishesOnClose) {
    AdWorld world([] { engine::Settings::Set("ads.facebook.showSeconds", 2); });
    world.facebook().LoadRewardedVideo();
    world.StepSeconds(1.1);
    const std::size_t before = world.LoggedCount();
    world.facebook().ShowRewardedAd();
    world.StepSeconds(2.1);
    EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{AdsStatus::Finished});
    EXPECT_EQ(world.Statuses("fbAdEngine_", before),
              (std::vector<std::string>{"fbAdEngine_rewardAd_readytoshow", "fbAdEngine_rewardAd_logImpression",
                                        "fbAdEngine_rewardAd_didsucceed", "fbAdEngine_rewardAd_didclose",
                                        "fbAdEngine_rewardAd_loading"}));
}

// Size 1 must give a banner 90 high. Size 7 is no known size, and the failure is logged as an
// event instead of leaving the call as an exception. The old banner is taken down before the new
// one is tried, so after the failure no panel is left.
TEST(FacebookAdManagerTest, TheBannerHasTheChosenKitSizeAndAnUnknownSizeIsAGuardedFailure) {
    AdWorld world;
    world.facebook().currentAdSize = 1;
    world.facebook().LoadAndShowBannerAd();
    world.StepSeconds(1.1);
    EXPECT_EQ(world.h.Require("LocalAdPanel/Banner").GetComponent<engine::RectTransform>()->sizeDelta.y, 90);
    world.facebook().currentAdSize = 7;
    world.facebook().LoadAndShowBannerAd();
    world.StepSeconds(1.1);
    EXPECT_TRUE(world.Logged("fbAdEngine_bannerAd_inProgress")) << "the old banner goes first";
    EXPECT_TRUE(world.Logged("fbAdEngine_bannerAd_exception"));
    EXPECT_EQ(world.Panel(), nullptr);
    EXPECT_TRUE(world.outcomes.empty());
}

TEST(FacebookAdManagerTest, TheStoredUrlPrefixIsTheOneInForceAndIsStored) {
    {
        // The inner scope ends this world before the next is built, since both use the same static
        // settings and manager instances.
        AdWorld world;
        EXPECT_EQ(world.facebook().kit().urlPrefix(), "") << "a first run";
        EXPECT_TRUE(engine::Prefs::HasKey(GameConstants::UrlPrefixKey));
    }
    // The harness is a member and so exists before configure runs, while the adapter does not yet.
    // The stored value is therefore in place when the adapter starts and must reach the kit
    // unchanged.
    AdWorld world([] { engine::Prefs::SetString(GameConstants::UrlPrefixKey, "stored"); });
    EXPECT_EQ(world.facebook().kit().urlPrefix(), "stored");
}

}  // namespace
}  // namespace huefall::test
