/*
 * Counts the balls that fall into a bucket and turns it filled when none are left to collect. An
 * object entering the trigger goes to ObjectEntered, which gathers the facts, lets BucketCount
 * judge them and then counts the object, leaves it or destroys it. Counting lowers targetBall,
 * tells the level screen and redraws the number; at zero the bucket lights its effect, hides its
 * counter and reports itself filled. Effect and bubble are found by child position, so the
 * template's child order matters.
 */
#include "level/Bucket.h"

#include <algorithm>
#include <cstdint>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "flow/GameManager.h"
#include "level/GamePlayScreenManager.h"
#include "level/PlayFeel.h"
#include "level/rules/BucketCount.h"
#include "services/AudioManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
constexpr float kBubbleSeconds = 3.0f;
constexpr float kRemoveAfterSeconds = 2.0f;
constexpr int kCounterSortingOrder = 4;

// Switches the components and not the object, so the effect stays active in the tree; a null
// effect or a missing component is passed over.
void SwitchEffect(engine::GameObject* effect, bool on) {
    if (!effect) return;
    if (auto* renderer = effect->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(on);
    if (auto* animator = effect->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}
}  // namespace

engine::GameObject* Bucket::FilledEffect() const {
    engine::GameObject& root = gameObject();
    if (root.childCount() < 1 || root.GetChild(0)->childCount() < 1) return nullptr;
    return root.GetChild(0)->GetChild(0);
}

// The bubble is the third child, so at least three must exist before index 2 is read.
engine::GameObject* Bucket::FillMeBubble() const { return gameObject().childCount() > 2 ? gameObject().GetChild(2) : nullptr; }

void Bucket::Awake() {
    // Each bucket overwrites this as it wakes, so Instance() gives the last one to do so.
    instance_ = this;
    SwitchEffect(FilledEffect(), false);
}

void Bucket::Start() {
    if (gameNonBoosters && gameNonBoosters->IsMovingEnable()) StartCoroutine(MoveObject());
    if (engine::TextMesh* counter = remainingVantor.Get()) counter->sortingOrder = kCounterSortingOrder;
    ShowRemaining();
    engine::GameObject* bubble = FillMeBubble();
    engine::GameObject* bubbleText = bubble && bubble->childCount() > 0 ? bubble->GetChild(0) : nullptr;
    if (auto* text = bubbleText ? bubbleText->GetComponent<engine::TextMesh>() : nullptr) {
        if (GameManager* manager = GameManager::Instance()) text->font = manager->LoadedFontAsset;
        // A missing translation leaves the bubble blank.
        text->text = LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::FillMe).value_or("");
    }
}

void Bucket::OnTriggerEnter2D(engine::Collider2D& other) { ObjectEntered(other.gameObject()); }

bool Bucket::HasCollected(const engine::GameObject& ball) const {
    return std::any_of(ballCollectedInBucket.begin(), ballCollectedInBucket.end(),
                       [&](const engine::Handle<engine::GameObject>& b) { return b.Get() == &ball; });
}

void Bucket::ObjectEntered(engine::GameObject& entering) {
    if (!gameObject().CompareTag(GameConstants::HiddenBucketTag)) return;
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    // filterObjectName is compared with the entering object's tag, not its name. HasCollected is
    // asked before the ball is stored, so it tells a first entry from a repeated one.
    const BucketCount::Arrival arrival{entering.CompareTag(filterObjectName), HasCollected(entering),
                                       entering.CompareTag(GameConstants::LineDrawTag),
                                       screen && screen->IsNegativeScoreEnabled};
    switch (BucketCount::Judge(arrival, targetBall)) {
        case BucketCount::Outcome::Count: CountBall(entering); break;
        case BucketCount::Outcome::Stay: break;
        case BucketCount::Outcome::RemoveSoon: engine::Destroy(&entering, kRemoveAfterSeconds); break;
        case BucketCount::Outcome::RemoveAtOnce: engine::Destroy(&entering, 0.0f); break;
    }
}

// Stores the ball first, so if it enters again it is known as collected. What targetBall loses
// reducedBall gains: with 10 left and a count of 2 they become 8 and 2. The screen hears of the
// count before it hears that the bucket is filled.
void Bucket::CountBall(engine::GameObject& ball) {
    ballCollectedInBucket.emplace_back(&ball);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffects(GameConstants::BallSound, 0, true);
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    const int32_t counted = BucketCount::Counted(screen ? screen->ScoreMultiplier : 1, targetBall);
    reducedBall += counted;
    targetBall -= counted;
    if (screen) screen->BallCounted(*this, counted);
    ShowRemaining();
    if (BucketCount::IsFilled(targetBall)) BecomeFilled();
}

void Bucket::BecomeFilled() {
    ReachUpToTheRim();
    SwitchEffect(FilledEffect(), true);
    if (engine::TextMesh* counter = remainingVantor.Get()) counter->gameObject().SetActive(false);
    if (GamePlayScreenManager* screen = GamePlayScreenManager::Instance()) screen->BucketFilled(*this);
}

// Open, the bucket counts a ball once its centre is below the rim. Filled, it only takes away
// what lands on it, and the balls heaped on its pile lie higher than that: its trigger reaches up
// to the rim, or the pile would grow out of it.
void Bucket::ReachUpToTheRim() {
    // Raises the top edge and keeps the bottom where it is, by growing the height by the depth and
    // moving the centre up by half of it. With a depth of 0.4, a box of height 2 centred at 0
    // spans -1 to 1 before and -1 to 1.4 after. Each call adds the depth again, so it must run
    // once per bucket.
    auto* inside = gameObject().GetComponent<engine::BoxCollider2D>();
    if (!inside || !inside->isTrigger()) return;
    const float depth = PlayFeel::kBucketCountDepth;
    inside->SetSize({inside->size().x, inside->size().y + depth});
    inside->SetOffset({inside->offset().x, inside->offset().y + depth / 2});
}

void Bucket::ShowRemaining() {
    if (engine::TextMesh* counter = remainingVantor.Get()) counter->text = std::to_string(targetBall);
}

// The bubble opens towards the middle of the screen.
engine::Task Bucket::ShowFillMeDialog() {
    engine::GameObject* bubble = FillMeBubble();
    if (!bubble) co_return;
    bubble->SetActive(true);
    auto* animator = bubble->GetComponent<engine::Animator>();
    // A bucket left of the threshold gets 2, and the rest get 1, including one at the exact
    // centre.
    if (animator) animator->SetInteger(GameConstants::FilMeAnimation, transform().position().x < -GameConstants::PointOneTwoFiveConstant ? 2 : 1);
    co_await engine::WaitForSeconds{kBubbleSeconds};
    bubble->SetActive(false);
    if (animator) animator->SetInteger(GameConstants::FilMeAnimation, 0);
}

}  // namespace huefall
