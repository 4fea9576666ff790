/*
 * Plays the tutorial guide's steps as coroutines that set a picture and a text, wait, and drive
 * the animator through triggers and one integer parameter. PlayInstructionAnimation is the entry
 * point: it runs steps with the common pattern from a table and the others from a switch. Handles
 * are looked up again at each use, so a part that has gone between waits is skipped. Steps that
 * belong to a level end by disabling its instruction mode through MarkShown, and the moment of
 * that call decides whether a step left halfway remains pending.
 */
#include "level/UIManager.h"

#include "data/GameConstants.h"
#include "data/Level.h"
#include "data/UserDataModel.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
using T = GameEnums::InstructionType;
using K = ButtonAndPanelText;

constexpr float kStandardSeconds = 3.0f;
constexpr int kShieldPicture = 20;  // the shield lesson's entry of the screen's pictures

GamePlayScreenManager* LevelScreen() { return GamePlayScreenManager::Instance(); }

// Null without a manager, and also when the manager holds no texts, so callers must test the
// result.
const SystemAlertMessage* UiTexts() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->SystemUiTextMessage.get() : nullptr;
}
}  // namespace

// False for an entry beyond the screen's pictures: the step stops there, the guide stays as it
// was and the step stays pending.
bool UIManager::ShowPicture(int entry) {
    GamePlayScreenManager* screen = LevelScreen();
    engine::Animator* figure = animator.Get();
    // Without a screen or a guide there is nothing to draw on, yet the result is true: the step's
    // waits and its marking still go ahead.
    if (!screen || !figure) return true;
    if (entry < 0 || static_cast<size_t>(entry) >= screen->objectSprite.size()) return false;
    const std::string& picture = screen->objectSprite[static_cast<size_t>(entry)];
    engine::GameObject& guide = figure->gameObject();
    // Index 3 needs at least four children and index 1 at least two. A guide without this slot
    // plays the step without a picture.
    if (guide.childCount() <= 3 || guide.GetChild(3)->childCount() <= 1) return true;
    if (auto* image = guide.GetChild(3)->GetChild(1)->GetComponent<engine::Image>()) image->sprite = picture;
    return true;
}

void UIManager::ShowGuide(bool visible) {
    if (engine::Animator* figure = animator.Get()) figure->gameObject().SetActive(visible);
}

// A key without a localised value empties the bubble instead of leaving the previous step's text
// there.
void UIManager::SetText(const std::string& key) { SetTextAsIs(LocalisationSystem::GetLocalisedValue(key).value_or("")); }

void UIManager::SetTextAsIs(const std::string& text) {
    if (engine::Text* bubble = instructionText.Get()) bubble->text = text;
}

// All numbered steps share this one animator parameter: the drawing steps use 1, 2 and 3, the
// others pass their InstructionType value.
void UIManager::SetStep(int value) {
    if (engine::Animator* figure = animator.Get()) figure->SetInteger(GameConstants::OpenSecondDrawInstruction, value);
}

void UIManager::Trigger(const char* name) {
    if (engine::Animator* figure = animator.Get()) figure->SetTrigger(name);
}

// The level record is the catalogue's own, so a step marked shown stays shown once saved.
void UIManager::MarkShown() {
    GamePlayScreenManager* screen = LevelScreen();
    if (screen && screen->currentLevelData) screen->currentLevelData->InstructionMode = GameEnums::CheckStatus::Disable;
}

// The picture is checked before anything else changes, so a missing one leaves the guide
// untouched. Marking comes after the wait, so a step cut off in those 3 s stays pending. The key
// is held by reference and must outlive the coroutine.
engine::Task UIManager::StandardStep(int picture, const std::string& textKey, T type) {
    if (!ShowPicture(picture)) co_return;
    ShowGuide(true);
    SetText(textKey);
    co_await engine::WaitForSeconds{kStandardSeconds};
    SetStep(static_cast<int>(type));
    MarkShown();
}

