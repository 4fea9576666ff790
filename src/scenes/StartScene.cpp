/*
 * Builds the start scene in code: a camera, a canvas with the start screen, the terms page and the
 * language page, and the game manager that runs them. The builders create the objects and store
 * the labels and panels in the manager's fields, while button presses travel back through
 * OnManager to whichever manager is alive. The manager's object stays inactive until all of this
 * is in place, so activating it must remain the last step.
 */
#include "scenes/StartScene.h"

#include <utility>
#include <vector>

#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/ThemeSetting.h"
#include "level/PlayFeel.h"
#include "scenes/LanguageLabels.h"
#include "scenes/StartSceneLook.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
using Language = GameEnums::Language;
using engine::Color;
namespace Look = StartSceneLook;

// Calls the living game manager (the scene's own copy may have given way to an older one).
std::function<void()> OnManager(std::function<void(GameManager&)> call) {
    // The manager is looked up at each press and not when the button is built. If there is none,
    // the press does nothing.
    return [call = std::move(call)] {
        if (GameManager* manager = GameManager::Instance()) call(*manager);
    };
}

engine::Text* LabelledButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at, std::function<void()> onClick,
                             const std::string& text, Color colour = Look::kButton, const char* picture = Look::kMainButton,
                             engine::Vector2 size = Look::kButtonSize) {
    engine::Button* button = UiKit::MakeButton(parent, name, at, size, std::move(onClick), colour, picture);
    engine::Text* label = UiKit::Label(&button->gameObject(), "Text", {0, -2}, size, text, 20);
    label->color = Color::white();
    return label;
}

// The game's name on its plate, readable over any backdrop.
void TitlePlate(engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size, const std::string& text, int fontSize) {
    engine::Image* plate = UiKit::Picture(parent, "Title", at, size, Color(1, 1, 1, 0.9f), Look::kTitlePlate);
    plate->raycastTarget = false;
    UiKit::Label(&plate->gameObject(), "Text", {0, 2}, {size.x - 60, size.y - 10}, text, fontSize)->color = Look::kInk;
}

engine::GameObject* BuildStartScreen(engine::GameObject* canvas, GameManager& manager) {
    engine::Image* screen = UiKit::Cover(canvas, "StartScreen", Look::kScreen);
    screen->sprite = Look::kScreenPicture;
    engine::GameObject* root = &screen->gameObject();
    // The panel is fully transparent and serves as a carrier: its animator moves it, and the
    // character inside moves along.
    engine::Image* panel = UiKit::Picture(root, "HelpCharacterPanel", {0, 40}, {220, 220}, Color(1, 1, 1, 0));
    auto* movement = panel->gameObject().AddComponent<engine::Animator>();
    // The value of one integer parameter selects the clip: 1 slides the panel up from 300 below, 2
    // makes it pulse.
    movement->AddClip(engine::AnimatorCondition::IntEquals(GameConstants::HelpCharacterEnabled, 1),
                      engine::AnimationClip::Slide("Enter", {0, -300}, {0, 0}, 1.0f));
    movement->AddClip(engine::AnimatorCondition::IntEquals(GameConstants::HelpCharacterEnabled, 2),
                      engine::AnimationClip::Pulse("Greet", 1.1f, 1.0f));
    engine::Image* character = UiKit::Picture(&panel->gameObject(), "HelpCharacter", {0, 0}, {200, 200}, Color(0.95f, 0.55f, 0.2f), Look::kCharacter);
    // A second animator on the child lets the character breathe independently of the panel's
    // clips. It starts disabled, as its condition, Idle equal to 0, could otherwise hold from the
    // start.
    auto* own = character->gameObject().AddComponent<engine::Animator>();
    own->AddClip(engine::AnimatorCondition::IntEquals("Idle", 0), engine::AnimationClip::Pulse("Breathe", 1.05f, 2.0f));
    own->SetEnabled(false);
    panel->gameObject().SetActive(false);
    UiKit::Label(root, "Greeting", {0, -140}, {420, 120}, "", 26)->color = Look::kInk;
    TitlePlate(root, {0, 270}, {360, 96}, "Huefall", 48);
    // This has to happen before the other pages are built: BuildTermsPanel writes to slot 0 and
    // LanguageButtons to slot 2 without checking the size.
    manager.buttonAndPanel.resize(3);
    manager.buttonAndPanel[1].textName = UiKit::Label(root, "Maker", {0, -360}, {420, 30}, "", 14);
    manager.buttonAndPanel[1].textName->color = Look::kInk;
    return root;
}

// A full-frame page with its card drawn in: nothing of the start screen shows through.
engine::GameObject* Page(engine::GameObject* canvas, const std::string& name) {
    engine::Image* page = UiKit::Cover(canvas, name, Look::kPage);
    page->sprite = Look::kPagePicture;
    return &page->gameObject();
}

