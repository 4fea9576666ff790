#include "level/WinStars.h"

#include "data/GameConstants.h"
#include "engine/render/Animator.h"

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

void WinStars::Update() {
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    const int earned = Earned();
    if (!animator || earned == 0) return;
    for (int i = 0; i < earned; ++i) {
        engine::GameObject* star = lit[static_cast<size_t>(i)].Get();
        if (!star || star->activeSelf()) continue;
        if (animator->clipTime() + 1e-4f < kFirstStarSeconds + kStarStepSeconds * static_cast<float>(i)) break;
        star->SetActive(true);
        if (auto* pop = star->GetComponent<engine::Animator>()) pop->SetTrigger(kLightTrigger);
    }
}

}  // namespace huefall
