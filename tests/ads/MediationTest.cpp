// The order in which the front serves each request, over the real adapters on local kits.
#include <gtest/gtest.h>

#include "AdWorld.h"
#include "data/GameConstants.h"
#include "data/Json.h"
#include "engine/Settings.h"

namespace huefall::test {
namespace {

using AdEngine = GameEnums::AdEngine;

// Which advertisements are loaded before the request.
enum Ready : unsigned {
    AdMobReward = 1, AdMobInterstitial = 2, FbReward = 4, FbVideo = 8, FbInterstitial = 16, UnityReward = 32, UnityVideo = 64,
    // Each advertisement has a bit of its own so that cases can combine them with |; all seven
    // together are 1+2+4+8+16+32+64 = 127.
    Everything = 127
};

// One request and the counters it must log, in order. The last counter names the advertisement
// that served the request or says that the slot was missed, and the test derives its other
// expectations from it.
struct MediationCase {
    const char* what;
    unsigned ready;
    bool reward;  // a rewarded request, else a video request
    // May be left empty. It is applied after loading, so a network it switches off still holds its
    // loaded advertisements.
    std::function<void(ServiceSettings&)> settings;
    // Must not be empty, because the test reads its last element.
    std::vector<std::string> counters;
};

// Unity's readiness is set by which placements the kit is given, not by a load call: UnityVideo
// alone builds a world with just the VideoAd placement. That is why LoadReady has no Unity branch.
std::vector<std::string> UnityPlacementsOf(unsigned ready) {
    std::vector<std::string> placements;
    if (ready & UnityReward) placements.push_back(GameConstants::RewardAd);
    if (ready & UnityVideo) placements.push_back(GameConstants::VideoAd);
    return placements;
}

void LoadReady(AdWorld& world, unsigned ready) {
    if (ready & AdMobReward) world.admob().RequestAndLoadRewardedAd();
    if (ready & AdMobInterstitial) world.admob().RequestAndLoadInterstitialAd();
    if (ready & FbReward) world.facebook().LoadRewardedVideo();
    if (ready & FbVideo) world.facebook().LoadVideoAd();
    if (ready & FbInterstitial) world.facebook().LoadInterstitial();
    // The loads run side by side, so one wait covers them all.
    world.StepSeconds(1.2);
}

// GoogleTest finds this by argument-dependent lookup and prints the case's description in a
// failure instead of its raw bytes.
void PrintTo(const MediationCase& c, std::ostream* os) { *os << c.what; }

class MediationTest : public ::testing::TestWithParam<MediationCase> {};

TEST_P(MediationTest, TheFirstEnabledReadyAdvertisementInOrderIsCountedAndShown) {
    const MediationCase& c = GetParam();
    AdWorld world({}, UnityPlacementsOf(c.ready));
    LoadReady(world, c.ready);
    // Settings change only now, after loading, so a case with a network off tests that a ready
    // advertisement is passed over, not that it was never loaded.
    if (c.settings) c.settings(world.settings());
    const std::size_t before = world.LoggedCount();
    if (c.reward) {
        world.ads().ShowRewardAd();
    } else {
        world.ads().ShowVideoAd();
    }
    // Read before any frame is stepped, so the choice has to be made and counted inside the show
    // call itself.
    EXPECT_EQ(world.Counters(before), c.counters);
    // For example, "mainadengine_rewardad_missedslotcount" marks a miss, while
    // "fbAdEngine_rewardad_slotcount" names a server and requires a panel and a final status.
    const bool missed = c.counters.back().find("missed") != std::string::npos;
    world.h.Step();
    EXPECT_EQ(world.Panel() != nullptr, !missed) << "a served request shows its advertisement at once";
    // Long enough for a shown advertisement to run out by itself, so no case has to press Close.
    world.StepSeconds(6);
    EXPECT_EQ(world.outcomes.empty(), missed) << "a missed slot sends nothing; a shown advertisement ends with a status";
}

const std::vector<std::string> kReward = {"mainadengine_rewardad_prefered", "mainadengine_rewardad_slotcount"};
// Puts the two counters that open an ordinary reward request in front of the last one. It works on
// a copy, so kReward stays the same for the next case.
std::vector<std::string> Reward(const std::string& last) {
    auto c = kReward;
    c.push_back(last);
    return c;
}
// A video request logs no preference counter, so its list has two names where a reward request has
// three.
std::vector<std::string> Video(const std::string& last) { return {"mainadengine_videoad_slotcount", last}; }
// Changes only the flag of the given network and leaves the others as they were, so calls can be
// stacked to switch off several.
void Disable(ServiceSettings& m, AdEngine e) {
    if (e == AdEngine::AdMob) m.AdMobAdEngineEnabled = false;
    if (e == AdEngine::Facebook) m.FacebookAdEngineEnabled = false;
    if (e == AdEngine::Unity) m.UnityAdEngineEnabled = false;
}

// The order is read from what each case leaves out: take away the winner and the next in line must
// serve. A reward request with all ready goes to AdMob's rewarded ad, and without AdMob to
// Facebook's. With interstitials only, Facebook's is taken before AdMob's. A video request starts
// at AdMob's interstitial instead, and among rewarded ads alone it takes Unity's before
// Facebook's.
INSTANTIATE_TEST_SUITE_P(
    Orders, MediationTest,
    ::testing::Values(
        MediationCase{"reward, all ready", Everything, true, {}, Reward("admobAdEngine_rewardad_slotcount")},
        MediationCase{"reward, no AdMob", Everything, true, [](auto& m) { Disable(m, AdEngine::AdMob); },
                      Reward("fbAdEngine_rewardad_slotcount")},
        MediationCase{"reward, only Unity video", UnityVideo, true, {}, Reward("unityAdEngine_videoad_slotcount")},
        MediationCase{"reward, Facebook video before Unity video", FbVideo | UnityVideo, true, {},
                      Reward("fbAdEngine_videoad_slotcount")},
        MediationCase{"reward, Facebook off", FbReward | FbVideo | UnityReward, true,
                      [](auto& m) { Disable(m, AdEngine::Facebook); }, Reward("unityAdEngine_rewardad_slotcount")},
        MediationCase{"reward, interstitials only", AdMobInterstitial | FbInterstitial, true, {},
                      Reward("fbAdEngine_interstitialad_slotcount")},
        MediationCase{"reward, nothing ready", 0, true, {}, Reward("mainadengine_rewardad_missedslotcount")},
        MediationCase{"reward, all networks off", Everything, true,
                      [](auto& m) {
                          // Everything is loaded here, so a missed slot shows that the switches
                          // outweigh readiness in all three networks.
                          Disable(m, AdEngine::AdMob);
                          Disable(m, AdEngine::Facebook);
                          Disable(m, AdEngine::Unity);
                      },
                      Reward("mainadengine_rewardad_missedslotcount")},
        MediationCase{"reward forced to video", Everything, true, [](auto& m) { m.ForceRewardAdToVideoAd = true; },
                      {"mainadengine_videoad_prefered", "mainadengine_videoad_slotcount", "admobAdEngine_interstitialad_slotcount"}},
        MediationCase{"video, all ready", Everything, false, {}, Video("admobAdEngine_interstitialad_slotcount")},
        MediationCase{"video, AdMob off keeps its interstitial", AdMobInterstitial | FbInterstitial, false,
                      [](auto& m) { Disable(m, AdEngine::AdMob); }, Video("fbAdEngine_interstitialad_slotcount")},
        MediationCase{"video, Facebook video before Unity video", FbVideo | UnityVideo | AdMobReward, false, {},
                      Video("fbAdEngine_videoad_slotcount")},
        MediationCase{"video, Unity video before AdMob reward", AdMobReward | UnityVideo, false, {},
                      Video("unityAdEngine_videoad_slotcount")},
        MediationCase{"video, rewarded only", FbReward | UnityReward, false, {}, Video("unityAdEngine_rewardad_slotcount")},
        MediationCase{"video, Facebook reward last", FbReward, false, {}, Video("fbAdEngine_rewardad_slotcount")},
        MediationCase{"video, nothing ready", 0, false, {}, Video("mainadengine_videoad_missedslotcount")}),
    [](const auto& info) {
        std::string name;
        // GoogleTest allows only letters, digits and underscores in a parameter name, so "reward,
        // no AdMob" becomes "reward__no_AdMob". The results must differ between cases. The cast is
        // needed because isalnum is undefined for negative char values.
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// A banner request for one configured network. The second counter and the loading event appear
// together: both are there when the network serves the banner, and neither when it does not.
struct BannerCase {
    int engine;
    bool enabled;
    std::vector<std::string> counters;
    const char* bannerLoading;  // the adapter event that starts the banner, or null
};

void PrintTo(const BannerCase& c, std::ostream* os) { *os << "engine " << c.engine << (c.enabled ? " on" : " off"); }

class BannerTest : public ::testing::TestWithParam<BannerCase> {};

// Nothing falls back to another network: engines 0 and 3 show no banner even though Facebook and
// AdMob are both switched on.
TEST_P(BannerTest, TheBannerComesFromTheSetNetworkOnlyAndSendsNoStatus) {
    const BannerCase& c = GetParam();
    AdWorld world;
    world.settings().DefaultBannerAdEngine = static_cast<AdEngine>(c.engine);
    world.settings().FacebookAdEngineEnabled = c.enabled;
    world.settings().AdMobAdEngineEnabled = c.enabled;
    world.ads().ShowBannerAd();
    // Reads from the start of the log, which also requires that building the world logs no counter
    // of its own.
    EXPECT_EQ(world.Counters(), c.counters);
    world.StepSeconds(2);
    EXPECT_EQ(world.Panel() != nullptr, c.bannerLoading != nullptr);
    if (c.bannerLoading) {
        EXPECT_TRUE(world.Logged(c.bannerLoading));
    }
    // Ten more seconds would end a timed advertisement, as the six in the mediation test do; a
    // banner must still be up, and must still have sent nothing.
    world.StepSeconds(10);
    EXPECT_EQ(world.Panel() != nullptr, c.bannerLoading != nullptr) << "a banner stays up";
    EXPECT_TRUE(world.outcomes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Engines, BannerTest,
    ::testing::Values(BannerCase{0, true, {"mainadengine_bannerad_slotcount"}, nullptr},
                      BannerCase{3, true, {"mainadengine_bannerad_slotcount"}, nullptr},
                      BannerCase{1, true, {"mainadengine_bannerad_slotcount", "fbAdEngine_bannerad_slotcount"}, "fbAdEngine_bannerAd_didload"},
                      BannerCase{2, true, {"mainadengine_bannerad_slotcount", "admobAdEngine_bannerad_slotcount"}, "admobEngine_bannerAd_onloaded"},
                      BannerCase{1, false, {"mainadengine_bannerad_slotcount"}, nullptr},
                      BannerCase{2, false, {"mainadengine_bannerad_slotcount"}, nullptr}),
    [](const auto& info) { return "engine" + std::to_string(info.param.engine) + (info.param.enabled ? "On" : "Off"); });

// Facebook answers each of its three loads with a failure, while AdMob, switched off, gets no
// request.
TEST(MediationLoadTest, LoadAdsLoadsTheEnabledNetworksAndABackgroundFailureReachesWhoeverListens) {
    AdWorld world([] { engine::Settings::Set("ads.facebook.fill", 0); });
    world.settings().AdMobAdEngineEnabled = false;
    world.ads().LoadAds();
    EXPECT_EQ(world.admob().kit().loadsRequested(), 0) << "a network switched off is not loaded";
    EXPECT_EQ(world.facebook().kit().loadsRequested(), 3);
    // At 0.5 s no load has been answered yet. The listener joins now, after the requests but
    // before the answers, and must still hear all three.
    world.StepSeconds(0.5);
    std::vector<AdsStatus> heard;
    const int listener = world.adCalling.AddListener([&](AdsStatus s) { heard.push_back(s); });
    world.StepSeconds(1);
    // heard is declared after world and is destroyed before it, so the listener that refers to it
    // is removed while both are alive.
    world.adCalling.RemoveListener(listener);
    EXPECT_EQ(heard, (std::vector<AdsStatus>{AdsStatus::Failed, AdsStatus::Failed, AdsStatus::Failed}))
        << "no advertisement was asked for, yet each failed load is heard";
}

TEST(MediationLoadTest, AScriptedNetworkStandsInForTheThreeAndNullPutsThemBack) {
    struct Scripted : AdProvider {
        // The comma counts the call and then returns true, which reports the request as served.
        bool ShowRewardAd() override { return ++asked, true; }
        int asked = 0;
    };
    AdWorld world;
    auto scripted = std::make_shared<Scripted>();
    world.ads().SetProvider(scripted);
    world.ads().ShowRewardAd();
    EXPECT_EQ(scripted->asked, 1);
    // With a provider set, the request goes to it alone and no slot counter is logged.
    EXPECT_TRUE(world.Counters().empty());
    world.ads().SetProvider(nullptr);
    world.ads().ShowRewardAd();
    // Nothing was loaded in this world, so the restored networks log the full reward sequence
    // ending in a miss. That sequence shows that the normal path is back.
    EXPECT_EQ(world.Counters(), Reward("mainadengine_rewardad_missedslotcount"));
}

}  // namespace
}  // namespace huefall::test