engine::GameObject* BuildTermsPanel(engine::GameObject* canvas, GameManager& manager) {
    engine::GameObject* panel = Page(canvas, "TermsPanel");
    UiKit::Label(panel, "TermsText", {0, 140}, {350, 170}, "", 18)->color = Look::kInk;
    UiKit::Label(panel, "ServiceText", {0, -5}, {350, 110}, "", 15)->color = Look::kInk;
    // The agree button's label goes into slot 0 so that the manager can reach its text; the texts
    // of the other two buttons are not handed over.
    manager.buttonAndPanel[0].textName = LabelledButton(panel, "Agree", {0, -120}, OnManager([](GameManager& m) {
        m.TermsOfServiceAgreeOrDisAgree(true);
    }), "Continue", Look::kButton, Look::kMainButton, Look::kTermsButtonSize);
    LabelledButton(panel, "Disagree", {0, -190}, OnManager([](GameManager& m) { m.TermsOfServiceAgreeOrDisAgree(false); }),
                   "Disagree", Look::kQuiet, Look::kQuietButton, Look::kTermsButtonSize);
    LabelledButton(panel, "PrivacyPolicy", {0, -260}, OnManager([](GameManager& m) { m.TermsAndConditionsWebsite(); }),
                   "Privacy policy", Look::kLink, Look::kLinkButton, Look::kTermsButtonSize);
    TitlePlate(panel, Look::kPanelTitleAt, Look::kPanelTitleSize, "Huefall", 36);
    UiKit::Picture(panel, "Icon", {0, 232}, {60, 60}, Color(1, 1, 1), Look::kIcon)->raycastTarget = false;
    panel->SetActive(false);
    return panel;
}

// Each language is offered in its own script (Hindi's label is written by the game manager).
engine::GameObject* LanguageButtons(engine::GameObject* parent, const std::string& name, const std::vector<Language>& languages,
                                    GameManager& manager) {
    engine::GameObject* group = UiKit::Node(parent, name, {0, 0}, {480, 800});
    // Centres the column on y = -40. Nine languages start four steps above it and end four below;
    // three start one step above. The list must not be empty, because size() is unsigned and 0 - 1
    // would wrap to a huge number.
    float y = -40.0f + Look::kLanguageStep * static_cast<float>(languages.size() - 1) / 2;
    for (Language language : languages) {
        // The enum value is used as an index into the names, and the word becomes the button
        // object's name.
        const std::string word(EnumNames<Language>::names[static_cast<size_t>(language)]);
        engine::Text* label = LabelledButton(group, word, {0, y}, OnManager([language](GameManager& m) {
            m.SetUserLanguage(static_cast<int32_t>(language));
        }), LanguageLabels::OwnName(language));
        // Each label needs the font for its own language, not for the current one, since the
        // column mixes several scripts.
        label->font = std::string(FontSlots::Get(FontSlots::ForLanguage(language)).name);
        // Only the first of the two lists contains Hindi, so the second call leaves slot 2 as it
        // is.
        if (language == Language::Hindi) manager.buttonAndPanel[2].textName = label;
        y -= Look::kLanguageStep;
    }
    // Read once, while the scene is being built; a missing translation gives the English word.
    const std::string title = LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::LanguageButton).value_or("Language");
    TitlePlate(group, Look::kPanelTitleAt, Look::kPanelTitleSize, title, 30);
    return group;
}

engine::GameObject* BuildLanguagePanel(engine::GameObject* canvas, GameManager& manager) {
    engine::GameObject* panel = Page(canvas, "LanguagePanel");
    // Both groups fill the same place and are left active under the hidden panel; choosing between
    // them is not done here. English is in both, so it is on offer either way.
    LanguageButtons(panel, "IndianLanguages",
                    {Language::Hindi, Language::Telugu, Language::Tamil, Language::Kannada, Language::Bengali,
                     Language::Malayalam, Language::Marathi, Language::Gujrati, Language::English}, manager);
    LanguageButtons(panel, "SpanishPortuguese", {Language::Spanish, Language::Portuguese, Language::English}, manager);
    panel->SetActive(false);
    return panel;
}
}  // namespace

void BuildStartScene(engine::Engine& engine) {
    // Comes first because the creation calls below name no engine.
    engine.MakeCurrent();
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = PlayFeel::kWorldHalfHeight;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();

    // The manager is wired to its panels before it wakes, as a scene loads it.
    engine::GameObject* managerObject = engine::CreateGameObject("GameManager");
    // Deactivated before the component is added, since adding it to an active object would wake
    // the manager with its panels still unset.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->runsStartUp = true;
    engine::GameObject* screen = BuildStartScreen(canvas, *manager);
    manager->gameUI = screen;
    manager->termsOfServicePanel = BuildTermsPanel(canvas, *manager);
    manager->languageUI = BuildLanguagePanel(canvas, *manager);
    auto* theme = canvas->AddComponent<ThemeSetting>();
    theme->buttonImage.push_back(screen->GetComponent<engine::Image>());
    // Wakes the manager, so every field it needs at start-up must be assigned above this line.
    managerObject->SetActive(true);
}

}  // namespace huefall
