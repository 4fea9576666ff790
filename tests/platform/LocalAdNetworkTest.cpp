// The local advertisement kit itself: fills, delays counted on its clock, settings, disposal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EngineHarness.h"
#include "engine/Settings.h"
#include "platform/LocalAdNetwork.h"

namespace huefall::test {
namespace {

// Collects the answers an advertisement gives, so that a test can count them.
struct Heard {
    int loaded = 0;
    std::vector<std::string> failures;
    // The handlers hold a pointer to this object, so it must stay in place and outlive the ticks
    // that may call them.
    LocalAdHandlers Handlers() {
        LocalAdHandlers h;
        h.loaded = [this] { ++loaded; };
        h.failedToLoad = [this](const std::string& e) { failures.push_back(e); };
        return h;
    }
};

// Returns a kit that is already initialized; a test of the uninitialized state has to build its
// own. Fill is the share of loads that succeed, from 0 for none to 1 for every one.
std::shared_ptr<LocalAdNetwork> Network(double fill, double delay = 1, std::string failure = "No fill") {
    LocalAdSettings s;
    s.fill = fill;
    s.loadDelaySeconds = delay;
    s.failureText = std::move(failure);
    auto network = std::make_shared<LocalAdNetwork>("Test", s);
    network->Initialize();
    return network;
}

TEST(LocalAdNetworkTest, ALoadIsAnsweredOnceWhenItsDelayHasPassedOnTheKitsClock) {
    auto network = Network(1, 0.5);
    Heard heard;
    auto ad = network->CreateAd(LocalAd::Kind::Rewarded, "p");
    ad->SetHandlers(heard.Handlers());
    ad->Load();
    ad->Load();  // already loading: no second answer
    // 29 / 60 is about 0.483 s. Since 1.0 / 60 has no exact binary form, thirty of them need not
    // add up to precisely 0.5, and the kit must still answer on the thirtieth tick.
    for (int frame = 0; frame < 29; ++frame) network->Tick(1.0 / 60);
    EXPECT_EQ(heard.loaded, 0) << "29 frames are less than half a second";
    network->Tick(1.0 / 60);
    EXPECT_EQ(heard.loaded, 1) << "the 30th frame is exactly half a second";
    // A long tick afterwards shows that the second Load was not merely waiting its turn.
    network->Tick(10);
    EXPECT_EQ(heard.loaded, 1);
    EXPECT_TRUE(ad->IsLoaded());
    // The ignored Load is not counted as a request either.
    EXPECT_EQ(network->loadsRequested(), 1);
}

TEST(LocalAdNetworkTest, UnfilledLoadsCarryTheFailureTextAndUninitialisedKitsFailEveryLoad) {
    auto network = Network(0, 0, "Network Error");
    Heard heard;
    auto ad = network->CreateAd(LocalAd::Kind::Interstitial, "p");
    ad->SetHandlers(heard.Handlers());
    ad->Load();
    // With a delay of 0, a tick of no length is enough to bring the answer.
    network->Tick(0);
    EXPECT_EQ(heard.failures, std::vector<std::string>{"Network Error"});

    // Initialize is not called here, so the load fails with the kit's own text in place of the
    // failure text from the settings.
    auto cold = std::make_shared<LocalAdNetwork>("Cold", LocalAdSettings{});
    Heard coldHeard;
    auto coldAd = cold->CreateAd(LocalAd::Kind::Rewarded, "p");
    coldAd->SetHandlers(coldHeard.Handlers());
    coldAd->Load();
    cold->Tick(5);
    EXPECT_EQ(coldHeard.failures, std::vector<std::string>{LocalAdNetwork::kNotInitialised});
}

TEST(LocalAdNetworkTest, AFillBetweenNoneAndAllFillsAboutThatShareTheSameWayEveryRun) {
    // Builds a new network on each call, so that both runs start from the same state and must fill
    // the same number.
    auto countFilled = [] {
        auto network = Network(0.3, 0);
        Heard heard;
        // Holds the advertisements until the tick, because one that has been dropped gets no
        // answer and would be missing from the count.
        std::vector<std::shared_ptr<LocalAd>> ads;
        for (int i = 0; i < 1000; ++i) {
            ads.push_back(network->CreateAd(LocalAd::Kind::Rewarded, "p"));
            ads.back()->SetHandlers(heard.Handlers());
            ads.back()->Load();
        }
        network->Tick(0);
        return heard.loaded;
    };
    const int filled = countFilled();
    // 0.3 of 1000 is 300. The bounds lie 60 to either side, about four standard deviations of such
    // a draw, so an even spread passes while a wrong share does not.
    EXPECT_GT(filled, 240);
    EXPECT_LT(filled, 360);
    EXPECT_EQ(countFilled(), filled);
}

TEST(LocalAdNetworkTest, ADisposedOrDroppedAdvertisementIsNeverAnswered) {
    // With a fill of 1 the loads would succeed, so silence can come from nothing but the disposal
    // or the drop.
    auto network = Network(1);
    Heard heard;
    auto disposed = network->CreateAd(LocalAd::Kind::Rewarded, "p");
    disposed->SetHandlers(heard.Handlers());
    disposed->Load();
    disposed->Dispose();
    {
        auto dropped = network->CreateAd(LocalAd::Kind::Rewarded, "p");
        dropped->SetHandlers(heard.Handlers());
        dropped->Load();
    }
    // 2 s is past the 1 s delay both loads were given.
    network->Tick(2);
    EXPECT_EQ(heard.loaded, 0);
    EXPECT_FALSE(disposed->IsLoaded());
    disposed->Load();
    // The two requests are the disposed one's first Load and the dropped one's; the Load after
    // Dispose adds none.
    EXPECT_EQ(network->loadsRequested(), 2) << "a disposed advertisement loads no more";
}

TEST(LocalAdNetworkTest, ShowingWhatIsNotLoadedFailsToShow) {
    engine::EngineHarness h;
    auto network = Network(1);
    std::vector<std::string> failed;
    auto ad = network->CreateAd(LocalAd::Kind::Rewarded, "p");
    LocalAdHandlers handlers;
    handlers.failedToShow = [&](const std::string& e) { failed.push_back(e); };
    ad->SetHandlers(handlers);
    ad->Show();
    EXPECT_EQ(failed, std::vector<std::string>{"The advertisement is not loaded."});
    // The failure is reported without putting a panel on the screen first.
    EXPECT_EQ(h.Find("LocalAdPanel"), nullptr);
}

// One setting, and a check of the field it should end up in. A function is used because the fields
// differ in type.
struct SettingsCase {
    const char* key;
    nlohmann::json value;
    std::function<bool(const LocalAdSettings&)> holds;
};

TEST(LocalAdSettingsTest, SettingsAreReadPerNetworkAndBroughtIntoRange) {
    const SettingsCase cases[] = {
        {"fill", 1.5, [](const auto& s) { return s.fill == 1; }},
        {"fill", -2, [](const auto& s) { return s.fill == 0; }},
        {"fill", 0.25, [](const auto& s) { return s.fill == 0.25; }},
        {"loadDelaySeconds", -1, [](const auto& s) { return s.loadDelaySeconds == 0; }},
        {"showSeconds", 12, [](const auto& s) { return s.showSeconds == 12; }},
        {"failureText", "Server Error", [](const auto& s) { return s.failureText == "Server Error"; }},
        {"headlessOutcome", "skip", [](const auto& s) { return s.headlessOutcome == LocalAdSettings::ScriptedOutcome::Skip; }},
        {"headlessOutcome", "fail", [](const auto& s) { return s.headlessOutcome == LocalAdSettings::ScriptedOutcome::Fail; }},
        {"headlessOutcome", "explode", [](const auto& s) { return s.headlessOutcome == LocalAdSettings::ScriptedOutcome::None; }},
    };
    for (const SettingsCase& c : cases) {
        // Settings are shared by the whole process, so without this the value of the case before
        // would still be in force.
        engine::Settings::Clear();
        // Set for unity alone, for example as ads.unity.fill, so the admob check below shows that
        // the groups do not mix. Values out of range are moved to the nearest bound, 1.5 to 1 and
        // -2 to 0, and an unknown outcome such as explode becomes None.
        engine::Settings::Set(std::string("ads.unity.") + c.key, c.value);
        EXPECT_TRUE(c.holds(LocalAdSettings::FromSettings("unity"))) << c.key << " = " << c.value;
        EXPECT_EQ(LocalAdSettings::FromSettings("admob").fill, 1) << "another network keeps its defaults";
    }
    // Leaves nothing behind for the tests that run next in this process.
    engine::Settings::Clear();
}

TEST(LocalAdSettingsTest, ThePackedSettingsHoldEveryNetwork) {
    engine::Settings::Clear();
    engine::Settings::LoadDefaults();
    for (const char* network : {"admob", "facebook", "unity"}) {
        const std::string group = std::string("ads.") + network + ".";
        // The fallbacks, -1 here and ? for the text, differ from the expected values, so a missing
        // key fails instead of passing by default.
        EXPECT_EQ(engine::Settings::GetNumber(group + "fill", -1), 1) << network;
        EXPECT_EQ(engine::Settings::GetNumber(group + "showSeconds", -1), 5) << network;
        EXPECT_EQ(engine::Settings::GetString(group + "failureText", "?"), "No fill") << network;
    }
    engine::Settings::Clear();
}

}  // namespace
}  // namespace huefall::test
