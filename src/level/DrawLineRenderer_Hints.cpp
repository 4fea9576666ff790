#include <utility>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Bucket.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/PrefabLoading.h"

namespace huefall {
namespace {
constexpr int kBlinkFlashes = 12;                // the hint's 3 s, in quarter seconds
constexpr float kFlashSeconds = 0.25f;
constexpr float kFlashAlpha = 0.3f;              // of the picture's own alpha, every other flash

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
bool DrawLineRenderer::HintShowing() {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (!screen) return false;
    const PrefabLoading& hints = screen->resources;
    const HintMap* maps[] = {&hints.mainHintList, &hints.secondHintList, &hints.thirdHintList, &hints.fourthHintList};
    for (const auto& [bucketHandle, status] : screen->DialogBoxtobeShown) {
        Bucket* bucket = bucketHandle.Get();
        if (!bucket || status == GameEnums::BucketStatus::Filled) continue;
        for (const HintMap* map : maps) {
            if (!Holds(*map, &bucket->gameObject())) continue;
            StartCoroutine(BlinkObject(*map));
            bucket->StartCoroutine(bucket->ShowFillMeDialog());
            time = 0;
            return true;
        }
    }
    return false;
}

namespace {
// The pictures of the hinted objects with their own alphas, to flash and to put back exactly.
struct HintPictures {
    std::vector<std::pair<engine::Handle<engine::SpriteRenderer>, float>> pictures;

    explicit HintPictures(const DrawLineRenderer::HintMap& map) {
        for (const auto& [hinted, type] : map) {
            engine::GameObject* object = hinted.Get();
            if (!object) continue;
            for (auto* picture : object->GetComponentsInChildren<engine::SpriteRenderer>()) pictures.emplace_back(picture, picture->color.a);
        }
    }
    void Show(bool dimmed) const {
        for (const auto& [handle, alpha] : pictures) {
            if (auto* picture = handle.Get()) picture->color.a = dimmed ? alpha * kFlashAlpha : alpha;
        }
    }
};
}  // namespace

// The group's animators run for the hint's time, and its pictures flash so the player sees it.
engine::Task DrawLineRenderer::BlinkObject(HintMap hintsTypes) {
    SetAnimators(hintsTypes, true);
    const HintPictures pictures(hintsTypes);
    for (int flash = 0; flash < kBlinkFlashes; ++flash) {
        pictures.Show(flash % 2 == 0);
        co_await engine::WaitForSeconds{kFlashSeconds};
    }
    pictures.Show(false);
    SetAnimators(hintsTypes, false);
}

}  // namespace huefall
