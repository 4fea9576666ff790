// The buckets' statuses and the colour changer's effect on a bucket.
#include "data/GameConstants.h"
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "flow/GameManager.h"
#include "level/Bucket.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/TemplateSample.h"
#include "level/UIManager.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {
namespace {
// A bucket's picture: the sprite renderer on the object tagged "Bucket" or above it.
engine::SpriteRenderer* PictureOf(engine::GameObject& tapped) { return tapped.GetComponentInParent<engine::SpriteRenderer>(); }

// Depth-first search that tests the object itself before its children, so a tagged root wins over
// a tagged descendant. Among siblings the earlier branch wins, and null means that no part carries
// the tag.
engine::GameObject* TaggedBucketPart(engine::GameObject& root) {
    if (root.tag == GameConstants::BucketTag) return &root;
    for (int i = 0; i < root.childCount(); ++i) {
        if (engine::GameObject* found = TaggedBucketPart(*root.GetChild(i))) return found;
    }
    return nullptr;
}
}  // namespace

// Buckets are matched by address through their handles. An unlisted bucket gives nullopt, which a
// caller can tell apart from any real status.
std::optional<GameEnums::BucketStatus> GamePlayScreenManager::StatusOf(const Bucket& bucket) const {
    for (const auto& [placed, status] : DialogBoxtobeShown) {
        if (placed.Get() == &bucket) return status;
    }
    return std::nullopt;
}

// A bucket missing from the list is ignored; no entry is added for it.
void GamePlayScreenManager::SetStatus(const Bucket& bucket, BucketStatus status) {
    for (auto& [placed, current] : DialogBoxtobeShown) {
        if (placed.Get() == &bucket) current = status;
    }
}

// The red tally grows by one per call whatever `counted` is; only the score uses that amount.
void GamePlayScreenManager::BallCounted(const Bucket& bucket, int32_t counted) {
    if (bucket.filterObjectName == GameConstants::RedTag) ++redBallsCollected_;
    GameManager* manager = GameManager::Instance();
    if (manager && manager->EpisodeActiveNumber == 0 && manager->LevelActiveNumber == 0) {
        // The first counted ball of the first level ends its drawing lesson.
        DrawLineRenderer* drawing = DrawLineRenderer::Instance();
        engine::Animator* guide = drawing && drawing->userHelperText ? drawing->userHelperText->animator.Get() : nullptr;
        if (guide) guide->gameObject().SetActive(false);
        if (currentLevelData) currentLevelData->InstructionMode = GameConstants::CheckStatus::Disable;
    }
    CurrentScore(CurrentScore() + counted);
}

// Call this once per bucket: the remaining count drops without a look at the bucket's present
// status, so a repeat would count it twice.
void GamePlayScreenManager::BucketFilled(const Bucket& bucket) {
    --BucketToBeFilled;
    constexpr float kEffectDrop = 0.5f;
    const engine::Vector3 at = bucket.transform().position() - engine::Vector3{0, kEffectDrop, 0};
    engine::Instantiate(particleEffects, at, particleEffects.eulerAngles);
    // Marked before HintShowing, so a status lookup made from there already sees this bucket as
    // filled.
    SetStatus(bucket, BucketStatus::Filled);
    if (DrawLineRenderer* drawing = DrawLineRenderer::Instance()) drawing->HintShowing();
}

// Re-skins the tapped bucket for the colour of one of the level's spawn records; its count and
// filled state stay as they are.
void GamePlayScreenManager::ChangetheBucketColour(engine::GameObject& bucketObject) {
    IsResumePanelEnabled = true;
    const std::vector<engine::Template>* list = resources.BucketListOfTheme();
    Bucket* bucket = bucketObject.GetComponentInParent<Bucket>();
    if (list && bucket && !spawneeBall.empty()) {
        // Exactly two spawn records give index 0 or 1 at random; one record, or three or more,
        // give the first.
        const size_t pick = spawneeBall.size() == 2 ? static_cast<size_t>(engine::Random::Range(0, 2)) : 0;
        const auto entry = KindRegistry::Game().EntryOf(KindFamily::Bucket, spawneeBall[pick]->SpawnBallColor());
        // The cast would turn a negative entry into a huge number, so this one comparison guards
        // both ends of the list.
        if (entry && static_cast<size_t>(*entry) < list->size()) {
            TemplateSample sample((*list)[static_cast<size_t>(*entry)]);
            const Bucket* model = sample.root().GetComponent<Bucket>();
            engine::GameObject* modelPart = TaggedBucketPart(sample.root());
            engine::SpriteRenderer* modelPicture = modelPart ? PictureOf(*modelPart) : nullptr;
            if (model) {
                if (engine::SpriteRenderer* picture = PictureOf(bucketObject); picture && modelPicture) {
                    picture->sprite = modelPicture->sprite;
                    picture->color = modelPicture->color;
                }
                // BallCounted compares this name with the red tag, so later balls are tallied
                // under the new colour.
                bucket->filterObjectName = model->filterObjectName;
                bucket->gameObject().tag = sample.root().tag;
                // Balls already inside take the new name as their tag too, to stay in step with
                // the bucket. Handles whose ball is gone are skipped.
                for (auto& ball : bucket->ballCollectedInBucket) {
                    if (engine::GameObject* collected = ball.Get()) collected->tag = model->filterObjectName;
                }
            }
        }
    }
    // Reached on every path: Arm took the booster off the count beforehand, so a tap that found no
    // matching skin also ends the placement.
    boosterEnabled = false;
    selectedBooster.reset();
}

}  // namespace huefall
