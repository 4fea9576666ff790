// The opening panel's shield and time-capsule toggles, and what a taken shield does in play.
#include "data/Booster.h"
#include "data/GameConstants.h"
#include "level/GamePlayScreenManager.h"
#include "level/PlayFeel.h"

namespace huefall {
namespace {
constexpr int kShieldMarker = 9;  // on the top bar

// A tick that is not there reads as off.
bool IsOn(const engine::GameObject* tick) { return tick && tick->activeSelf(); }
void Switch(engine::GameObject* tick, bool on) {
    if (tick) tick->SetActive(on);
}
}  // namespace

// The tick's active state is the only record that a shield is taken. Shield and SpendShield change
// it, and hiding it by other means would undo the shield.
bool GamePlayScreenManager::IsShieldTaken() const { return IsOn(Child(shieldPanel, {0, 0, 1, 0})); }

void GamePlayScreenManager::UpdateShieldCount() {
    if (currentLevelData && currentLevelData->Boosters) {
        SetUiText(Child(shieldPanel, {0, 0, 0}), std::to_string(currentLevelData->Boosters->Shields));
    }
}

// A toggle that moves one shield between the count and the tick. With 2 shields the first press
// leaves 1 and ticks it, the second returns to 2 and unticks it. With 0 shields and no tick, the
// count stays as it is.
void GamePlayScreenManager::Shield() {
    PlaySound(GameConstants::ButtonSound, 3);
    if (!currentLevelData || !currentLevelData->Boosters) return;
    int32_t& shields = currentLevelData->Boosters->Shields;
    engine::GameObject* tick = Child(shieldPanel, {0, 0, 1, 0});
    if (!IsOn(tick) && shields > 0) {
        --shields;
        Switch(tick, true);
    } else if (IsOn(tick)) {
        ++shields;
        Switch(tick, false);
    }
    // Read back from the tick after the change, so the top bar agrees with it whichever branch
    // ran.
    Switch(Child(topMenuIconBar, {kShieldMarker}), IsOn(tick));
    UpdateShieldCount();
}

void GamePlayScreenManager::TimeCapsule() {
    PlaySound(GameConstants::ButtonSound, 3);
    if (!currentLevelData || !currentLevelData->Boosters) return;
    int32_t& capsules = currentLevelData->Boosters->TimeCapsules;
    engine::GameObject* tick = Child(shieldPanel, {0, 1, 1, 0});
    if (!IsOn(tick) && capsules > 0) {
        timeRemaining += PlayFeel::kTimeCapsuleSeconds;
        --capsules;
        Switch(tick, true);
    } else if (IsOn(tick)) {
        // Takes back exactly what ticking added, so pressing twice leaves time and count where
        // they were.
        timeRemaining -= PlayFeel::kTimeCapsuleSeconds;
        ++capsules;
        Switch(tick, false);
    }
    SetUiText(Child(shieldPanel, {0, 1, 0}), std::to_string(capsules));
    DisplayTime(timeRemaining);
}

// The shield is spent: its tick goes off (the count was taken when it was ticked).
bool GamePlayScreenManager::SpendShield() {
    if (!IsShieldTaken()) return false;
    Switch(Child(shieldPanel, {0, 0, 1, 0}), false);
    Switch(Child(topMenuIconBar, {kShieldMarker}), false);
    // Sets the time instead of adding to it, as CountDown calls this only once the time has run
    // out. Returning true then makes it skip the loss.
    timeRemaining = PlayFeel::kShieldSavedSeconds;
    DisplayTime(timeRemaining);
    return true;
}

}  // namespace huefall
