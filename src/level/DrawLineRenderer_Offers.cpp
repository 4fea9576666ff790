/*
 * Runs the offers that give the player more lines or undos in return for an advertisement. Opening
 * a panel raises the screen's IsResumePanelEnabled flag, and closing it starts the screen's own
 * delay coroutine. A request notes in currentWatchAdFor what the reward is for, registers a
 * listener and asks for the advertisement. The result arrives in ShownAdsStatus, which pays the
 * matching reward and then drops the listener.
 */
#include "ads/GameAdManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/GameConstants.h"
#include "data/Level.h"
#include "data/SaturatingAdd.h"
#include "engine/Prefs.h"
#include "flow/GameManager.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/rules/LineBudget.h"
#include "services/AudioManager.h"

namespace huefall {

using AdsStatus = GameEnums::AdsStatus;
using WatchAdFor = GameEnums::WatchAdFor;

namespace {
constexpr int32_t kUndoAdsBeforeBonus = 9;
constexpr int32_t kUndoBonus = 5;

void SetShown(const engine::Handle<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* p = panel.Get()) p->SetActive(shown);
}
}  // namespace

void DrawLineRenderer::PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffects(GameConstants::ButtonSound, 3, true);
}

void DrawLineRenderer::Report(const char* name) {
    if (FirebaseCustomAnalytics* app = FirebaseCustomAnalytics::Instance()) app->FirebaseEventClickedShown(name);
    if (AnalyticsManager* hub = AnalyticsManager::Instance()) hub->EventForPanelButtonClickedShown(name);
}

void DrawLineRenderer::StartDelayedRelease() {
    if (GamePlayScreenManager* screen = GamePlayScreenManager::Instance()) screen->StartDelayInResumePanel();
}

void DrawLineRenderer::BuyBrushpanel(bool isBrushOptionEnable) {
    PlayButtonSound();
    if (isBrushOptionEnable) {
        if (GamePlayScreenManager* screen = GamePlayScreenManager::Instance()) screen->IsResumePanelEnabled = true;
        Report("user_brush_panel");
        SetShown(brushPanel, true);
    } else {
        SetShown(brushPanel, false);
        StartDelayedRelease();
    }
}

void DrawLineRenderer::BuyUndoPanel(bool isUndoPanel) {
    if (isUndoPanel) {
        if (GamePlayScreenManager* screen = GamePlayScreenManager::Instance()) screen->IsResumePanelEnabled = true;
        Report("user_undo_panel");
        SetShown(undoPanel, true);
    } else {
        SetShown(undoPanel, false);
        StartDelayedRelease();
    }
}

void DrawLineRenderer::ShowAdForBrush() {
    // Set before the request, because ShownAdsStatus reads it to choose the reward and must find
    // it ready even if the result comes back at once.
    currentWatchAdFor = WatchAdFor::Brush;
    Report("user_clickedBtn_brush");
    RequestRewardAd();
}

void DrawLineRenderer::ShowAdForUndo() {
    currentWatchAdFor = WatchAdFor::Undo;
    Report("user_clickedBtn_undoLine");
    RequestRewardAd();
}

// One listener at a time: a second request before the first result must not pay twice.
void DrawLineRenderer::RequestRewardAd() {
    StopListeningForAds();
    if (GameManager* game = GameManager::Instance()) {
        // The listener captures a handle instead of this, so a result that arrives after the
        // component is gone finds null and pays nothing.
        engine::Handle<DrawLineRenderer> self(this);
        adListener_ = game->AdCalling.AddListener([self](AdsStatus status) {
            if (DrawLineRenderer* lines = self.Get()) lines->ShownAdsStatus(status);
        });
    }
    // Asked for only after the listener is in place, so that a result reported during this call is
    // not missed.
    if (GameAdManager* ads = GameAdManager::Instance()) ads->ShowRewardAd();
}

void DrawLineRenderer::StopListeningForAds() {
    GameManager* game = GameManager::Instance();
    // An id of 0 means no listener is registered. Resetting it afterwards lets the request, the
    // result and OnDestroy all call this without removing the same listener twice.
    if (game && adListener_ != 0) game->AdCalling.RemoveListener(adListener_);
    adListener_ = 0;
}

void DrawLineRenderer::ShownAdsStatus(AdsStatus adsStatus) {
    // A failed or unavailable advertisement pays just like a finished one. Any other status pays
    // nothing, yet it still ends the listening below.
    const bool pays = adsStatus == AdsStatus::Finished || adsStatus == AdsStatus::Failed ||
                      adsStatus == AdsStatus::AdNotAvailable;
    if (pays && currentWatchAdFor == WatchAdFor::Brush) RewardUserWithBrush();
    if (pays && currentWatchAdFor == WatchAdFor::Undo) RewardUserWithUndo();
    StopListeningForAds();
}

void DrawLineRenderer::RewardUserWithBrush() {
    // Goes through the setter so that the counter text and the more-lines button follow the new
    // budget.
    RestrictPlayer(restrictPlayer + LineBudget::kLinesPerAdvertisement);
    currentWatchAdFor = WatchAdFor::None;
    SetShown(brushPanel, false);
    StartDelayedRelease();
}

// Every advertisement adds one undo, except that each eleventh sets the count to the bonus.
void DrawLineRenderer::RewardUserWithUndo() {
    Level* level = CurrentLevel();
    const int watched = engine::Prefs::GetInt(GameConstants::PrefUndoTotalTime, 0);
    // The level's own booster record is the source when there is one; the count on this component
    // is used only without it.
    int32_t undo = level && level->Boosters ? level->Boosters->Undo : undoUsageCount;
    // A stored 9 still passes: one undo is added and 10 is stored. The next paid advertisement
    // finds 10, stores 0 and takes the bonus branch.
    if (watched <= kUndoAdsBeforeBonus) {
        undo = SaturatingAdd(undo, 1);
        engine::Prefs::SetInt(GameConstants::PrefUndoTotalTime, SaturatingAdd(watched, 1));
    } else {
        engine::Prefs::SetInt(GameConstants::PrefUndoTotalTime, 0);
        undo = kUndoBonus;
    }
    if (level && level->Boosters) level->Boosters->Undo = undo;
    UndoUsageCount(undo);
    // UndoUsageCount swaps the two buttons only when the undo lesson's level is at Disable. In the
    // other case this call is what brings the undo button back in place of the offer.
    if (undoUsageCount > 0) ShowUndoButtons(true);
    SetShown(undoPanel, false);
    StartDelayedRelease();
}

void DrawLineRenderer::OnDestroy() { StopListeningForAds(); }

}  // namespace huefall
