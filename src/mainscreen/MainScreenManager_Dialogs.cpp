// The three-second dialogs of the shop, sharing one panel.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "mainscreen/MainScreenManager.h"
#include "text/ButtonAndPanelText.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
// LocalisedAlertDialog puts the address where a sentence holds this mark; with an empty address
// the mark is simply cut out.
constexpr std::string_view kUrlMark = "{}";
}  // namespace
namespace {
// Every dialog in this file ends in ShowDialogElement, so this one wait sets how long each of them
// stays up.
constexpr float kDialogSeconds = 3.0f;

// The picture and the texts sit on their elements, their parents.
engine::GameObject* ObjectOf(const engine::Handle<engine::Image>& picture) {
    // Gives null when the picture is gone; ShowDialogElement then shows the bare panel for its
    // time.
    return picture.Get() ? picture->gameObject().parent() : nullptr;
}

engine::GameObject* ObjectOf(const engine::Handle<engine::Text>& text) {
    return text.Get() ? text->gameObject().parent() : nullptr;
}
}  // namespace

// A dialog that starts while another shows takes the panel over; the older one's end still
// hides its own element only.
void MainScreenManager::StartDialog(engine::Task dialog) { StartCoroutine(std::move(dialog)); }

// The element comes in as a handle by value, so the coroutine keeps its own copy across the wait.
// A missing panel or element is skipped and the other one still shows.
engine::Task MainScreenManager::ShowDialogElement(engine::Handle<engine::GameObject> element) {
    engine::Handle<engine::GameObject> panel = parts.successFullPanel;
    if (panel.Get()) panel->SetActive(true);
    if (element.Get()) element->SetActive(true);
    co_await engine::WaitForSeconds{kDialogSeconds};
    // Three seconds have passed and either object may have been destroyed, so both handles are
    // asked again instead of trusting the checks made before the wait.
    if (element.Get()) element->SetActive(false);
    if (panel.Get()) panel->SetActive(false);
}

// There is no co_await here, so this is a plain function: the picture is changed during the call
// itself, and the returned task merely shows and hides the element. A number outside themeSprite
// keeps the earlier picture, and the dialog still appears.
engine::Task MainScreenManager::SuccessfullyThemeBoughtDialog(int themeno) {
    if (engine::Image* picture = parts.dialogPicture.Get(); picture && themeno >= 0 && static_cast<size_t>(themeno) < themeSprite.size()) {
        picture->sprite = themeSprite[static_cast<size_t>(themeno)];
    }
    return ShowDialogElement(ObjectOf(parts.dialogPicture));
}

// The number is a position in boosterSprite, not a booster type: BuyBoosters passes the picture of
// its sale entry, for example 3 for glue.
engine::Task MainScreenManager::SuccessfullyBoosterBoughtDialog(int buttonNo) {
    if (engine::Image* picture = parts.dialogPicture.Get(); picture && buttonNo >= 0 && static_cast<size_t>(buttonNo) < boosterSprite.size()) {
        picture->sprite = boosterSprite[static_cast<size_t>(buttonNo)];
    }
    return ShowDialogElement(ObjectOf(parts.dialogPicture));
}

// Episode numbers count from 0, so episode 1 takes kNumerals[0] and reads " - II", and episode 3
// reads " - IV". Number 0 has no numeral and leaves the text as it was. Without a translation the
// numeral stands alone.
engine::Task MainScreenManager::SuccessfullyEpisodeBoughtDialog(int epidsodeNo) {
    static const char* const kNumerals[] = {" - II", " - III", " - IV"};
    if (engine::Text* text = parts.dialogText.Get(); text && epidsodeNo >= 1 && epidsodeNo <= 3) {
        text->text = LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::EpisodeBuy).value_or("") + kNumerals[epidsodeNo - 1];
    }
    return ShowDialogElement(ObjectOf(parts.dialogText));
}

// The type picks the message: 0 for too little gold, 1 for an episode already owned, 2 for a theme
// already owned. Another value leaves the old text in place, and the dialog still shows.
engine::Task MainScreenManager::NotEnoughGoldDialog(int alertType) {
    static const std::string* const kKeys[] = {&ButtonAndPanelText::NoenoughCoinsText, &ButtonAndPanelText::EpisodeBoughtText,
                                               &ButtonAndPanelText::ThemeBoughtText};
    if (engine::Text* alert = parts.dialogAlert.Get()) {
        GameManager* manager = GameManager::Instance();
        if (manager) alert->font = manager->LoadedFontAsset;
        if (alertType >= 0 && alertType <= 2) alert->text = LocalisationSystem::GetLocalisedValue(*kKeys[alertType]).value_or("");
    }
    return ShowDialogElement(ObjectOf(parts.dialogAlert));
}

// An address cannot pass through the legacy Hindi letters, so a sentence holding one is shown in
// Unicode with the plain Devanagari font.
engine::Task MainScreenManager::LocalisedAlertDialog(const std::string& key, const std::string& url) {
    if (engine::Text* alert = parts.dialogAlert.Get()) {
        GameManager* manager = GameManager::Instance();
        alert->font = manager ? manager->LoadedFontAsset : std::string();
        const int slot = FontSlots::Find(alert->font);
        // Three things must hold before the sentence is switched to Unicode: there is an address,
        // the font name is a known slot, and that slot uses the legacy letters. A sentence without
        // an address keeps the loaded font.
        const bool unicode = !url.empty() && slot >= 0 && FontSlots::Get(slot).legacyHindi;
        std::string text = LocalisationSystem::GetLocalisedValue(key).value_or("");
        if (unicode) {
            // The entry is read straight from the language's table to get the raw Unicode
            // sentence. A key the table lacks gives an empty text.
            const std::string* raw = LocalisationSystem::TableFor(LocalisationSystem::language).Find(key);
            text = raw ? *raw : std::string();
            alert->font = FontSlots::Get(FontSlots::ForLanguage(GameEnums::Language::Marathi)).name;
        }
        // Runs after the text has been chosen, so both forms get their address. The first mark
        // alone is replaced.
        if (const size_t at = text.find(kUrlMark); at != std::string::npos) text.replace(at, kUrlMark.size(), url);
        alert->text = std::move(text);
    }
    return ShowDialogElement(ObjectOf(parts.dialogAlert));
}

}  // namespace huefall
