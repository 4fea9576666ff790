// The level screen's side of a pending tutorial step: the guide prepared at set-up, and the
// start sequence's branch that waits for the tap on the guide.
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/UIManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
// Episode 0 has two special lessons: drawing on its first level and one on its level index 24.
constexpr int32_t kDrawingLessonLevel = 0;
constexpr int32_t kSpecialLessonLevel = 24;

// The guide's object is reached through its animator, so a missing guide and a guide without an
// animator both give null, and callers handle the two alike.
engine::GameObject* GuideObject(const UIManager* guide) {
    engine::Animator* animator = guide ? guide->animator.Get() : nullptr;
    return animator ? &animator->gameObject() : nullptr;
}

// Child index, counted from 0: a guide needs at least five children to have the sign, and with
// fewer ShowTapHint does nothing.
constexpr int kTapHintChild = 4;

// The sign on the guide that asks for the tap the level waits for.
void ShowTapHint(engine::GameObject* guide, bool shown) {
    if (guide && guide->childCount() > kTapHintChild) guide->GetChild(kTapHintChild)->SetActive(shown);
}

// Passing false leaves the button's interactable flag as it was instead of clearing it. Only
// DisableInstruction turns the flag off.
void EnableGuideButton(engine::GameObject* guide, bool interactable) {
    if (auto* button = guide ? guide->GetComponent<engine::Button>() : nullptr) {
        button->SetEnabled(true);
        if (interactable) button->interactable = true;
    }
}
}  // namespace

// Looked up afresh on each call through the DrawLineRenderer beside this component. The result is
// null when that component or its helper is absent, so callers check it.
UIManager* GamePlayScreenManager::Guide() const {
    DrawLineRenderer* drawing = gameObject().GetComponent<DrawLineRenderer>();
    return drawing ? drawing->userHelperText.get() : nullptr;
}

void GamePlayScreenManager::PrepareTutorialGuide() {
    // Without a pending instruction the guide is left exactly as it was.
    if (currentLevelData->InstructionMode != GameEnums::CheckStatus::Enable) return;
    GameManager* manager = GameManager::Instance();
    UIManager* guide = Guide();
    engine::GameObject* guideObject = GuideObject(guide);
    if (!manager || !guideObject) return;
    auto* image = guideObject->GetComponent<engine::Image>();
    const bool firstEpisode = manager->EpisodeActiveNumber == 0;
    // The drawing lesson gets its picture and text here but no animation, which starts only when
    // DisableInstruction handles the tap.
    if (firstEpisode && manager->LevelActiveNumber == kDrawingLessonLevel) {
        EnableGuideButton(guideObject, false);
        engine::GameObject* slot = guideObject->childCount() > 3 && guideObject->GetChild(3)->childCount() > 1
                                       ? guideObject->GetChild(3)->GetChild(1)
                                       : nullptr;
        if (auto* picture = slot ? slot->GetComponent<engine::Image>() : nullptr) picture->sprite = objectSprite.at(0);
        if (engine::Text* text = guide->instructionText.Get()) {
            text->font = manager->LoadedFontAsset;
            // A key with no translation leaves the text blank instead of failing.
            text->text = LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::FirstDrawLineText).value_or("");
        }
    } else if (!(firstEpisode && manager->LevelActiveNumber == kSpecialLessonLevel)) {
        if (image) image->color = engine::Color(1, 1, 1, 0);
    } else {
        EnableGuideButton(guideObject, true);
        if (image) {
            if (const std::string* background = resources.BackgroundOfTheme()) image->sprite = *background;
            image->color = engine::Color::white();
        }
        // This lesson's animation starts at set-up, because BeginTutorialStep returns for this
        // level before it reaches the guide.
        StartCoroutine(guide->PlayInstructionAnimation(currentLevelData->InstructionType));
    }
}

// A pending step holds the countdown and the balls back until the player taps the guide.
void GamePlayScreenManager::BeginTutorialStep() {
    const bool firstEpisode = episodeActiveNumber == 0;
    // The special lesson does not wait for the tap: the countdown flag is set and balls spawn at
    // once, even if no guide is found.
    if (firstEpisode && LevelActiveNumber == kSpecialLessonLevel) {
        isTimerRunning = true;
        StartSpawningBall();
        return;
    }
    UIManager* guide = Guide();
    engine::GameObject* guideObject = GuideObject(guide);
    if (!guideObject) return;
    ShowTapHint(guideObject, true);
    // The drawing lesson shows its guide without an animation and without making the button
    // interactable here. Other levels go on to do both.
    if (firstEpisode && LevelActiveNumber == kDrawingLessonLevel) {
        guideObject->SetActive(true);
        return;
    }
    EnableGuideButton(guideObject, true);
    guideObject->SetActive(true);
    StartCoroutine(guide->PlayInstructionAnimation(currentLevelData->InstructionType));
}

// The tap on the guide starts what the pending step held back.
void GamePlayScreenManager::DisableInstruction() {
    UIManager* guide = Guide();
    engine::GameObject* guideObject = GuideObject(guide);
    DrawLineRenderer* drawing = gameObject().GetComponent<DrawLineRenderer>();
    const bool firstEpisode = episodeActiveNumber == 0;
    ShowTapHint(guideObject, false);
    if (firstEpisode && LevelActiveNumber == kSpecialLessonLevel) {
        StartSpawningBall();
        if (drawing) drawing->HintShowing();
        if (guideObject) guideObject->SetActive(false);
        return;
    }
    if (firstEpisode && LevelActiveNumber == kDrawingLessonLevel) {
        // The running timer marks the step as already started, so a second tap returns here and
        // neither spawns balls again nor restarts the animation.
        if (isTimerRunning) return;
        if (drawing) {
            drawing->SetEnabled(false);
            drawing->HintShowing();
        }
        StartSpawningBall();
        // The guide stays on screen in this lesson because its animation plays next, so the button
        // is made unresponsive instead of the object being hidden.
        if (auto* button = guideObject ? guideObject->GetComponent<engine::Button>() : nullptr) button->interactable = false;
        isTimerRunning = true;
        if (guide) StartCoroutine(guide->PlayInstructionAnimation(currentLevelData->InstructionType));
        return;
    }
    // The check covers only the spawning and the hint. The guide is hidden either way, so a tap
    // during a running level still dismisses it.
    if (!isTimerRunning) {
        StartSpawningBall();
        if (drawing) drawing->HintShowing();
    }
    if (guideObject) guideObject->SetActive(false);
    isTimerRunning = true;
}

}  // namespace huefall
