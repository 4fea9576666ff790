// The settings panel with its volume sliders, the language pickers and the how-to-play pages.
#include <string>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mainscreen/MainScreenKeys.h"
#include "mainscreen/MainScreenManager.h"
#include "mainscreen/ScrollSwipeImage.h"
#include "scenes/MainScreenLook.h"
#include "scenes/MainScreenUi.h"
#include "scenes/PanelLook.h"
#include "scenes/UiKit.h"
#include "text/ButtonAndPanelText.h"
#include "text/FontSlots.h"

namespace huefall {
using K = ButtonAndPanelText;
namespace Look = MainScreenLook;
namespace Panel = PanelLook;
using engine::Vector2;

namespace {
using Action = std::function<void(MainScreenManager&)>;

// A thin track with a fill up to the value and a round knob on it; the whole rect takes the pointer.
engine::Slider* MakeSlider(engine::GameObject* parent, const std::string& name, Vector2 at, std::function<void(float)> changed) {
    // Clear but still a pointer target. The track, fill and knob turn theirs off, so a press on
    // any of them reaches this object, which carries the slider.
    engine::Image* area = UiKit::Picture(parent, name, at, {240, 32}, engine::Color::clear());
    auto* slider = area->gameObject().AddComponent<engine::Slider>();
    engine::Image* track = UiKit::Picture(&area->gameObject(), "Track", {0, 0}, {240, 10}, Panel::kTrack);
    track->raycastTarget = false;
    engine::Image* fill = UiKit::Cover(&track->gameObject(), "Fill", Look::kLevel);  // stretched by the value
    fill->raycastTarget = false;
    slider->fillRect = &fill->rectTransform();
    engine::Image* handle = UiKit::Picture(&area->gameObject(), "Handle", {0, 0}, {32, 32}, Look::kBar, "slider_knob");
    handle->raycastTarget = false;
    slider->handleRect = &handle->rectTransform();
    // Full until a stored value is set. It is set silently and before the listener is added, so
    // building a slider never reports a change.
    slider->SetValueWithoutNotify(1);
    // An empty callback is allowed; the how-to-play bar passes none.
    if (changed) slider->onValueChanged.AddListener(std::move(changed));
    return slider;
}

// One row of a language picker. The number is what SetUserLanguage and LanguageFont receive, so it
// has to keep the controller's numbering and is not the row's position.
struct LanguageEntry {
    int language;
    const char* name;  // in its own script; Hindi is written by the controller
};
// Hindi's name is empty because its label is handed to the controller, which writes it.
const LanguageEntry kIndia[] = {{0, "English"}, {1, ""},  {2, "తెలుగు"}, {3, "தமிழ்"}, {4, "ಕನ್ನಡ"},
                                {5, "বাংলা"},   {6, "മലയാളം"}, {7, "मराठी"}, {8, "ગુજરાતી"}};
// English is offered in both lists under the same number 0; the other two carry on at 9 and 10,
// after the Indian languages.
const LanguageEntry kWorld[] = {{0, "English"}, {9, "Português"}, {10, "Español"}};
}  // namespace

static void LanguagePicker(MainScreenUi& ui, engine::GameObject* pickers, const std::string& name, const LanguageEntry* entries, int count) {
    engine::Image* dim = UiKit::Cover(pickers, name, Look::kDim);
    engine::Handle<engine::GameObject> picker = &dim->gameObject();
    // The card grows by 62 for each row: nine languages give 678, three give 306. The first
    // button's centre is 100 below the top edge, and in both cases the last button ends 55 above
    // the bottom edge.
    const Vector2 size{420, 120.0f + 62.0f * static_cast<float>(count)};
    engine::Image* card = ui.Card(&dim->gameObject(), "Card", {0, 0}, size);
    ui.Localised(&card->gameObject(), "Title", {0, size.y / 2 - 40}, {320, 40}, K::LanguageButton, 24);  // clear of the close button
    for (int i = 0; i < count; ++i) {
        // Copied to a local so that the button's lambda captures the number and does not depend on
        // the entry.
        const int language = entries[i].language;
        engine::Button* button = UiKit::MakeButton(&card->gameObject(), "Language" + std::to_string(language),
                                                   {0, size.y / 2 - 100 - 62.0f * static_cast<float>(i)}, {300, 54},
                                                   MainScreenUi::OnScreen([language](MainScreenManager& s) { s.SetUserLanguage(language); }));
        engine::Text* label = UiKit::White(UiKit::Label(&button->gameObject(), "Text", {0, 0}, {300, 54}, entries[i].name, 22));
        // Each label uses its own language's font and not that of the current language, since a
        // font for one script may lack the letters of another.
        label->font = std::string(FontSlots::Get(MainScreenManager::LanguageFont(language)).name);
        // The picker for the other languages has no entry 1, so this handle is set once, by the
        // India picker.
        if (language == 1) ui.hindiLanguageLabel = label;
    }
    MainScreenUi::CloseButton(&card->gameObject(), size, picker);
    // Hides the picker alone; the parent that holds both pickers stays active.
    dim->gameObject().SetActive(false);
}

static void BuildLanguagePanel(MainScreenUi& ui, engine::GameObject* canvas) {
    engine::GameObject* pickers = engine::CreateGameObject("LanguagePanel", canvas);
    // Anchors at opposite corners with no extra size stretch the holder over the whole canvas, so
    // the dimmed covers inside it fill the screen as well.
    auto& rect = engine::RectTransform::Of(*pickers);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    ui.parts.languagePanel = pickers;
    // The counts are written by hand and must equal the lengths of the arrays, because
    // LanguagePicker gets a bare pointer and reads that many entries.
    LanguagePicker(ui, pickers, "IndiaPicker", kIndia, 9);
    LanguagePicker(ui, pickers, "WorldPicker", kWorld, 3);
}

static void BuildHowToPlay(MainScreenUi& ui, engine::GameObject* canvas) {
    const Vector2 size{440, 600};
    engine::GameObject* card = ui.Panel(canvas, "HowToPlayPanel", size, ui.parts.howToPlayPanel);
    ui.Localised(card, "Title", {0, 260}, {340, 44}, K::HowToPlayButton, 26);  // clear of the close button
    ui.Localised(card, "Notice", {0, 214}, {400, 48}, K::HowToPlayPanel, 14);
    engine::GameObject* pages = UiKit::Node(card, "Pages", {0, 20}, {400, 340});
    // The order is that of the pictures howto_0 to howto_5: page 3, for example, pairs howto_3
    // with the colour-changer text.
    const std::string* texts[] = {&K::DrawingInstruction, &K::WrongDrawingLineInstruction, &K::BarcoatersInstruction,
                                  &K::ColourChnagersInstruction, &K::GlueInstruction, &K::TimerCapsuleInstruction};
    // All six pages are created on the same spot, and their order as children of pages is their
    // page number.
    for (int p = 0; p < 6; ++p) {
        engine::Image* page = UiKit::Picture(pages, "Page" + std::to_string(p), {0, 0}, {400, 340}, Look::kEntry,
                                             "howto_" + std::to_string(p));
        ui.Localised(&page->gameObject(), "Text", {0, 100}, {380, 120}, *texts[p], 18);
    }
    // The colour-changer page names the colours on its examples.
    const std::string* colours[] = {&K::Red, &K::Yellow, &K::Orange, &K::Blue, &K::Green, &K::Purple, &K::Cyan, &K::Black};
    // GetChild(3) is the colour-changer page as long as the pages are the first children added.
    // Colour 6 (Cyan) goes to column 2 of the second row: x = -150 + 200 = 50, y = -110.
    for (int c = 0; c < 8; ++c) {
        const Vector2 at{-150.0f + 100.0f * static_cast<float>(c % 4), c < 4 ? -40.0f : -110.0f};
        ui.Localised(pages->GetChild(3), "Colour" + std::to_string(c), at, {96, 40}, *colours[c], 14);
    }
    auto* scroller = pages->AddComponent<ScrollSwipeImage>();
    engine::Slider* bar = MakeSlider(card, "Scrollbar", {0, -180}, nullptr);
    // MakeSlider leaves the value at 1, so the bar is put back to its low end before the scroller
    // gets it.
    bar->SetValueWithoutNotify(0);
    scroller->scrollbar = bar;
    // The arrow buttons capture a handle and check it when pressed, so a press after the scroller
    // is gone does nothing.
    engine::Handle<ScrollSwipeImage> steer = scroller;
    engine::Button* left = UiKit::MakeButton(card, "Left", {-170, -240}, {70, 50}, [steer] { if (steer.Get()) steer->LeftSideScroll(nullptr); });
    UiKit::White(UiKit::Label(&left->gameObject(), "Text", {0, 0}, {70, 50}, "<", 26));
    engine::Button* right = UiKit::MakeButton(card, "Right", {170, -240}, {70, 50}, [steer] { if (steer.Get()) steer->RightSideScroll(nullptr); });
    UiKit::White(UiKit::Label(&right->gameObject(), "Text", {0, 0}, {70, 50}, ">", 26));
    MainScreenUi::CloseButton(card, size, ui.parts.howToPlayPanel);
}

// The name labels the object, while the key selects the localised caption, which spans the whole
// button. The default colour has the same values as kButton in MainScreenLook.
static engine::Button* SettingsButton(MainScreenUi& ui, engine::GameObject* card, const std::string& name, Vector2 at, Vector2 size,
                                      const std::string& key, std::function<void()> click,
                                      engine::Color colour = engine::Color(0.2f, 0.55f, 0.9f)) {
    engine::Button* button = UiKit::MakeButton(card, name, at, size, std::move(click), colour);
    UiKit::White(ui.Localised(&button->gameObject(), "Text", {0, 0}, size, key, 16));
    return button;
}

// A switch: the off picture, covered by the on picture while on.
static void ColourBlindSwitch(MainScreenUi& ui, engine::GameObject* card, float y) {
    engine::Text* label = ui.Localised(card, "ColourBlindAidLabel", {-45, y}, {290, 40}, MainScreenKeys::ColourBlindAid, 16);
    label->alignment = engine::TextAnchor::MiddleLeft;
    engine::Image* off = UiKit::Picture(card, "ColourBlindAid", {150, y}, {76, 40}, Look::kLock, "switch_off");
    // The toggle sits on the off picture, which stays visible underneath and takes the press; the
    // on picture covers it fully, so its own raycastTarget is off.
    auto* toggle = off->gameObject().AddComponent<engine::Toggle>();
    engine::Image* on = UiKit::Cover(&off->gameObject(), "On", Look::kPlay);
    on->sprite = "switch_on";
    on->raycastTarget = false;
    toggle->graphic = on;
    toggle->targetGraphic = off;
    // Set silently, so building the switch does not reach the controller; the stored choice has to
    // be applied afterwards through colourBlindToggle.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.AddListener([](bool value) {
        // The controller is looked up at the moment of the change, so a change while there is none
        // is ignored.
        if (MainScreenManager* screen = MainScreenManager::Instance()) screen->UpdateColourBlindAid(value);
    });
    ui.parts.colourBlindToggle = toggle;
}

