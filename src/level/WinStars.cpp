/*
 * Lights the earned stars in turn. An update reads the star count from the current clip, adds the
 * frame's ticks to a running total unless a graphic outside the panel lies on top, and switches on
 * the stars whose time has come. The total is kept in ticks and never reset, so being covered
 * pauses the sequence instead of restarting it.
 */
#include "level/WinStars.h"

#include "data/GameConstants.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace huefall {

int WinStars::Earned() const {
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) return 0;
    const std::string& clip = animator->currentClipName();
    if (clip == GameConstants::WonThreeStar) return 3;
    if (clip == GameConstants::WonTwoStar) return 2;
    if (clip == GameConstants::WonOneStar) return 1;
    return 0;
}

int WinStars::Shown() const {
    int shown = 0;
    for (const auto& star : lit) shown += star && star->activeSelf();
    return shown;
}

bool WinStars::Covered() const {
    auto* events = gameObject().engine().GetSystem<engine::EventSystem>();
    const engine::Vector2 centre = engine::RectTransform::Of(gameObject()).WorldRect().center();
    const engine::Graphic* top = events ? events->RaycastTop(gameObject().engine(), engine::CanvasScaler::CanvasToScreen(centre)) : nullptr;
    if (!top) return false;
    // Covered unless what is on top belongs to the panel the stars are on.
    const engine::GameObject* panel = gameObject().parent();
    // Climbs from the hit graphic to the root. Meeting the panel on the way means the hit is the
    // panel itself or something inside it, which does not count as cover.
    for (const engine::GameObject* o = &top->gameObject(); o; o = o->parent()) {
        if (o == panel) return false;
    }
    return true;
}

void WinStars::Update() {
    const int earned = Earned();
    if (earned == 0) return;
    if (!Covered()) seenTicks_ += gameObject().engine().clock().deltaTicks;
    const float seen = engine::Clock::TicksToSeconds(seenTicks_);
    for (int i = 0; i < earned; ++i) {
        engine::GameObject* star = lit[static_cast<size_t>(i)].Get();
        if (!star || star->activeSelf()) continue;
        // Stars 0, 1 and 2 are due at 0.3, 0.7 and 1.1 seconds, and the small margin absorbs float
        // rounding. Later stars are due later still, so the loop can stop here; after a long frame
        // several may light in one update.
        if (seen + 1e-4f < kFirstStarSeconds + kStarStepSeconds * static_cast<float>(i)) break;
        star->SetActive(true);
        if (auto* pop = star->GetComponent<engine::Animator>()) pop->SetTrigger(kLightTrigger);
    }
}

}  // namespace huefall
