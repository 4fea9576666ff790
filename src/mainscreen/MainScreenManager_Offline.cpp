// The offline reward: the offer at each start, collecting it, and tripling it with an advertisement.
#include "ads/GameAdManager.h"
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "mainscreen/MainScreenManager.h"
#include "mainscreen/MainScreenReports.h"
#include "mainscreen/OfflineRewardClock.h"

namespace huefall {
namespace {
using Clock = OfflineRewardClock;

// Starts the next waiting time, counted from now and not from when the last reward fell due. The
// time is kept as text, so Format must write what Parse can read back in CheckOfflineEarnings.
void StoreNextRewardTime() {
    engine::Prefs::SetString(GameConstants::TolkOfflineReward,
                             Clock::Format(Clock::Now() + std::chrono::minutes(Clock::kMinutesToNextReward)));
    engine::Prefs::Save();
}
}  // namespace

// Makes the offer without paying it. The stored time is left alone here, so an offer that is not
// collected can come up again at the next check. No stored time, an unreadable one or no reward
// yet means no panel.
void MainScreenManager::CheckOfflineEarnings() {
    if (!engine::Prefs::HasKey(GameConstants::TolkOfflineReward)) return;
    const auto stored = Clock::Parse(engine::Prefs::GetString(GameConstants::TolkOfflineReward));
    if (!stored) return;
    const auto reward = Clock::RewardAt(*stored, Clock::Now());
    if (!reward) return;
    MainScreenReports::ClickedShown("user_offlineEarning_panel");
    // Kept for later: both ways of collecting pay from this amount.
    goldCoinToBeGiven = *reward;
    if (engine::Text* label = offlineEarningGoldText.Get()) label->text = std::to_string(goldCoinToBeGiven);
    if (engine::GameObject* panel = parts.offlineEarningsPanel.Get()) panel->SetActive(true);
}

// The one place that pays, used by the plain button and by the advertisement's result. The waiting
// time starts again with each payment, and the labels are refreshed after the gold is added
// because they read the player's record.
void MainScreenManager::PayOfflineReward(int coins) {
    StoreNextRewardTime();
    GameManager* manager = GameManager::Instance();
    if (manager && manager->UserDataModelInstance) manager->UserDataModelInstance->GoldCoins += coins;
    SetShopGoldLabels();
    if (engine::GameObject* panel = parts.offlineEarningsPanel.Get()) panel->SetActive(false);
}

void MainScreenManager::OfflineButtonclick() { PayOfflineReward(goldCoinToBeGiven); }

// The result may come long after, or never; the listener goes with the screen, so a result
// that arrives once the screen is gone changes nothing and the reward stays on offer.
void MainScreenManager::ShowAdForTripleGold() {
    MainScreenReports::ClickedShown("user_clickedBtn_extraCoin");
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // Drops the listener of an earlier tap, or one result would be paid twice.
    StopListeningForAds();
    engine::Handle<MainScreenManager> self(this);
    // The listener is added before the advertisement is asked for, so that even an immediate
    // result is heard.
    adListener_ = manager->AdCalling.AddListener([self](AdsStatus status) {
        if (MainScreenManager* screen = self.Get()) screen->ShownAdsStatus(status);
    });
    if (GameAdManager* ads = GameAdManager::Instance()) ads->ShowRewardAd();
}

void MainScreenManager::ShownAdsStatus(AdsStatus adsStatus) {
    // A finished advertisement turns 50 coins into 150; any other status still pays the plain 50.
    PayOfflineReward(adsStatus == AdsStatus::Finished ? 3 * goldCoinToBeGiven : goldCoinToBeGiven);
    // One result, one payment: a later result finds no listener.
    StopListeningForAds();
}

// Calling this with no listener does nothing, so callers need not check first. The stored listener
// is cleared even when the manager is already gone.
void MainScreenManager::StopListeningForAds() {
    if (!adListener_) return;
    if (GameManager* manager = GameManager::Instance()) manager->AdCalling.RemoveListener(*adListener_);
    adListener_.reset();
}

}  // namespace huefall
