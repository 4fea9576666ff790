// Using boosters in play: arming the tap-to-place boosters and placing them, the double target
// with its timed reset, and the guard against wrong-coloured balls.
#include "data/Booster.h"
#include "data/GameConstants.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ColorFilters.h"
#include "level/GamePlayScreenManager.h"
#include "level/MovingRigidBar.h"
#include "level/PlayFeel.h"

namespace huefall {
namespace {
constexpr int kBarCoaterButton = 4;
constexpr int kColourChangerButton = 5;
constexpr int kGlueButton = 6;
constexpr int kDoubleTargetButton = 7;
constexpr int kDisableNegativeButton = 8;
// A coated bar is drawn in this colour, so the player sees it no longer erases lines.
const engine::Color kCoatedBar(0.55f, 0.6f, 0.7f);

// Where the pointer presses the play area; nothing while it is up, so an armed booster waits
// for a tap rather than following a hovering mouse, nor while it presses a button or a panel.
std::optional<engine::Vector2> PressedWorldPoint() {
    if (engine::Input::touchCount() < 1 || engine::Input::IsPointerOverUI()) return std::nullopt;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector2 screen = engine::Input::GetTouch(0).position;
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}
}  // namespace

void GamePlayScreenManager::Arm(const char* booster, int32_t Booster::*count, int child) {
    PlaySound(GameConstants::ButtonSound, 3);
    // The button is not interactable at 0; a call from elsewhere arms nothing and leaves the
    // pause tap alone, since no placement would release it.
    if (!currentLevelData || !currentLevelData->Boosters || (*currentLevelData->Boosters).*count <= 0) return;
    Booster& counts = *currentLevelData->Boosters;
    IsResumePanelEnabled = true;
    boosterEnabled = true;
    selectedBooster = booster;
    --(counts.*count);
    ++boostersUsed_;
    RefreshBoosterButton(child, counts.*count);
}

void GamePlayScreenManager::GlueObject() {
    Arm(GameConstants::BoosterGlue, &Booster::Glue, kGlueButton);
    StartDelayInResumePanel();
}
void GamePlayScreenManager::ColourChanger() { Arm(GameConstants::BoosterColorChangers, &Booster::ColorChangers, kColourChangerButton); }
void GamePlayScreenManager::BarCoater() { Arm(GameConstants::BoosterBarCoaters, &Booster::BarCoaters, kBarCoaterButton); }

void GamePlayScreenManager::Disarm() {
    boosterEnabled = false;
    selectedBooster.reset();
}

void GamePlayScreenManager::PlaceBooster() {
    IsResumePanelEnabled = true;
    const std::optional<engine::Vector2> at = PressedWorldPoint();
    engine::Collider2D* collider = at ? engine::Physics2D::OverlapPoint(*at) : nullptr;
    if (!collider || !selectedBooster) return;
    engine::GameObject& hit = collider->gameObject();
    if (*selectedBooster == GameConstants::BoosterGlue) {
        if (!GlueFilterAt(*collider)) return;
    } else if (*selectedBooster == GameConstants::BoosterColorChangers) {
        if (hit.CompareTag(GameConstants::BucketTag)) ChangetheBucketColour(hit);
    } else if (*selectedBooster == GameConstants::BoosterBarCoaters) {
        if (hit.CompareTag(GameConstants::MovingRigidBarTag)) {
            if (auto* bar = hit.GetComponent<MovingRigidBar>()) {
                bar->IsLineRemovaleActive(true);
                if (auto* picture = hit.GetComponent<engine::SpriteRenderer>()) picture->color = kCoatedBar;
                Disarm();
            }
        }
    }
    StartDelayInResumePanel();
}

// Returns false when the collider is no filter at all: that frame ends without the delayed
// release. A filter that does not move (or was glued before) keeps the glue armed.
bool GamePlayScreenManager::GlueFilterAt(engine::Collider2D& collider) {
    engine::GameObject& hit = collider.gameObject();
    ColorFilters* filter = nullptr;
    if (hit.layer == GameConstants::FilterLayer) {
        filter = hit.GetComponent<ColorFilters>();
    } else if (hit.CompareTag(GameConstants::FilterTag)) {
        filter = hit.GetComponentInParent<ColorFilters>();
    } else {
        return false;
    }
    if (!filter || !filter->gameNonBoosters || !filter->gameNonBoosters->IsMovingEnable()) return true;
    for (const auto& glued : gluedFilters_) {
        if (glued.Get() == filter) return true;
    }
    filter->StopAllCoroutines();
    gluedFilters_.emplace_back(filter);
    Disarm();
    return true;
}

void GamePlayScreenManager::DoubleTargetPoint() {
    IsResumePanelEnabled = true;
    PlaySound(GameConstants::ButtonSound, 3);
    if (currentLevelData && currentLevelData->Boosters && currentLevelData->Boosters->DoubleTarget > 0) {
        ScoreMultiplier = PlayFeel::kDoubleTargetMultiplier;
        --currentLevelData->Boosters->DoubleTarget;
        ++boostersUsed_;
        ShowBoosterActive(kDoubleTargetButton, true);
        StartCoroutine(DisableRecentBooster(std::string(GameConstants::BoosterDoubleTarget), {}));
        UpdateFDoubleTarget();
    }
    StartDelayInResumePanel();
}

void GamePlayScreenManager::DisableNegativePoint() {
    IsResumePanelEnabled = true;
    PlaySound(GameConstants::ButtonSound, 3);
    if (currentLevelData && currentLevelData->Boosters && currentLevelData->Boosters->DisableNegativeBall > 0) {
        IsNegativeScoreEnabled = true;
        --currentLevelData->Boosters->DisableNegativeBall;
        ++boostersUsed_;
        ShowBoosterActive(kDisableNegativeButton, true);
        UpdateDisableNegativeBall();
    }
    StartDelayInResumePanel();
}

engine::Task GamePlayScreenManager::DisableRecentBooster(std::optional<std::string> boosterType,
                                                         engine::Handle<engine::GameObject> objectToEnabled) {
    if (!boosterType) co_return;
    const std::string type = *boosterType;
    if (type != GameConstants::BoosterBarCoaters && type != GameConstants::BoosterGlue &&
        type != GameConstants::BoosterDoubleTarget && type != GameConstants::BoosterDisableNBalls) {
        co_return;
    }
    co_await engine::WaitForSeconds{PlayFeel::kDoubleTargetSeconds};
    engine::GameObject* object = objectToEnabled.Get();
    if (type == GameConstants::BoosterBarCoaters) {
        if (auto* bar = object ? object->GetComponent<MovingRigidBar>() : nullptr) bar->IsLineRemovaleActive(false);
    } else if (type == GameConstants::BoosterGlue) {
        auto* filter = object ? object->GetComponentInParent<ColorFilters>() : nullptr;
        if (filter && filter->gameNonBoosters) filter->gameNonBoosters->SetIsMovingEnable(true);
    } else if (type == GameConstants::BoosterDoubleTarget) {
        ScoreMultiplier = 1;
        ShowBoosterActive(kDoubleTargetButton, false);
    } else {
        IsNegativeScoreEnabled = false;
        ShowBoosterActive(kDisableNegativeButton, false);
    }
}

}  // namespace huefall
