// The placement network's adapter: show results by the ad it was showing, and its kit's error.
#include <gtest/gtest.h>

#include "AdWorld.h"
#include "data/GameConstants.h"
#include "data/Json.h"
#include "engine/Settings.h"

namespace huefall::test {
namespace {

// Runs the placement-ad adapter inside an AdWorld and judges each show by what comes out of it:
// the statuses collected in outcomes, the event names logged and the CurrentAdType left behind. A
// test steps past the loading time, starts a rewarded or video show, then closes the panel or
// steps until the show has run out. Steps and shows must come in that order, because a show asked
// for too early takes the not-ready path instead. The last test leaves the adapter out and listens
// to the kit directly.
struct SkipCase {
    bool rewardWhenSkipped;
    AdsStatus expected;
};

// The remote flag changes only the status handed to the game, Skipped or Finished; the three
// logged names, ending in the skip, are the same in both cases.
TEST(UnityAdManagerTest, ASkippedRewardedAdIsSkippedOrFinishedByTheRemoteFlag) {
    for (const SkipCase& c : {SkipCase{false, AdsStatus::Skipped}, SkipCase{true, AdsStatus::Finished}}) {
        // A fresh world for each case, so outcomes starts empty and can be compared with a list of
        // exactly one status.
        AdWorld world;
        world.settings().RewardAdSkippedRewardToBeGiven = c.rewardWhenSkipped;
        world.StepSeconds(1.1);
        ASSERT_TRUE(world.unity().IsUnityRewardedAdReady());
        // Counted after loading and before the show, so that only what the show itself logs is
        // compared.
        const std::size_t before = world.LoggedCount();
        world.unity().ShowUnityDefaultRewardedVideo();
        // The show is still running after this second; pressing Close now is what makes it a skip
        // and not a finish.
        world.StepSeconds(1);
        world.h.PressButton("LocalAdPanel/Close");
        world.h.Step();
        EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{c.expected});
        EXPECT_EQ(world.Statuses("unityAdEngine_", before),
                  (std::vector<std::string>{"unityAdEngine_rewardad_start", "unityAdEngine_rewardad_ready",
                                            "unityAdEngine_rewardad_skip"}));
        EXPECT_EQ(world.unity().CurrentAdType, GameEnums::AdType::Empty);
    }
}

struct ResultCase {
    const char* outcome;  // headlessOutcome
    bool video;
    // Empty means that no status at all may be sent: a skipped video is logged, but the game hears
    // nothing of it.
    std::vector<AdsStatus> expected;
    const char* event;
};

TEST(UnityAdManagerTest, EachResultOfAShowSendsItsStatus) {
    const ResultCase cases[] = {
        {"complete", false, {AdsStatus::Finished}, "unityAdEngine_rewardad_finish"},
        {"fail", false, {AdsStatus::Failed}, "unityAdEngine_rewardad_error"},
        {"complete", true, {AdsStatus::Finished}, "unityAdEngine_videoad_finish"},
        {"fail", true, {AdsStatus::Failed}, "unityAdEngine_videoad_error"},
        {"skip", true, {}, "unityAdEngine_videoad_skip"},
    };
    for (const ResultCase& c : cases) {
        AdWorld world([&] {
            engine::Settings::Set("ads.unity.headlessOutcome", c.outcome);
            // A show of 1 s is outlasted by the 1.2 s step below, so it ends by itself with the
            // configured outcome and no button is pressed.
            engine::Settings::Set("ads.unity.showSeconds", 1);
        });
        world.StepSeconds(1.1);
        c.video ? world.unity().ShowUnityDefaultVideoAd() : world.unity().ShowUnityDefaultRewardedVideo();
        world.StepSeconds(1.2);
        EXPECT_EQ(world.outcomes, c.expected) << c.event;
        EXPECT_TRUE(world.Logged(c.event)) << c.event;
    }
}

// The same request is logged differently by the placement's state: at time zero it is still
// loading, so waiting; after 1.1 s with a fill of 0 it has nothing to show, so not filled.
TEST(UnityAdManagerTest, APlacementNotReadyIsReportedByItsState) {
    AdWorld world([] { engine::Settings::Set("ads.unity.fill", 0); });
    world.unity().ShowUnityDefaultRewardedVideo();  // still loading
    EXPECT_TRUE(world.Logged("unityAdEngine_rewardad_waiting"));
    EXPECT_TRUE(UnityAdManager::IRewardAdFallBackMethodActive);
    world.StepSeconds(1.1);
    world.unity().ShowUnityDefaultVideoAd();
    EXPECT_TRUE(world.Logged("unityAdEngine_videoad_notfill"));
    EXPECT_EQ(world.unity().CurrentAdType, GameEnums::AdType::Empty);
    world.unity().ShowUnityDefaultRewardedVideo();
    // The rewarded name is written with a capital F, the video one above without; the two strings
    // are separate names and must be kept as they are.
    EXPECT_TRUE(world.Logged("unityAdEngine_rewardad_notFill"));
    EXPECT_TRUE(world.outcomes.empty());
}

// The service error ends the adapter's listening, not the kit's ability to show. The panel
// therefore still opens, but its finish reaches neither outcomes nor the log.
TEST(UnityAdManagerTest, AfterAKitErrorShowsStillWorkButTheirResultsAreNeitherSentNorReported) {
    AdWorld world([] { engine::Settings::Set("ads.unity.showSeconds", 1); });
    world.StepSeconds(1.1);
    world.unity().kit().RaiseServiceError("Service unavailable");
    world.h.Step();
    EXPECT_FALSE(world.unity().listening());
    world.unity().ShowUnityDefaultRewardedVideo();
    world.h.Step();
    EXPECT_NE(world.Panel(), nullptr) << "the advertisement still shows";
    // Longer than the 1 s show, so the empty outcomes below cannot be explained by a show that is
    // still running.
    world.StepSeconds(1.2);
    EXPECT_TRUE(world.outcomes.empty());
    EXPECT_FALSE(world.Logged("unityAdEngine_rewardad_finish"));
}

TEST(UnityAdManagerTest, AGameIdThatIsNotANumberIsAKitError) {
    auto network = std::make_shared<LocalAdNetwork>("Unity", LocalAdSettings{});
    LocalPlacementAds kit(network, {{GameConstants::VideoAd, LocalAd::Kind::Interstitial}});
    // Keeps only the error texts; the other callbacks are there because the listener interface
    // asks for them.
    struct Heard : LocalPlacementAds::Listener {
        void OnPlacementReady(const std::string&) override {}
        void OnShowStarted(const std::string&) override {}
        void OnServiceError(const std::string& m) override { errors.push_back(m); }
        void OnShowFinished(const std::string&, LocalPlacementAds::ShowResult) override {}
        std::vector<std::string> errors;
    } heard;
    // Must come before Initialize, which reports the bad id during the call: the error is expected
    // with no tick in between.
    kit.AddListener(&heard);
    // The id begins and ends with digits, so a parser that stopped at the x would accept 34; the
    // whole text has to be a number.
    kit.Initialize("34x7", false, true);
    ASSERT_EQ(heard.errors.size(), 1u);
    EXPECT_NE(heard.errors[0].find("34x7"), std::string::npos);
    // Even with time to load, the placement stays NotAvailable: a refused id is not made up for
    // later.
    network->Tick(5);
    EXPECT_EQ(kit.GetPlacementState(GameConstants::VideoAd), LocalPlacementAds::PlacementState::NotAvailable);
}

}  // namespace
}  // namespace huefall::test
