// What the main screen reports, read back from the analytics file of the player's data dir:
// its start, every button it reports, and the offline-reward offer.
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "MainScreenFixture.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "mainscreen/OfflineRewardClock.h"
#include "platform/AnalyticsEventStore.h"
#include "support/AnalyticsTable.h"

namespace huefall::test {
namespace {
using namespace std::chrono_literals;
using ::testing::IsSupersetOf;

// One row as "service name parameters".
std::vector<std::string> Rows(MainScreenHarness& game) {
    // Both services are flushed, with up to five seconds each, before the file is read, so that
    // events still waiting to be written are not missing from the rows.
    FirebaseCustomAnalytics::Instance()->Service()->Flush(5s);
    AnalyticsManager::Instance()->gameObject().GetComponent<AnalyticTracker>()->Service()->Flush(5s);
    std::vector<std::string> rows;
    for (const AnalyticsRow& row : ReadAnalyticsTable(game.dir / AnalyticsEventStore::kFileName)) {
        // Empty parameters and "{}" are dropped, so a plain event reads "app MainScreenLaunch",
        // while one with parameters has its JSON after the name.
        rows.push_back(row.service + " " + row.name + (row.parameters == "{}" || row.parameters.empty() ? "" : " " + row.parameters));
    }
    return rows;
}

// Takes the two rows apart because the services word the same press differently: the app has the
// button in the event's name, the engine in its parameters.
std::vector<std::string> BothServices(const std::string& appName, const std::string& engineRow) {
    return {"app " + appName, "engine " + engineRow};
}

TEST(MainScreenReportsTest, TheStartAndEveryReportedButtonReachBothServices) {
    MainScreenHarness game;
    game.Open();
    struct Press {
        const char* path;
        const char* button;
    };
    // The order counts: the language button lies inside the settings panel, so the settings button
    // is pressed just before it.
    const Press presses[] = {
        {"Canvas/MapButton", "Episode_Button"},          {"Canvas/ThemesButton", "Theme_Button"},
        {"Canvas/TopBar/ProfileButton", "Profile_Button"}, {"Canvas/TopBar/ShopButton", "Shop_Button"},
        {"Canvas/ShieldButton", "Shield_Button"},        {"Canvas/TopBar/CoinPanel", "Coins_Button"},
        {"Canvas/TopBar/SettingsButton", "Settings_Button"}, {"Canvas/SettingsPanel/Card/LanguageButton", "Language_Button"},
    };
    // These rows come from opening the screen, before a button is pressed.
    std::vector<std::string> expected = {"app MainScreenLaunch", "engine MainScreenLaunch", "app mainadengine_bannerAd_requested",
                                         "engine mainadengine_bannerAd_requested"};
    for (const Press& press : presses) {
        game.h->PressButton(press.path);
        // For the shop this expects "app mainScreen_buttons_Shop_Button" and an engine row named
        // "mainScreen_buttons_" whose all_buttons parameter is "Shop_Button".
        for (std::string row : BothServices(std::string("mainScreen_buttons_") + press.button,
                                            std::string("mainScreen_buttons_ {\"all_buttons\":\"") + press.button + "\"}")) {
            expected.push_back(std::move(row));
        }
    }
    // Order and additional rows do not matter, so new events can be added without breaking this
    // test; a missing or reworded one fails it.
    EXPECT_THAT(Rows(game), IsSupersetOf(expected));
}

TEST(MainScreenReportsTest, TheOfflineRewardOfferAndItsAdvertisementButtonAreReported) {
    MainScreenHarness game;
    // Stands for a collection three hours ago, stored as one hour before now. It is written before
    // Open(), since the offer is made when the screen starts.
    engine::Prefs::SetString(GameConstants::TolkOfflineReward, OfflineRewardClock::Format(MainScreenHarness::Now() - 3h + 120min));
    game.Open();
    ASSERT_TRUE(game.Showing(game.Screen().parts.offlineEarningsPanel));
    // No advertisement provider is set by this test, and the press is expected to be reported all
    // the same.
    game.h->PressButton("Canvas/OfflineEarningsPanel/Card/Triple");
    EXPECT_THAT(Rows(game), IsSupersetOf({"app user_offlineEarning_panel", "engine user_offlineEarning_panel",
                                          "app user_clickedBtn_extraCoin", "engine user_clickedBtn_extraCoin"}));
}

}  // namespace
}  // namespace huefall::test
