#include "scenes/BucketTemplates.h"

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "level/Bucket.h"
#include "level/PlayFeel.h"
#include "level/kinds/KindRegistry.h"
#include "scenes/Palette.h"

namespace huefall {
namespace {
using Colour = GameEnums::SpriteColorType;
using engine::GameObject;
using engine::Vector2;
namespace F = PlayFeel;

constexpr float kHalfWidth = F::kBucketInnerWidth / 2 + F::kBucketWallThickness;
constexpr float kHalfHeight = F::kBucketHeight / 2;
constexpr Vector2 kBubbleSize{1.4f, 0.6f};
constexpr float kBubbleSlide = 0.45f;
constexpr float kBubbleOpenSeconds = 0.3f;
// The bucket's picture and its filled glow lie under the balls (order 2): the glow lights the
// bucket and leaves the colours of the balls in it as they are.
constexpr int kPictureOrder = 1;
constexpr int kGlowOrder = kPictureOrder;

void AddFilledEffect(GameObject& root, const std::string& theme) {
    GameObject* holder = engine::CreateGameObject("Filled", &root);
    GameObject* effect = engine::CreateGameObject("FilledEffect", holder);
    auto* glow = effect->AddComponent<engine::SpriteRenderer>();
    glow->sprite = "bucket_" + theme + "_filled";
    glow->size = {2 * kHalfWidth, F::kBucketHeight};
    glow->sortingOrder = kGlowOrder;
    glow->SetEnabled(false);
    auto* pulse = effect->AddComponent<engine::Animator>();
    pulse->AddClip(engine::AnimatorCondition::IntEquals("Filled", 0), engine::AnimationClip::Pulse("FilledPulse", 1.1f, 0.8f));
    pulse->SetEnabled(false);
}

void AddCounter(GameObject& root) {
    GameObject* counter = engine::CreateGameObject("Counter", &root);
    // kHalfHeight is the bucket's top edge, so the lift is the distance above the rim, whatever
    // the bucket's height.
    counter->transform().localPosition = {0, kHalfHeight + F::kBucketCounterLift, 0};
    auto* text = counter->AddComponent<engine::TextMesh>();
    text->fontSize = 3;
    text->color = engine::Color{0.2f, 0.22f, 0.28f, 1.0f};  // dark on the light play area
}

void AddFillMeBubble(GameObject& root) {
    GameObject* bubble = engine::CreateGameObject("FillMe", &root);
    bubble->transform().localPosition = {0, kHalfHeight + F::kBucketBubbleLift, 0};
    auto* picture = bubble->AddComponent<engine::SpriteRenderer>();
    picture->sprite = "fillme_bubble";
    picture->size = kBubbleSize;
    picture->sortingOrder = 5;
    // 1 is given to buckets from the middle rightwards, 2 to buckets on the left: each opens
    // towards the middle, far enough to stay inside the play area even on a large bucket.
    auto* animator = bubble->AddComponent<engine::Animator>();
    animator->AddClip(engine::AnimatorCondition::IntEquals(GameConstants::FilMeAnimation, 1),
                      engine::AnimationClip::Slide("OpenLeft", {0, 0}, {-kBubbleSlide, 0}, kBubbleOpenSeconds));
    animator->AddClip(engine::AnimatorCondition::IntEquals(GameConstants::FilMeAnimation, 2),
                      engine::AnimationClip::Slide("OpenRight", {0, 0}, {kBubbleSlide, 0}, kBubbleOpenSeconds));
    GameObject* text = engine::CreateGameObject("Text", bubble);
    auto* words = text->AddComponent<engine::TextMesh>();
    words->fontSize = 2;
    words->color = engine::Color::black();
    // One more than the bubble's 5, so the words are not hidden by their own background. The other
    // orders in use are 1 for the bucket, 2 for balls and 3 for the glow.
    words->sortingOrder = 6;
    bubble->SetActive(false);
}

// Two side walls and a floor around the inside of the bucket, and the trigger over all of it.
void AddWalls(GameObject& root) {
    // The walls need an object of their own because the root already carries a different tag.
    GameObject* walls = engine::CreateGameObject("Walls", &root);
    walls->tag = GameConstants::BucketTag;
    // The second value is bounciness: the walls have none of their own.
    const engine::PhysicsMaterial2D material{F::kBucketFriction, 0};
    auto wall = [&](Vector2 offset, Vector2 size) {
        auto* box = walls->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset(offset);
        box->SetSharedMaterial(material);
    };
    const float t = F::kBucketWallThickness;
    // A box is placed by its centre, so moving it in by half a wall puts its outer face on the
    // bucket's edge. With a half width of 1.1 and walls of 0.1, the left box is centred at -1.05
    // and spans -1.1 to -1, leaving the full inner width free.
    wall({-(kHalfWidth - t / 2), 0}, {t, F::kBucketHeight});
    wall({kHalfWidth - t / 2, 0}, {t, F::kBucketHeight});
    // The floor runs the full outer width and overlaps the feet of both walls, which leaves no gap
    // at the corners.
    wall({0, -(kHalfHeight - t / 2)}, {2 * kHalfWidth, t});
    // The whole bucket, its open inside too, is what a drawn line runs into and what the colour
    // changer's tap finds.
    auto* whole = walls->AddComponent<engine::BoxCollider2D>();
    whole->SetSize({2 * kHalfWidth, F::kBucketHeight});
    // It must be a trigger: a solid box of this size would close the opening and keep balls out.
    whole->SetIsTrigger(true);
}
}  // namespace

engine::Template BucketTemplate(GameEnums::ThemeType theme, Colour colour) {
    const std::string themeWord = ThemeWord(theme);
    const std::string name = "Bucket_" + themeWord + "_" + HueOf(colour).word;
    return engine::Template(name, [themeWord, colour](GameObject& root) {
        const Hue& hue = HueOf(colour);
        root.tag = GameConstants::HiddenBucketTag;
        // Made before the filled effect, which is drawn at the same order after it.
        auto* picture = root.AddComponent<engine::SpriteRenderer>();
        picture->sprite = "bucket_" + themeWord + "_" + hue.word;
        picture->color = hue.color;
        picture->color.a = F::kBucketPictureAlpha;  // balls of its own colour stay visible inside
        picture->size = {2 * kHalfWidth, F::kBucketHeight};
        picture->sortingOrder = kPictureOrder;
        AddFilledEffect(root, themeWord);
        AddCounter(root);
        AddFillMeBubble(root);
        AddWalls(root);
        // The inside from the floor to a ball's radius under the rim: a ball counts once its
        // centre is in, not while its edge brushes the rim.
        auto* inside = root.AddComponent<engine::BoxCollider2D>();
        inside->SetIsTrigger(true);
        inside->SetSize({F::kBucketInnerWidth, F::kBucketHeight - F::kBucketWallThickness - F::kBucketCountDepth});
        inside->SetOffset({0, (F::kBucketWallThickness - F::kBucketCountDepth) / 2});
        auto* bucket = root.AddComponent<Bucket>();
        bucket->filterObjectName = hue.tag;
        bucket->remainingVantor = root.GetChild(1)->GetComponent<engine::TextMesh>();
    });
}

std::vector<engine::Template> BucketTemplates(GameEnums::ThemeType theme) {
    std::vector<engine::Template> list;
    for (Colour c : KindRegistry::Game().ListColours(KindFamily::Bucket)) {
        list.push_back(BucketTemplate(theme, c));
    }
    return list;
}

}  // namespace huefall