void MainScreenUi::BuildSettingsPanels(engine::GameObject* canvas) {
    const Vector2 size{440, 720};
    // Here Panel( calls this struct's member function, while Panel:: further down names the
    // PanelLook alias; C++ ignores functions when it looks up a name before ::.
    engine::GameObject* card = Panel(canvas, "SettingsPanel", size, parts.settingsPanel);
    Localised(card, "Title", {0, 322}, {300, 44}, K::SettingsPanel, 28);
    // Left empty here and kept in parts, so that the text can be filled in later.
    parts.versionLabel = UiKit::Label(card, "Version", {0, 290}, {200, 24}, "", 14);
    parts.versionLabel->color = Panel::kCaption;
    Localised(card, "AudioTitle", {0, 250}, {360, 34}, K::AudioPanel, 20);
    engine::Text* music = Localised(card, "MusicLabel", {-140, 208}, {120, 32}, MainScreenKeys::Music, 16);
    music->alignment = engine::TextAnchor::MiddleLeft;
    // The slider's new value goes straight to the named controller method as its float argument.
    gameMusicSlider = MakeSlider(card, "MusicSlider", {60, 208}, OnScreenValue(&MainScreenManager::UpdateMusicVolume));
    engine::Text* sound = Localised(card, "SoundLabel", {-140, 162}, {120, 32}, K::AudioButton, 16);
    sound->alignment = engine::TextAnchor::MiddleLeft;
    gameSoundEffectsSlider = MakeSlider(card, "SoundSlider", {60, 162}, OnScreenValue(&MainScreenManager::UpdateSoundEffects));
    ColourBlindSwitch(*this, card, 114);
    SettingsButton(*this, card, "LanguageButton", {0, 60}, {300, 50}, K::LanguageButton,
                   OnScreen([](MainScreenManager& s) { s.LanaguageSettings(); }));
    SettingsButton(*this, card, "HowToPlayButton", {0, 2}, {300, 50}, K::HowToPlayButton, OpenPanel(&MainScreenParts::howToPlayPanel));
    Localised(card, "ConnectionTitle", {0, -52}, {360, 34}, K::ConnectionPanel, 20);
    const char* networks[] = {GameConstants::Facebook, GameConstants::Instagram, GameConstants::Twitter};
    // Centres at -140, 0 and 140 with a width of 126 leave 14 units between neighbouring buttons.
    for (int i = 0; i < 3; ++i) {
        // A string copy for the lambda to keep; the same name is the object's name, the caption
        // and the argument to the controller, so the caption is not translated.
        const std::string network = networks[i];
        engine::Button* button = UiKit::MakeButton(card, network, {-140.0f + 140.0f * static_cast<float>(i), -100}, {126, 48},
                                                   OnScreen([network](MainScreenManager& s) { s.SocialNetworkConnection(network); }));
        UiKit::White(UiKit::Label(&button->gameObject(), "Text", {0, 0}, {126, 48}, network, 16));
    }
    Localised(card, "ConnectButton", {0, -140}, {360, 26}, K::ConnectButton, 14)->color = Panel::kCaption;
    Localised(card, "PrivacyTitle", {0, -178}, {360, 30}, K::PrivacyPanel, 18);
    SettingsButton(*this, card, "PrivacyButton", {0, -220}, {300, 48}, K::PrivacyButton,
                   OnScreen([](MainScreenManager& s) { s.TermsAndConditionsWebsite(); }));
    SettingsButton(*this, card, "ExitButton", {0, -292}, {300, 54}, K::ExitButton, OnScreen([](MainScreenManager& s) { s.QuitGame(); }), Look::kClose);
    CloseButton(card, size, parts.settingsPanel);
    // Both are opened from the settings panel, so they are built after it on the same canvas to be
    // drawn above it.
    BuildHowToPlay(*this, canvas);
    BuildLanguagePanel(*this, canvas);
}

}  // namespace huefall
