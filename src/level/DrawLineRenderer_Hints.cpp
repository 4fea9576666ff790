#include "engine/render/Animator.h"
#include "level/Bucket.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/PrefabLoading.h"

namespace huefall {
namespace {
constexpr float kBlinkSeconds = 3.0f;

bool Holds(const DrawLineRenderer::HintMap& map, const engine::GameObject* object) {
    for (const auto& [hinted, type] : map) {
        if (hinted.Get() == object) return true;
    }
    return false;
}

void SetAnimators(const DrawLineRenderer::HintMap& map, bool enabled) {
    for (const auto& [hinted, type] : map) {
        engine::GameObject* object = hinted.Get();
        engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
        if (animator) animator->SetEnabled(enabled);
    }
}
}  // namespace

// Hints the first unfilled bucket that belongs to a hint group: its group blinks and the bucket
// asks to be filled. At most one bucket per call.
void DrawLineRenderer::HintShowing() {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (!screen) return;
    const PrefabLoading& hints = screen->resources;
    const HintMap* maps[] = {&hints.mainHintList, &hints.secondHintList, &hints.thirdHintList, &hints.fourthHintList};
    for (const auto& [bucketHandle, status] : screen->DialogBoxtobeShown) {
        Bucket* bucket = bucketHandle.Get();
        if (!bucket || status == GameConstants::BucketStatus::Filled) continue;
        for (const HintMap* map : maps) {
            if (!Holds(*map, &bucket->gameObject())) continue;
            StartCoroutine(BlinkObject(*map));
            bucket->StartCoroutine(bucket->ShowFillMeDialog());
            time = 0;
            return;
        }
    }
}

engine::Task DrawLineRenderer::BlinkObject(HintMap hintsTypes) {
    SetAnimators(hintsTypes, true);
    co_await engine::WaitForSeconds{kBlinkSeconds};
    SetAnimators(hintsTypes, false);
}

}  // namespace huefall
