// The level screen's advertisement rules: a video between levels, and one at the start of a
// level that has been started too often without a finished advertisement.
#include "ads/GameAdManager.h"
#include "data/GameConstants.h"
#include "data/SaturatingAdd.h"
#include "engine/Prefs.h"
#include "flow/GameManager.h"
#include "level/GamePlayScreenManager.h"
#include "level/LevelReports.h"

namespace huefall {

void GamePlayScreenManager::ShowAds() {
    GameManager* manager = GameManager::Instance();
    GameAdManager* ads = GameAdManager::Instance();
    if (!manager || !ads) return;
    const int32_t n = LevelActiveNumber + 1;
    if (n < manager->AdPlayingLevel) return;
    const int32_t interleave = manager->VideoAdInterLeaveValue;
    if (interleave == -1 || (interleave != 0 && n % interleave == 0)) ads->ShowVideoAd();
}

void GamePlayScreenManager::ShowAdForLevelStart() {
    const std::string key = LevelKey(GameConstants::StartedLevel);
    const int started = engine::Prefs::GetInt(key, 0);
    // Counted before the request, so that an advertisement finishing at once still clears it.
    engine::Prefs::SetInt(key, SaturatingAdd(started, 1));
    GameManager* manager = GameManager::Instance();
    if (!manager || started < manager->RetryAdCounterValue) return;
    LevelReports::PanelButtonClickedShown("user_too_many_levelstart");
    StopAdListener();
    engine::Handle<GamePlayScreenManager> self(this);
    adListener_ = manager->AdCalling.AddListener([self](GameEnums::AdsStatus status) {
        if (GamePlayScreenManager* screen = self.Get()) screen->ShownLevelAdsStatus(status);
    });
    if (GameAdManager* ads = GameAdManager::Instance()) ads->ShowVideoAd();
}

// The first outcome is the answer; a finished advertisement clears the start count.
void GamePlayScreenManager::ShownLevelAdsStatus(GameEnums::AdsStatus status) {
    if (status == GameEnums::AdsStatus::Finished) engine::Prefs::SetInt(LevelKey(GameConstants::StartedLevel), 0);
    StopAdListener();
}

void GamePlayScreenManager::StopAdListener() {
    if (adListener_ == 0) return;
    if (GameManager* manager = GameManager::Instance()) manager->AdCalling.RemoveListener(adListener_);
    adListener_ = 0;
}

}  // namespace huefall
