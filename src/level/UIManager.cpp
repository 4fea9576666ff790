#include "level/UIManager.h"

#include "data/Level.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
using T = GameConstants::InstructionType;
using K = ButtonAndPanelText;

constexpr float kStandardSeconds = 3.0f;

GamePlayScreenManager* LevelScreen() { return GamePlayScreenManager::Instance(); }

const SystemAlertMessage* UiTexts() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->SystemUiTextMessage.get() : nullptr;
}
}  // namespace

void UIManager::ShowPicture(int entry) {
    GamePlayScreenManager* screen = LevelScreen();
    engine::Animator* figure = animator.Get();
    if (!screen || !figure) return;
    // An entry beyond the list stops the step here: the guide stays as it was.
    const std::string& picture = screen->objectSprite.at(static_cast<size_t>(entry));
    engine::GameObject& guide = figure->gameObject();
    if (guide.childCount() <= 3 || guide.GetChild(3)->childCount() <= 1) return;
    if (auto* image = guide.GetChild(3)->GetChild(1)->GetComponent<engine::Image>()) image->sprite = picture;
}

void UIManager::ShowGuide(bool visible) {
    if (engine::Animator* figure = animator.Get()) figure->gameObject().SetActive(visible);
}

void UIManager::SetText(const std::string& key) { SetTextAsIs(LocalisationSystem::GetLocalisedValue(key).value_or("")); }

void UIManager::SetTextAsIs(const std::string& text) {
    if (engine::Text* bubble = instructionText.Get()) bubble->text = text;
}

void UIManager::SetStep(int value) {
    if (engine::Animator* figure = animator.Get()) figure->SetInteger(GameConstants::OpenSecondDrawInstruction, value);
}

void UIManager::Trigger(const char* name) {
    if (engine::Animator* figure = animator.Get()) figure->SetTrigger(name);
}

// The level record is the catalogue's own, so a step marked shown stays shown once saved.
void UIManager::MarkShown() {
    GamePlayScreenManager* screen = LevelScreen();
    if (screen && screen->currentLevelData) screen->currentLevelData->InstructionMode = GameConstants::CheckStatus::Disable;
}

engine::Task UIManager::StandardStep(int picture, const std::string& textKey, T type) {
    ShowPicture(picture);
    ShowGuide(true);
    SetText(textKey);
    co_await engine::WaitForSeconds{kStandardSeconds};
    SetStep(static_cast<int>(type));
    MarkShown();
}

engine::Task UIManager::PlayInstructionAnimation(T type) {
    GameManager* manager = GameManager::Instance();
    if (engine::Text* bubble = instructionText.Get(); bubble && manager) bubble->font = manager->LoadedFontAsset;
    switch (type) {
        case T::OpeningInstruction:
            Trigger(GameConstants::ProfileShowingAnimOpen);
            SetText(K::ProfileButtonShowing);
            break;
        case T::ProfileIntroduction:
            Trigger(GameConstants::ProfileShowingAnimClose);
            co_await engine::WaitForSeconds{1.0f};
            Trigger(GameConstants::OpenDefaultDarkPanel);
            co_await engine::WaitForSeconds{1.5f};
            SetText(K::EditnameShowingText);
            Trigger(GameConstants::OpenNameEditPanel);
            if (engine::Animator* figure = animator.Get()) figure->ResetTrigger(GameConstants::HomeClose);
            break;
        case T::ClickPlayButton:
            SetText(K::ClickPlayButton);
            Trigger(GameConstants::OpenClickHighlight);
            if (manager && manager->UserDataModelInstance) {
                manager->UserDataModelInstance->MainScreenInstructionMode = GameConstants::CheckStatus::Disable;
            }
            break;
        case T::FirstDrawLine:
            SetStep(1);
            co_await engine::WaitForSeconds{2.0f};
            if (DrawLineRenderer* drawing = DrawLineRenderer::Instance()) drawing->SetEnabled(true);
            break;
        case T::DrawingWaitProcess: SetStep(2); break;
        case T::SecondDrawLine:
            co_await engine::WaitForSeconds{5.0f};
            if (!animator.Get()) break;  // the guide is gone with its screen
            SetStep(3);
            SetText(K::SecondDrawText);
            co_await engine::WaitForSeconds{3.0f};
            ShowGuide(false);
            MarkShown();
            break;
        case T::ShieldInstruction:
            ShowGuide(true);
            if (const SystemAlertMessage* texts = UiTexts()) SetTextAsIs(texts->ShieldInstruction.value_or(""));
            co_await engine::WaitForSeconds{4.0f};
            MarkShown();
            break;
        case T::SlowTimerInstruction: co_await StandardStep(1, K::SlowmotionInstructionText, type); break;
        case T::TimerCapsuleInstruction:
            ShowPicture(2);
            ShowGuide(true);
            SetText(K::TimeCapsulesInstructionText);
            MarkShown();
            break;
        case T::ColourChangerInstruction: co_await StandardStep(3, K::ColourChangersInstructionText, type); break;
        case T::BarCoatersInstruction: co_await StandardStep(4, K::BarcoatersInstructionText, type); break;
        case T::GlueInstruction: co_await StandardStep(6, K::GlueInstructionText, type); break;
        case T::TrophiesInstruction:
            ShowGuide(true);
            SetText(K::TrophiesInstructionText);
            co_await engine::WaitForSeconds{3.0f};
            SetStep(static_cast<int>(type));
            co_await engine::WaitForSeconds{3.0f};
            ShowGuide(false);
            MarkShown();
            break;
        case T::UndoInstruction:
            ShowPicture(10);
            MarkShown();
            ShowGuide(true);
            SetText(K::UndoInstructionText);
            co_await engine::WaitForSeconds{3.0f};
            SetStep(static_cast<int>(type));
            break;
        case T::ColorFiltersInstruction: co_await StandardStep(11, K::ColourfiltersInstructionText, type); break;
        case T::MovingBarInstruction: co_await StandardStep(12, K::MovingBarInstructionTxt, type); break;
        case T::MovableColorFiltersInstruction: co_await StandardStep(13, K::Movablecolourfilterstxt, type); break;
        case T::GearInstruction: co_await StandardStep(14, K::GearsInstructiontxt, type); break;
        case T::GearTextureInstruction: co_await StandardStep(15, K::GearsTextureChangeText, type); break;
        case T::ColoredBallInstruction: co_await StandardStep(16, K::ColoredBallCollidingTxt, type); break;
        case T::HintsInstruction:
            ShowGuide(true);
            co_await engine::WaitForSeconds{4.0f};
            MarkShown();
            break;
        case T::HighlightingInventory:
            if (const SystemAlertMessage* texts = UiTexts()) SetTextAsIs(texts->HomeShowText.value_or(""));
            Trigger(GameConstants::OpenHomeClickHighlight);
            break;
        case T::InOuTLoderPipe: co_await StandardStep(17, K::InoutLoaderPipeText, type); break;
        case T::LineRestriction: co_await StandardStep(18, K::LineRestrictionText, type); break;
        case T::BallCollideColorChangeInstruction: co_await StandardStep(19, K::BallCollideColorChangeText, type); break;
        // Steps that show nothing: the level still waits for the tap on the guide.
        case T::Disabled:
        case T::LineClearersInstruction:
        case T::FiltersInstruction:
        case T::FastMotionInstruction:
        case T::DoubleTargetInstruction:
        case T::DisableNBallsInstruction:
        case T::FirstdrawLineTwo: break;
    }
}

}  // namespace huefall
