// The panel buttons, the settings (volumes, language), the web pages and quitting.
#include <array>
#include <iostream>

#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "data/GameMusic.h"
#include "data/UserDataModel.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/ColourBlindAid.h"
#include "flow/GameManager.h"
#include "mainscreen/MainScreenManager.h"
#include "mainscreen/MainScreenReports.h"
#include "platform/InstallPlace.h"
#include "services/AudioManager.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"
#include "text/ButtonAndPanelText.h"

namespace huefall {
namespace {
// Null as long as there is no manager or no player record, so each caller checks it.
UserDataModel* Player() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->UserDataModelInstance.get() : nullptr;
}

// Creates the music record on first use, so the volume setters can write to a player who has none
// yet.
GameMusic& Music(UserDataModel& player) {
    if (!player.Music) player.Music = std::make_shared<GameMusic>();
    return *player.Music;
}

// The font of each language, by language number.
constexpr std::array<int, 11> kLanguageFonts = {0, 2, 1, 8, 6, 5, 3, 7, 4, 0, 0};

// The table holds the name of a setting and not the address, so the address is looked up at each
// click.
struct PageSetting {
    const char* name;     // what the button passes
    const char* setting;  // where the address is configured
};
const PageSetting kSocialPages[] = {
    {GameConstants::Facebook, "links.facebookPage"},
    {GameConstants::Instagram, "links.instagramPage"},
    {GameConstants::Twitter, "links.twitterPage"},
};
}  // namespace

// Refreshes the gold and the prices from the records each time, because both may have changed
// since the shop was last open.
void MainScreenManager::ShopPanel() {
    ButtonSound();
    MainScreenReports::ButtonSelection("Shop_Button");
    SetShopGoldLabels();
    ShowShopPrices();
}

void MainScreenManager::SettingsClicked() { MainScreenReports::ButtonSelection("Settings_Button"); }

void MainScreenManager::Shield() {
    ButtonSound();
    MainScreenReports::ButtonSelection("Shield_Button");
}

// The caller decides whether the coin animation runs; the amount is refreshed either way.
void MainScreenManager::Gold(bool enableAnimator) {
    ButtonSound();
    MainScreenReports::ButtonSelection("Coins_Button");
    UserDataModel* player = Player();
    if (engine::Text* label = parts.coinGoldLabel.Get(); label && player) label->text = std::to_string(player->GoldCoins);
    if (engine::Animator* animator = parts.coinAnimator.Get()) animator->SetEnabled(enableAnimator);
}

// The name must match an entry exactly. An unknown name gives the sound and nothing else; a known
// one without a configured address reaches OpenPage as an empty text.
void MainScreenManager::SocialNetworkConnection(const std::string& socialNetworkName) {
    ButtonSound();
    for (const PageSetting& page : kSocialPages) {
        if (socialNetworkName != page.name) continue;
        OpenPage(engine::Settings::GetString(page.setting, ""), ButtonAndPanelText::PageUnavailable);
    }
}

void MainScreenManager::TermsAndConditionsWebsite() {
    ButtonSound();
    OpenPage(engine::Settings::GetString("links.privacyPage", ""), ButtonAndPanelText::PrivacyPageUnavailable);
}

// There are three outcomes: no address shows the caller's own message, an address that would not
// open is shown to the player in the message, and a page that opens needs no dialog.
void MainScreenManager::OpenPage(const std::string& url, const std::string& unavailableKey) {
    if (url.empty()) {
        StartDialog(LocalisedAlertDialog(unavailableKey));
    } else if (!openUrl(url)) {
        // The address is passed on to take the place of the mark in the sentence.
        StartDialog(LocalisedAlertDialog(ButtonAndPanelText::PageNotOpened, url));
    }
}

