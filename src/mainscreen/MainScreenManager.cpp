// Creation and start of the main screen, its labels, and the helpers every concern shares.
#include <stdexcept>

#include "mainscreen/MainScreenManager.h"

#include "ads/GameAdManager.h"
#include "data/GameConstants.h"
#include "data/GameMusic.h"
#include "data/UserDataModel.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/ThemeSetting.h"
#include "level/UIManager.h"
#include "mainscreen/MainScreenReports.h"
#include "services/AudioManager.h"
#include "services/PlayGameScript.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall {

engine::Slider* MainScreenManager::GameMusicSlider() const { return gameMusicSlider.Get(); }
engine::Slider* MainScreenManager::GameSoundEffectsSlider() const { return gameSoundEffectsSlider.Get(); }

// Sets up what the screen shows before Start looks for the level to play. Without a GameManager or
// a profile, player is null: the walk-through stays off, the theme is Basic, and the gold label
// and sliders are left as they were.
void MainScreenManager::Awake() {
    // An opener set before creation is kept, so a test's recorder is not overwritten.
    if (!openUrl) openUrl = [](const std::string& url) { return engine::Application::OpenURL(url); };
    boosterTypeSelected = 0;
    UpdateButtonAndPanelText();
    if (engine::Text* version = parts.versionLabel.Get()) version->text = GameConstants::GameVersion;
    GameManager* manager = GameManager::Instance();
    UserDataModel* player = manager ? manager->UserDataModelInstance.get() : nullptr;
    const bool walkThrough = player && player->MainScreenInstructionMode == GameEnums::CheckStatus::Enable;
    userNamePanel = userNameEditPanel[walkThrough ? 0 : 1];
    if (engine::GameObject* panel = instructionPanel.Get()) panel->SetActive(walkThrough);
    // Only switched off here. During the walk-through the overlay keeps the state it had.
    if (engine::Image* overlay = hiddenPanel.Get(); overlay && !walkThrough) overlay->gameObject().SetActive(false);
    if (walkThrough && userHelpText) StartCoroutine(userHelpText->PlayInstructionAnimation(GameEnums::InstructionType::ClickPlayButton));
    currentMainscreenTheme = player ? player->CurrentActiveTheme : ThemeType::Basic;
    if (ThemeSetting* theme = ThemeSetting::Instance()) theme->ReplacImage(currentMainscreenTheme);
    // ButtonSound plays through this handle, so clicks make no sound before it is set.
    audioManager = AudioManager::Instance();
    playGameScript = engine::Engine::Current().FindObjectOfType<PlayGameScript>();
    LoadUserProfile();
    if (engine::Text* gold = parts.coinGoldLabel.Get(); gold && player) gold->text = std::to_string(player->GoldCoins);
    // The sliders start at the stored volumes without setting them again.
    if (player && player->Music) {
        if (engine::Slider* music = gameMusicSlider.Get()) music->SetValueWithoutNotify(player->Music->GameMusicStatus);
        if (engine::Slider* sound = gameSoundEffectsSlider.Get()) sound->SetValueWithoutNotify(player->Music->GameSoundStatus);
    }
    ShowColourBlindAid();
}

void MainScreenManager::Start() {
    MainScreenReports::AtMainScreen();
    // With the manager or the catalogue missing, both numbers keep the values they had.
    if (GameManager* manager = GameManager::Instance(); manager && GameManager::DataModelInstance) {
        episodeActiveNo = manager->LastPlayedEpisode();
        try {
            levelActiveNo = manager->LastPlayedLevel();
        } catch (const std::out_of_range&) {
            levelActiveNo = 0;  // an active episode the catalogue lacks: the search below picks one
        }
    }
    levelTobeLoaded = LoadingLevel();
    MainScreenReports::CodeStatus("mainadengine_bannerAd_requested");
    GameManager* manager = GameManager::Instance();
    // The request is reported above whether or not a banner follows. A missing manager is treated
    // like a switched-off flag and gives the same second report.
    if (manager && manager->IsBannerAdPlayable) {
        if (GameAdManager* ads = GameAdManager::Instance()) ads->ShowBannerAd();
    } else {
        MainScreenReports::CodeStatus("mainadengine_bannerAd_remoteconfigfalse");
    }
    CheckOfflineEarnings();
}

void MainScreenManager::OnDestroy() { StopListeningForAds(); }

// Gives the listed labels the loaded font and their localised text. Labels and keys are paired by
// position, so a change to the order of one list must be made in the other. A label beyond the end
// of the key list gets the font but keeps its text, and a key without a translation empties its
// label.
void MainScreenManager::UpdateButtonAndPanelText() {
    GameManager* manager = GameManager::Instance();
    const std::string font = manager ? manager->LoadedFontAsset : std::string();
    for (size_t i = 0; i < buttonAndPanel.size(); ++i) {
        engine::Text* label = buttonAndPanel[i].textName.Get();
        // An unset label still uses up its index, so the labels after it keep their own keys.
        if (!label) continue;
        label->font = font;
        if (i < buttonAndPanelKeys.size()) label->text = LocalisationSystem::GetLocalisedValue(buttonAndPanelKeys[i]).value_or("");
    }
    // The Hindi entry of the picker reads in Hindi whatever the language.
    if (engine::Text* hindi = hindiLanguageLabel.Get()) {
        hindi->font = std::string(FontSlots::Get(2).name);
        // Kruti Dev is a legacy encoding that puts Devanagari glyphs on Latin character codes, so
        // the converted text reads properly only in a font made for it. Change the font slot and
        // this conversion together.
        hindi->text = ModifyHindiText::UnicodeToKrutiDev(std::string_view("हिन्दी"));
    }
    ShowSignInState();
}

// Does nothing when there is no audio manager, so callers need no check of their own.
void MainScreenManager::ButtonSound() {
    if (AudioManager* audio = audioManager.Get()) audio->PlaySoundEffects(GameConstants::ButtonSound, 3, true);
}

// The public way to the private ButtonSound, for callers outside the class.
void MainScreenManager::PlayDefaultButtonSound() { ButtonSound(); }

}  // namespace huefall
