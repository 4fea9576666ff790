// The settings panel with its volume sliders, the language pickers and the how-to-play pages.
#include <string>

#include "engine/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mainscreen/MainScreenManager.h"
#include "mainscreen/ScrollSwipeImage.h"
#include "scenes/MainScreenLook.h"
#include "scenes/MainScreenUi.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"
#include "text/FontSlots.h"

namespace huefall {
using K = ButtonAndPanelText;
namespace Look = MainScreenLook;
using engine::Vector2;

namespace {
using Action = std::function<void(MainScreenManager&)>;

engine::Text* White(engine::Text* label) {
    label->color = engine::Color::white();
    return label;
}

engine::Slider* MakeSlider(engine::GameObject* parent, const std::string& name, Vector2 at, std::function<void(float)> changed) {
    engine::Image* track = UiKit::Picture(parent, name, at, {240, 24}, Look::kEntry);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    engine::Image* fill = UiKit::Cover(&track->gameObject(), "Fill", Look::kLevel);  // stretched by the value
    fill->raycastTarget = false;
    slider->fillRect = &fill->rectTransform();
    engine::Image* handle = UiKit::Picture(&track->gameObject(), "Handle", {0, 0}, {28, 36}, Look::kBar);
    handle->raycastTarget = false;
    slider->handleRect = &handle->rectTransform();
    slider->SetValueWithoutNotify(1);
    if (changed) slider->onValueChanged.AddListener(std::move(changed));
    return slider;
}

struct LanguageEntry {
    int language;
    const char* name;  // in its own script; Hindi is written by the controller
};
const LanguageEntry kIndia[] = {{0, "English"}, {1, ""},  {2, "తెలుగు"}, {3, "தமிழ்"}, {4, "ಕನ್ನಡ"},
                                {5, "বাংলা"},   {6, "മലയാളം"}, {7, "मराठी"}, {8, "ગુજરાતી"}};
const LanguageEntry kWorld[] = {{0, "English"}, {9, "Português"}, {10, "Español"}};
}  // namespace

static void LanguagePicker(MainScreenUi& ui, engine::GameObject* pickers, const std::string& name, const LanguageEntry* entries, int count) {
    engine::Image* dim = UiKit::Cover(pickers, name, Look::kDim);
    engine::Handle<engine::GameObject> picker = &dim->gameObject();
    const Vector2 size{420, 120.0f + 62.0f * static_cast<float>(count)};
    engine::Image* card = UiKit::Picture(&dim->gameObject(), "Card", {0, 0}, size, Look::kCard);
    ui.Localised(&card->gameObject(), "Title", {0, size.y / 2 - 40}, {340, 40}, K::LanguageButton, 24);
    for (int i = 0; i < count; ++i) {
        const int language = entries[i].language;
        engine::Button* button = UiKit::MakeButton(&card->gameObject(), "Language" + std::to_string(language),
                                                   {0, size.y / 2 - 100 - 62.0f * static_cast<float>(i)}, {300, 54},
                                                   MainScreenUi::OnScreen([language](MainScreenManager& s) { s.SetUserLanguage(language); }));
        engine::Text* label = White(UiKit::Label(&button->gameObject(), "Text", {0, 0}, {300, 54}, entries[i].name, 22));
        label->font = std::string(FontSlots::Get(MainScreenManager::LanguageFont(language)).name);
        if (language == 1) ui.hindiLanguageLabel = label;
    }
    MainScreenUi::CloseButton(&card->gameObject(), size, picker);
    dim->gameObject().SetActive(false);
}

static void BuildLanguagePanel(MainScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* pickers = engine::CreateGameObject("LanguagePanel", canvas);
    auto& rect = engine::RectTransform::Of(*pickers);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    ui.parts.languagePanel = pickers;
    LanguagePicker(ui, pickers, "IndiaPicker", kIndia, 9);
    LanguagePicker(ui, pickers, "WorldPicker", kWorld, 3);
}

static void BuildHowToPlay(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{440, 600};
    engine::GameObject* card = ui.Panel(canvas, "HowToPlayPanel", size, ui.parts.howToPlayPanel);
    ui.Localised(card, "Title", {0, 260}, {360, 44}, K::HowToPlayButton, 26);
    ui.Localised(card, "Notice", {0, 215}, {400, 40}, K::HowToPlayPanel, 14);
    engine::GameObject* pages = UiKit::Node(card, "Pages", {0, 20}, {400, 340});
    const std::string* texts[] = {&K::DrawingInstruction, &K::WrongDrawingLineInstruction, &K::BarcoatersInstruction,
                                  &K::ColourChnagersInstruction, &K::GlueInstruction, &K::TimerCapsuleInstruction};
    for (int p = 0; p < 6; ++p) {
        engine::Image* page = UiKit::Picture(pages, "Page" + std::to_string(p), {0, 0}, {400, 340}, Look::kEntry,
                                             "howto_" + std::to_string(p));
        ui.Localised(&page->gameObject(), "Text", {0, 100}, {380, 120}, *texts[p], 18);
    }
    // The colour-changer page names the colours on its examples.
    const std::string* colours[] = {&K::Red, &K::Yellow, &K::Orange, &K::Blue, &K::Green, &K::Purple, &K::Cyan, &K::Black};
    for (int c = 0; c < 8; ++c) {
        const Vector2 at{-150.0f + 100.0f * static_cast<float>(c % 4), c < 4 ? -40.0f : -110.0f};
        ui.Localised(pages->GetChild(3), "Colour" + std::to_string(c), at, {96, 40}, *colours[c], 14);
    }
    auto* scroller = pages->AddComponent<ScrollSwipeImage>();
    engine::Slider* bar = MakeSlider(card, "Scrollbar", {0, -180}, nullptr);
    bar->SetValueWithoutNotify(0);
    scroller->scrollbar = bar;
    engine::Handle<ScrollSwipeImage> steer = scroller;
    UiKit::MakeButton(card, "Left", {-170, -240}, {70, 50}, [steer] { if (steer.Get()) steer->LeftSideScroll(nullptr); });
    UiKit::MakeButton(card, "Right", {170, -240}, {70, 50}, [steer] { if (steer.Get()) steer->RightSideScroll(nullptr); });
    MainScreenUi::CloseButton(card, size, ui.parts.howToPlayPanel);
}

static engine::Button* SettingsButton(MainScreenUi& ui, engine::GameObject* card, const std::string& name, Vector2 at, Vector2 size,
                                      const std::string& key, std::function<void()> click) {
    engine::Button* button = UiKit::MakeButton(card, name, at, size, std::move(click));
    White(ui.Localised(&button->gameObject(), "Text", {0, 0}, size, key, 16));
    return button;
}

void MainScreenUi::BuildSettingsPanels(engine::GameObject* canvas) {
    const Vector2 size{440, 720};
    engine::GameObject* card = Panel(canvas, "SettingsPanel", size, parts.settingsPanel);
    Localised(card, "Title", {0, 320}, {360, 44}, K::SettingsPanel, 28);
    parts.versionLabel = UiKit::Label(card, "Version", {0, 285}, {200, 26}, "", 14);
    Localised(card, "AudioTitle", {0, 240}, {360, 34}, K::AudioPanel, 20);
    UiKit::Label(card, "MusicLabel", {-150, 195}, {110, 30}, "Music", 14);
    gameMusicSlider = MakeSlider(card, "MusicSlider", {50, 195}, OnScreenValue(&MainScreenManager::UpdateMusicVolume));
    Localised(card, "SoundLabel", {-150, 145}, {110, 30}, K::AudioButton, 14);
    gameSoundEffectsSlider = MakeSlider(card, "SoundSlider", {50, 145}, OnScreenValue(&MainScreenManager::UpdateSoundEffects));
    SettingsButton(*this, card, "LanguageButton", {0, 80}, {300, 54}, K::LanguageButton,
                   OnScreen([](MainScreenManager& s) { s.LanaguageSettings(); }));
    SettingsButton(*this, card, "HowToPlayButton", {0, 16}, {300, 54}, K::HowToPlayButton, OpenPanel(&MainScreenParts::howToPlayPanel));
    Localised(card, "ConnectionTitle", {0, -45}, {360, 34}, K::ConnectionPanel, 20);
    const char* networks[] = {GameConstants::Facebook, GameConstants::Instagram, GameConstants::Twitter};
    for (int i = 0; i < 3; ++i) {
        const std::string network = networks[i];
        engine::Button* button = UiKit::MakeButton(card, network, {-140.0f + 140.0f * static_cast<float>(i), -100}, {120, 50},
                                                   OnScreen([network](MainScreenManager& s) { s.SocialNetworkConnection(network); }));
        White(UiKit::Label(&button->gameObject(), "Text", {0, 0}, {120, 50}, network, 16));
    }
    Localised(card, "ConnectButton", {0, -140}, {360, 26}, K::ConnectButton, 14);
    Localised(card, "PrivacyTitle", {0, -180}, {360, 30}, K::PrivacyPanel, 18);
    SettingsButton(*this, card, "PrivacyButton", {0, -225}, {300, 50}, K::PrivacyButton,
                   OnScreen([](MainScreenManager& s) { s.TermsAndConditionsWebsite(); }));
    SettingsButton(*this, card, "ExitButton", {0, -295}, {300, 54}, K::ExitButton, OnScreen([](MainScreenManager& s) { s.QuitGame(); }));
    CloseButton(card, size, parts.settingsPanel);
    BuildHowToPlay(*this, canvas);
    BuildLanguagePanel(*this, canvas);
}

}  // namespace huefall