namespace {
// The key is a pointer to a static string of ButtonAndPanelText. The table stores just the address
// and reads the string when the step plays, so it does not depend on which of the two is
// initialised first.
struct StandardEntry {
    T type;
    int picture;
    const std::string* key;
};

// Steps that put a picture, show the guide, set the text, wait 3 s, play their own animation
// (the step's number) and are then marked shown.
const StandardEntry kStandardSteps[] = {
    {T::SlowTimerInstruction, 1, &K::SlowmotionInstructionText},
    {T::ColourChangerInstruction, 3, &K::ColourChangersInstructionText},
    {T::BarCoatersInstruction, 4, &K::BarcoatersInstructionText},
    {T::GlueInstruction, 6, &K::GlueInstructionText},
    {T::ColorFiltersInstruction, 11, &K::ColourfiltersInstructionText},
    {T::MovingBarInstruction, 12, &K::MovingBarInstructionTxt},
    {T::MovableColorFiltersInstruction, 13, &K::Movablecolourfilterstxt},
    {T::GearInstruction, 14, &K::GearsInstructiontxt},
    {T::GearTextureInstruction, 15, &K::GearsTextureChangeText},
    {T::ColoredBallInstruction, 16, &K::ColoredBallCollidingTxt},
    {T::InOuTLoderPipe, 17, &K::InoutLoaderPipeText},
    {T::LineRestriction, 18, &K::LineRestrictionText},
    {T::BallCollideColorChangeInstruction, 19, &K::BallCollideColorChangeText},
};
}  // namespace

engine::Task UIManager::PlayInstructionAnimation(T type) {
    GameManager* manager = GameManager::Instance();
    // The font is set before any text, since the manager's loaded font has to be in place when the
    // step fills the bubble.
    if (engine::Text* bubble = instructionText.Get(); bubble && manager) bubble->font = manager->LoadedFontAsset;
    for (const StandardEntry& entry : kStandardSteps) {
        // No type in the table has a case in the switch below. Adding one to both would play the
        // standard step first and then the special one.
        if (entry.type == type) co_await StandardStep(entry.picture, *entry.key, type);
    }
    switch (type) {
        case T::OpeningInstruction:
            Trigger(GameConstants::ProfileShowingAnimOpen);
            SetText(K::ProfileButtonShowing);
            break;
        case T::ProfileIntroduction: co_await ProfileIntroduction(); break;
        case T::ClickPlayButton:
            SetText(K::ClickPlayButton);
            Trigger(GameConstants::OpenClickHighlight);
            // This step belongs to the main screen, so the user's data is marked here, not a level
            // record.
            if (manager && manager->UserDataModelInstance) {
                manager->UserDataModelInstance->MainScreenInstructionMode = GameEnums::CheckStatus::Disable;
            }
            break;
        case T::FirstDrawLine: co_await FirstDrawLine(); break;
        // Only moves the animator on; the step is not marked, as SecondDrawLine does that at the
        // end of the drawing lesson.
        case T::DrawingWaitProcess: SetStep(2); break;
        case T::SecondDrawLine: co_await SecondDrawLine(); break;
        case T::ShieldInstruction: {
            // Entry 20 needs at least 21 pictures; with fewer the step ends here, unmarked.
            if (!ShowPicture(kShieldPicture)) break;
            // Named first: g++ 12 frees a temporary built inside a co_await operand twice.
            std::optional<std::string> text = UiTexts() ? UiTexts()->ShieldInstruction : std::nullopt;
            co_await ShowHeldText(std::move(text), 4.0f);
            break;
        }
        case T::TimerCapsuleInstruction:
            // Has no wait, so the step is marked at once and the guide stays visible when the
            // coroutine ends.
            if (!ShowPicture(2)) break;
            ShowGuide(true);
            SetText(K::TimeCapsulesInstructionText);
            MarkShown();
            break;
        case T::TrophiesInstruction: co_await Trophies(); break;
        case T::UndoInstruction: co_await Undo(); break;
        // No text is passed, so the bubble keeps what it showed before.
        case T::HintsInstruction: co_await ShowHeldText(std::nullopt, 4.0f); break;
        case T::HighlightingInventory:
            // Without the text holder the bubble is left alone, while a holder without this text
            // empties it; the highlight plays in both cases.
            if (const SystemAlertMessage* texts = UiTexts()) SetTextAsIs(texts->HomeShowText.value_or(""));
            Trigger(GameConstants::OpenHomeClickHighlight);
            break;
        default: break;  // the standard steps above, and the steps that show nothing
    }
}

