/*
 * Describes a one-shot burst of sparks as a template whose setup function configures the particle
 * component and then schedules the removal of its own object.
 */
#include "scenes/EffectTemplate.h"

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/render/ParticleEffect.h"

namespace huefall {
namespace {
constexpr float kBurstSeconds = 1.2f;
}  // namespace

engine::Template BucketFilledEffectTemplate() {
    return engine::Template("BucketFilledEffect", [](engine::GameObject& root) {
        auto* burst = root.AddComponent<engine::ParticleEffect>();
        burst->duration = kBurstSeconds;
        burst->burstCount = 24;
        burst->startSize = 0.2f;  // sparks big enough to be seen against the bucket
        burst->startSpeed = 2.5f;
        burst->sprite = "spark";
        burst->color = engine::Color(1, 0.85f, 0.2f);
        burst->sortingOrder = 7;
        burst->playOnStart = true;
        // The burst's length and this delay share kBurstSeconds, so the object is not removed
        // while its burst is still running.
        engine::Destroy(&root, kBurstSeconds);
    });
}

}  // namespace huefall
