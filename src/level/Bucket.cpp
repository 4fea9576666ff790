#include "level/Bucket.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/Level.h"
#include "engine/Objects.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "flow/GameManager.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/UIManager.h"
#include "services/AudioManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
constexpr float kBubbleSeconds = 3.0f;
constexpr float kRemoveAfterSeconds = 2.0f;
constexpr float kEffectDrop = 0.5f;
constexpr int kCounterSortingOrder = 4;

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

engine::GameObject* Bucket::FillMeBubble() const { return gameObject().childCount() > 2 ? gameObject().GetChild(2) : nullptr; }

void Bucket::Awake() {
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
        text->text = LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::FillMe).value_or("");
    }
}

// A level that places more buckets than it counts can run out of buckets to fill before the
// reference bucket is full: that is a loss.
void Bucket::Update() {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (!screen || !screen->isTimerRunning || screen->BucketToBeFilled > 0) return;
    screen->LevelLoss(GameEnums::GameLoseReason::TargetNotReached);
    screen->isTimerRunning = false;
}

void Bucket::OnTriggerEnter2D(engine::Collider2D& other) { ObjectEntered(other.gameObject()); }

bool Bucket::HasCollected(const engine::GameObject& ball) const {
    return std::any_of(ballCollectedInBucket.begin(), ballCollectedInBucket.end(),
                       [&](const engine::Handle<engine::GameObject>& b) { return b.Get() == &ball; });
}

void Bucket::ObjectEntered(engine::GameObject& entering) {
    if (!gameObject().CompareTag(GameConstants::HiddenBucketTag)) return;
    // A counted ball jostled over the rim and back in is still this bucket's: it neither counts
    // again nor goes, or the bucket would show fewer balls than it counted.
    if (HasCollected(entering)) return;
    if (entering.CompareTag(filterObjectName) && targetBall >= 1) {
        CountBall(entering);
        return;
    }
    // Wrong colour or a full bucket: it goes. Drawn lines stay.
    if (entering.CompareTag(GameConstants::LineDrawTag)) return;
    // Under the negative-ball guard a wrong-coloured ball goes at once, before it can settle.
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    const bool guarded = screen && screen->IsNegativeScoreEnabled && !entering.CompareTag(filterObjectName);
    engine::Destroy(&entering, guarded ? 0.0f : kRemoveAfterSeconds);
}

void Bucket::CountBall(engine::GameObject& ball) {
    ballCollectedInBucket.emplace_back(&ball);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffects(GameConstants::BallSound, 0, true);
    GameManager* manager = GameManager::Instance();
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (manager && manager->EpisodeActiveNumber == 0 && manager->LevelActiveNumber == 0) {
        // The first counted ball of the first level ends its drawing lesson.
        DrawLineRenderer* drawing = DrawLineRenderer::Instance();
        engine::Animator* guide = drawing && drawing->userHelperText ? drawing->userHelperText->animator.Get() : nullptr;
        if (guide) guide->gameObject().SetActive(false);
        if (screen && screen->currentLevelData) screen->currentLevelData->InstructionMode = GameEnums::CheckStatus::Disable;
    }
    // Under the double target a ball counts twice, never past the bucket's target.
    const int32_t counted = std::clamp(screen ? screen->ScoreMultiplier : 1, 1, targetBall);
    reducedBall += counted;
    targetBall -= counted;
    if (screen) screen->CurrentScore(screen->CurrentScore() + counted);
    ShowRemaining();
    if (targetBall == 0) BecomeFilled();
}

void Bucket::BecomeFilled() {
    SwitchEffect(FilledEffect(), true);
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (screen) --screen->BucketToBeFilled;
    if (engine::TextMesh* counter = remainingVantor.Get()) counter->gameObject().SetActive(false);
    if (screen) {
        const engine::Vector3 at = transform().position() - engine::Vector3{0, kEffectDrop, 0};
        engine::Instantiate(screen->particleEffects, at, screen->particleEffects.eulerAngles);
        screen->SetStatus(*this, GameEnums::BucketStatus::Filled);
    }
    if (DrawLineRenderer* drawing = DrawLineRenderer::Instance()) drawing->HintShowing();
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
    if (animator) animator->SetInteger(GameConstants::FilMeAnimation, transform().position().x < -GameConstants::PointOneTwoFiveConstant ? 2 : 1);
    co_await engine::WaitForSeconds{kBubbleSeconds};
    bubble->SetActive(false);
    if (animator) animator->SetInteger(GameConstants::FilMeAnimation, 0);
}

}  // namespace huefall