engine::Task UIManager::ProfileIntroduction() {
    Trigger(GameConstants::ProfileShowingAnimClose);
    co_await engine::WaitForSeconds{1.0f};
    Trigger(GameConstants::OpenDefaultDarkPanel);
    co_await engine::WaitForSeconds{1.5f};
    SetText(K::EditnameShowingText);
    Trigger(GameConstants::OpenNameEditPanel);
    if (engine::Animator* figure = animator.Get()) figure->ResetTrigger(GameConstants::HomeClose);
    // Enabled last, so this step does not make the button tappable until its 2.5 s of waits are
    // over and the name panel has been triggered.
    if (engine::Button* button = instructionPanelButton.Get()) button->interactable = true;
}

engine::Task UIManager::AnimationOnClick() {
    co_await engine::WaitForSeconds{1.5f};
    // Counted before the button is enabled, so the next tap already meets the new count.
    ++animationPlayedCount;
    if (engine::Button* button = instructionPanelButton.Get()) button->interactable = true;
}

engine::Task UIManager::FirstDrawLine() {
    SetStep(1);
    co_await engine::WaitForSeconds{2.0f};
    // Looked up after the wait, because the drawing object may have come or gone during those 2 s.
    if (DrawLineRenderer* drawing = DrawLineRenderer::Instance()) drawing->SetEnabled(true);
}

engine::Task UIManager::SecondDrawLine() {
    co_await engine::WaitForSeconds{5.0f};
    // The helpers below would skip a missing guide by themselves, but MarkShown works through the
    // level screen and would still mark a step the player never saw.
    if (!animator.Get()) co_return;  // the guide went with its screen
    SetStep(3);
    SetText(K::SecondDrawText);
    co_await engine::WaitForSeconds{3.0f};
    ShowGuide(false);
    MarkShown();
}

// Shows the guide with a text of the UI text holder (or none), waits, and marks the step shown.
engine::Task UIManager::ShowHeldText(std::optional<std::string> text, float seconds) {
    ShowGuide(true);
    // An absent text keeps the bubble as it is, while an empty string would clear it. The
    // parameter is taken by value, so the coroutine owns the text however long the caller's copy
    // lives.
    if (text) SetTextAsIs(*text);
    co_await engine::WaitForSeconds{seconds};
    MarkShown();
}

// Takes 6 s: the text alone for 3 s, then the animation for 3 s. Marking comes last, so a step cut
// off earlier stays pending.
engine::Task UIManager::Trophies() {
    ShowGuide(true);
    SetText(K::TrophiesInstructionText);
    co_await engine::WaitForSeconds{3.0f};
    SetStep(static_cast<int>(T::TrophiesInstruction));
    co_await engine::WaitForSeconds{3.0f};
    ShowGuide(false);
    MarkShown();
}

// Marked shown at its start, so leaving during the wait does not show it again.
engine::Task UIManager::Undo() {
    // Must stay ahead of MarkShown: with fewer than 11 pictures the step ends here and remains
    // pending.
    if (!ShowPicture(10)) co_return;
    MarkShown();
    ShowGuide(true);
    SetText(K::UndoInstructionText);
    co_await engine::WaitForSeconds{3.0f};
    SetStep(static_cast<int>(T::UndoInstruction));
}

}  // namespace huefall