// Progress that could not be stored keeps the game open, so that nothing is lost by quitting.
void MainScreenManager::QuitGame() {
    ButtonSound();
    GameManager* manager = GameManager::Instance();
    std::vector<std::string> problems;
    // An empty list means everything was stored. A single problem is enough to cancel quitting;
    // without a manager there is nothing to save and the game quits.
    if (manager) problems = manager->SaveRecords();
    if (!problems.empty()) {
        for (const std::string& problem : problems) std::cerr << problem << '\n';  // the detail, for a bug report
        StartDialog(LocalisedAlertDialog(ButtonAndPanelText::ProgressNotSaved));
        return;
    }
    engine::Application::Quit();
}

void MainScreenManager::LanaguageSettings() {
    ButtonSound();
    MainScreenReports::ButtonSelection("Language_Button");
    engine::GameObject* panel = parts.languagePanel.Get();
    // Both children are needed: the first is for players in India, the second for everyone else.
    if (!panel || panel->childCount() < 2) return;
    UserDataModel* player = Player();
    // The country must read exactly "India"; a player without a country, or no player at all, gets
    // the second list.
    const bool india = player && player->UserCountry.value_or("") == "India";
    panel->GetChild(india ? 0 : 1)->SetActive(true);
}

void MainScreenManager::SetUserLanguage(int languageNo) {
    GameManager* manager = GameManager::Instance();
    UserDataModel* player = Player();
    // LanguageFont also serves as the range check, and its -1 keeps a bad number out of the casts
    // and the name lookup below.
    if (const int font = LanguageFont(languageNo); font >= 0 && manager && player) {
        const auto language = static_cast<GameEnums::Language>(languageNo);
        player->UserLanguage = language;
        // The player's record, the text system, the install place and the font change together, so
        // that texts and letters belong to the same language.
        LocalisationSystem::language = language;
        InstallPlace::SetLanguage(std::string(EnumNames<GameEnums::Language>::names[static_cast<size_t>(language)]));
        manager->LoadedFontAsset = std::string(FontSlots::Get(font).name);
    }
    // Comes last, after language and font are set. It also runs for a refused number, which just
    // redraws the texts as they are.
    UpdateButtonAndPanelText();
}

// Language 3 gives font slot 8, while 0, 9 and 10 share slot 0. A number outside the table gives
// -1, which SetUserLanguage takes as a refusal.
int MainScreenManager::LanguageFont(int languageNo) {
    if (languageNo < 0 || static_cast<size_t>(languageNo) >= kLanguageFonts.size()) return -1;
    return kLanguageFonts[static_cast<size_t>(languageNo)];
}

// Hearing the change and storing it are independent: without an audio manager the volume is still
// kept, and without a player it still sounds.
void MainScreenManager::UpdateMusicVolume(float volume) {
    if (AudioManager* audio = audioManager.Get()) audio->SetMusicVolume(volume);
    if (UserDataModel* player = Player()) Music(*player).GameMusicStatus = volume;
}

void MainScreenManager::UpdateSoundEffects(float volume) {
    if (AudioManager* audio = audioManager.Get()) audio->SetSoundEffectsVolume(volume);
    if (UserDataModel* player = Player()) Music(*player).GameSoundStatus = volume;
}

// The toggle shows what the data dir holds, so a refused write shows as not taken.
void MainScreenManager::UpdateColourBlindAid(bool on) {
    ButtonSound();
    if (!SetColourBlindAid(on)) StartDialog(LocalisedAlertDialog(ButtonAndPanelText::ColourSymbolsNotSaved));
    // Runs after success and failure alike, since the toggle has already moved under the player's
    // finger and may have to go back.
    ShowColourBlindAid();
}

void MainScreenManager::ShowColourBlindAid() {
    // Set without notifying, or the toggle's own change event could call UpdateColourBlindAid
    // again.
    if (engine::Toggle* toggle = parts.colourBlindToggle.Get()) toggle->SetIsOnWithoutNotify(ColourBlindAidOn());
}

}  // namespace huefall
