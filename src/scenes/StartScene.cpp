#include "scenes/StartScene.h"

#include <utility>
#include <vector>

#include "data/EnumNames.h"
#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/ThemeSetting.h"
#include "scenes/PlayFeel.h"
#include "scenes/UiKit.h"

namespace huefall {
namespace {
using Language = GameConstants::Language;
using engine::Color;

// Calls the living game manager (the scene's own copy may have given way to an older one).
std::function<void()> OnManager(std::function<void(GameManager&)> call) {
    return [call = std::move(call)] {
        if (GameManager* manager = GameManager::Instance()) call(*manager);
    };
}

engine::Text* LabelledButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                             std::function<void()> onClick, const std::string& text, Color colour = Color(0.2f, 0.55f, 0.9f)) {
    engine::Button* button = UiKit::MakeButton(parent, name, at, {200, 48}, std::move(onClick), colour);
    engine::Text* label = UiKit::Label(&button->gameObject(), "Text", {0, 0}, {200, 48}, text, 20);
    label->color = Color::white();
    return label;
}

engine::GameObject* BuildStartScreen(engine::GameObject* canvas, GameManager& manager) {
    engine::Image* screen = UiKit::Cover(canvas, "StartScreen", Color(0.96f, 0.94f, 0.88f));
    engine::GameObject* root = &screen->gameObject();
    engine::Image* panel = UiKit::Picture(root, "HelpCharacterPanel", {0, 40}, {220, 220}, Color(1, 1, 1, 0));
    auto* movement = panel->gameObject().AddComponent<engine::Animator>();
    movement->AddClip(engine::AnimatorCondition::IntEquals(GameConstants::HelpCharacterEnabled, 1),
                      engine::AnimationClip::Slide("Enter", {0, -300}, {0, 0}, 1.0f));
    movement->AddClip(engine::AnimatorCondition::IntEquals(GameConstants::HelpCharacterEnabled, 2),
                      engine::AnimationClip::Pulse("Greet", 1.1f, 1.0f));
    engine::Image* character = UiKit::Picture(&panel->gameObject(), "HelpCharacter", {0, 0}, {160, 160}, Color(0.95f, 0.55f, 0.2f), "helpCharacter");
    auto* own = character->gameObject().AddComponent<engine::Animator>();
    own->AddClip(engine::AnimatorCondition::IntEquals("Idle", 0), engine::AnimationClip::Pulse("Breathe", 1.05f, 2.0f));
    own->SetEnabled(false);
    panel->gameObject().SetActive(false);
    UiKit::Label(root, "Greeting", {0, -140}, {420, 120}, "", 22);
    UiKit::Label(root, "Title", {0, 260}, {420, 80}, "Huefall", 48);
    manager.buttonAndPanel.resize(3);
    manager.buttonAndPanel[1].textName = UiKit::Label(root, "Maker", {0, -360}, {420, 30}, "", 14);
    return root;
}

engine::GameObject* BuildTermsPanel(engine::GameObject* canvas, GameManager& manager) {
    engine::GameObject* panel = &UiKit::Cover(canvas, "TermsPanel", Color(1, 1, 1, 0.97f))->gameObject();
    UiKit::Label(panel, "TermsText", {0, 200}, {420, 200}, "", 16);
    UiKit::Label(panel, "ServiceText", {0, 20}, {420, 140}, "", 14);
    manager.buttonAndPanel[0].textName = LabelledButton(panel, "Agree", {0, -130}, OnManager([](GameManager& m) {
        m.TermsOfServiceAgreeOrDisAgree(true);
    }), "Continue");
    LabelledButton(panel, "Disagree", {0, -195}, OnManager([](GameManager& m) { m.TermsOfServiceAgreeOrDisAgree(false); }),
                   "Disagree", Color(0.6f, 0.6f, 0.6f));
    LabelledButton(panel, "PrivacyPolicy", {0, -260}, OnManager([](GameManager& m) { m.TermsAndConditionsWebsite(); }),
                   "Privacy policy", Color(0.35f, 0.35f, 0.5f));
    panel->SetActive(false);
    return panel;
}

engine::GameObject* LanguageButtons(engine::GameObject* parent, const std::string& name, const std::vector<Language>& languages,
                                    GameManager& manager) {
    engine::GameObject* group = UiKit::Node(parent, name, {0, 0}, {480, 800});
    float y = 60.0f * static_cast<float>(languages.size() - 1) / 2;
    for (Language language : languages) {
        const std::string word(EnumNames<Language>::names[static_cast<size_t>(language)]);
        engine::Text* label = LabelledButton(group, word, {0, y}, OnManager([language](GameManager& m) {
            m.SetUserLanguage(static_cast<int32_t>(language));
        }), word);
        if (language == Language::Hindi) {
            label->font = "Hindi";
            manager.buttonAndPanel[2].textName = label;
        }
        y -= 60;
    }
    return group;
}

engine::GameObject* BuildLanguagePanel(engine::GameObject* canvas, GameManager& manager) {
    engine::GameObject* panel = &UiKit::Cover(canvas, "LanguagePanel", Color(1, 1, 1, 0.97f))->gameObject();
    LanguageButtons(panel, "IndianLanguages",
                    {Language::Hindi, Language::Telugu, Language::Tamil, Language::Kannada, Language::Bengali,
                     Language::Malayalam, Language::Marathi, Language::Gujrati, Language::English}, manager);
    LanguageButtons(panel, "SpanishPortuguese", {Language::Spanish, Language::Portuguese, Language::English}, manager);
    panel->SetActive(false);
    return panel;
}
}  // namespace

void BuildStartScene(engine::Engine& engine) {
    engine.MakeCurrent();
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>()->orthographicSize = PlayFeel::kWorldHalfHeight;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();

    // The manager is wired to its panels before it wakes, as a scene loads it.
    engine::GameObject* managerObject = engine::CreateGameObject("GameManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->runsStartUp = true;
    engine::GameObject* screen = BuildStartScreen(canvas, *manager);
    manager->gameUI = screen;
    manager->termsOfServicePanel = BuildTermsPanel(canvas, *manager);
    manager->languageUI = BuildLanguagePanel(canvas, *manager);
    auto* theme = canvas->AddComponent<ThemeSetting>();
    theme->buttonImage.push_back(screen->GetComponent<engine::Image>());
    managerObject->SetActive(true);
}

}  // namespace huefall
