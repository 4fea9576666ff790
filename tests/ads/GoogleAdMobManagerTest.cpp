// The AdMob adapter on its local kit: rewards, closes, show failures, and answers from a kit thread.
#include <gtest/gtest.h>

#include <thread>

#include "AdWorld.h"
#include "data/Json.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"

namespace huefall::test {
namespace {

// Closing after 1 s is before the reward is earned, so no status goes out at all. The replacement
// is requested before the closed event is logged, which is why loading stands ahead of closed in
// the expected list.
TEST(GoogleAdMobManagerTest, ARewardedAdClosedEarlySendsNothingAndLoadsTheNext) {
    AdWorld world;
    world.admob().RequestAndLoadRewardedAd();
    world.StepSeconds(1.1);
    ASSERT_TRUE(world.admob().IsAdMobRewardReady());
    const std::size_t before = world.LoggedCount();
    world.admob().ShowRewardedAd();
    world.StepSeconds(1);
    world.h.PressButton("LocalAdPanel/Close");
    world.h.Step();
    EXPECT_TRUE(world.outcomes.empty());
    EXPECT_EQ(world.Statuses("admobEngine_", before),
              (std::vector<std::string>{"admobEngine_rewardAd_readytoshow", "admobEngine_rewardAd_opening",
                                        "admobEngine_rewardAd_loading", "admobEngine_rewardAd_closed"}));
    EXPECT_EQ(world.admob().kit().loadsRequested(), 2);
}

// The show time is 3 s. After one frame the countdown still reads 3; after about 2.8 s more
// nothing has been sent, and the last 0.3 s takes the total past 3 s, where the reward is earned
// and the panel goes.
TEST(GoogleAdMobManagerTest, ARewardedAdWatchedToItsEndFinishesWithTheCountdownShown) {
    AdWorld world([] { engine::Settings::Set("ads.admob.showSeconds", 3); });
    world.admob().RequestAndLoadRewardedAd();
    world.StepSeconds(1.1);
    world.admob().ShowRewardedAd();
    world.h.Step();
    EXPECT_EQ(world.h.Require("LocalAdPanel/Countdown").GetComponent<engine::Text>()->text, "Ends in 3 s");
    EXPECT_EQ(world.h.Require("LocalAdPanel/Title").GetComponent<engine::Text>()->text, "AdMob advertisement");
    world.StepSeconds(2.8);
    EXPECT_TRUE(world.outcomes.empty()) << "not yet";
    world.StepSeconds(0.3);
    EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{AdsStatus::Finished});
    EXPECT_TRUE(world.Logged("admobEngine_rewardAd_earnedreward"));
    EXPECT_EQ(world.Panel(), nullptr);
}

// The "skip" outcome ends the advertisement without a button press. An interstitial has no reward
// to miss, so even a skipped one counts as Finished.
TEST(GoogleAdMobManagerTest, AClosedInterstitialFinishesAndReplacesItself) {
    AdWorld world([] { engine::Settings::Set("ads.admob.headlessOutcome", "skip"); });
    world.admob().RequestAndLoadInterstitialAd();
    world.StepSeconds(1.1);
    const std::size_t before = world.LoggedCount();
    world.admob().ShowInterstitialAd();
    world.h.Step(2);
    EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{AdsStatus::Finished});
    EXPECT_EQ(world.Statuses("admobEngine_", before),
              (std::vector<std::string>{"admobEngine_interstitialAd_readytoshow", "admobEngine_interstitialAd_opening",
                                        "admobEngine_interstitialAd_loading", "admobEngine_interstitialAd_destroyedAd",
                                        "admobEngine_interstitialAd_closed"}));
}

// A failed show uses up the loaded advertisement, so it is no longer ready. Its replacement waits
// for LoadAdFrequencyTime, here 1 s, whereas a close asks for the next one at once.
TEST(GoogleAdMobManagerTest, AShowThatFailsSendsFailedAndWaitsToRetry) {
    AdWorld world([] { engine::Settings::Set("ads.admob.headlessOutcome", "fail"); });
    world.settings().LoadAdFrequencyTime = 1;
    world.admob().RequestAndLoadRewardedAd();
    world.StepSeconds(1.1);
    world.admob().ShowRewardedAd();
    world.h.Step();
    EXPECT_EQ(world.outcomes, std::vector<AdsStatus>{AdsStatus::Failed});
    EXPECT_TRUE(world.Logged("admobEngine_rewardAd_failedToShow"));
    EXPECT_FALSE(world.admob().IsAdMobRewardReady());
    world.StepSeconds(1.1);
    EXPECT_EQ(world.admob().kit().loadsRequested(), 2);
}

TEST(GoogleAdMobManagerTest, StartInitialisesTheKitLogsItsAdaptersAndGivesConsent) {
    std::vector<std::string> lines;
    // The sink goes in before the world is built, because the adapters start inside its
    // constructor and their lines would be missed otherwise. It comes out only after the world has
    // ended, and before lines, which it refers to, goes away.
    engine::Debug::SetSink([&](bool, const std::string& line) { lines.push_back(line); });
    {
        AdWorld world;
        world.h.Step();
        EXPECT_TRUE(world.admob().kit().initialized());
        EXPECT_TRUE(world.admob().kit().MediationConsent("Unity"));
    }
    engine::Debug::SetSink(nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Adapter: AdMob is initialized."), lines.end());
}

// The kit may answer on its own thread: the adapter handles the answer on the main thread, at
// the next frame, and the listener hears it there.
TEST(GoogleAdMobManagerTest, AnswersFromAKitThreadReachTheListenerOnTheMainThread) {
    AdWorld world([] {
        engine::Settings::Set("ads.admob.fill", 0);
        // The long delay keeps frames on the main thread from answering the loads, so the answers
        // can come only from the Tick(100) on the other thread.
        engine::Settings::Set("ads.admob.loadDelaySeconds", 100);
    });
    std::vector<std::thread::id> heardOn;
    world.adCalling.AddListener([&](AdsStatus) { heardOn.push_back(std::this_thread::get_id()); });
    world.admob().LoadAdMobAds();
    std::thread kit([&] { world.admob().kit().Tick(100); });
    // Joining first means that the kit's thread is done before heardOn is read, so the check needs
    // no lock.
    kit.join();
    EXPECT_TRUE(heardOn.empty()) << "nothing is handled on the kit's thread";
    world.h.Step();
    // One failure each for the rewarded ad and the interstitial, both handled in the single frame
    // stepped above.
    ASSERT_EQ(heardOn.size(), 2u);
    for (auto id : heardOn) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(world.Logged("admobEngine_rewardAd_failedToLoad"));
    EXPECT_TRUE(world.Logged("admobEngine_interstitialAd_failedToLoad"));
}

}  // namespace
}  // namespace huefall::test
