#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "data/ProfileCheck.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Singleton.h"
#include "engine/Task.h"
#include "mainscreen/MainScreenParts.h"
#include "text/ButtonAndPanel.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace huefall {

class AudioManager;
class PlayGameScript;
struct Booster;
struct Episode;
struct Level;
struct UIManager;

// The controller of the main screen ("MainScreen"): the next-level search, the episode map and
// level buttons, level start, the panels and settings, the shop and the offline reward, the
// profile and the first-visit walk-through. The scene objects it works on are listed in
// MainScreenParts (children by position); the fields below are the ones other code sets.
class MainScreenManager : public engine::Singleton<MainScreenManager> {
public:
    using ProgressStatus = GameEnums::ProgressStatus;
    using ThemeType = GameEnums::ThemeType;
    using AdsStatus = GameEnums::AdsStatus;

    engine::Handle<engine::GameObject> instructionPanel;  // full-screen walk-through button
    std::array<engine::Handle<engine::GameObject>, 2> userNameEditPanel;  // [0] during the walk-through
    engine::Handle<engine::GameObject> userNamePanel;
    engine::Handle<engine::Image> hiddenPanel;
    std::shared_ptr<UIManager> userHelpText;
    MainScreenParts parts;
    std::vector<engine::Handle<engine::GameObject>> buttonList;  // level buttons by level number
    std::vector<std::string> boosterSprite, themeSprite, profieSprite;
    engine::Handle<engine::Image> profileImage;
    engine::Handle<engine::Slider> gameMusicSlider, gameSoundEffectsSlider;
    std::vector<ButtonAndPanel> buttonAndPanel;  // every localised label, in the scene's order
    std::vector<std::string> buttonAndPanelKeys;  // the localisation key of each label, same order
    engine::Handle<engine::Text> hindiLanguageLabel;
    engine::Handle<engine::Text> offlineEarningGoldText;

    engine::Handle<AudioManager> audioManager;
    engine::Handle<PlayGameScript> playGameScript;  // found at creation
    ThemeType currentMainscreenTheme = ThemeType::Basic;
    int boosterTypeSelected = 0;
    int episodeActiveNo = 0;
    int levelActiveNo = 0;
    int levelTobeLoaded = 0;
    int goldCoinToBeGiven = 0;

    // How the social and privacy pages are opened; tests put a recorder here.
    std::function<bool(const std::string&)> openUrl;

    engine::Slider* GameMusicSlider() const;
    engine::Slider* GameSoundEffectsSlider() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Labels, map and level start ----
    void UpdateButtonAndPanelText();
    int LoadingLevel();
    void Map(bool clicked);
    void Episode(const std::string& PanelName);
    void LevelOpen(int levelNumber);
    engine::Task ButtonAnimation(int levelPlayable);
    void StartGamePlay();

    // ---- Panels and settings ----
    void ShopPanel();
    void SettingsClicked();
    void Shield();
    void Gold(bool enableAnimator);
    void SocialNetworkConnection(const std::string& socialNetworkName);
    void TermsAndConditionsWebsite();
    void QuitGame();
    void LanaguageSettings();
    void SetUserLanguage(int languageNo);
    void UpdateMusicVolume(float volume);
    void UpdateSoundEffects(float volume);
    // The colour-blind aid toggle: stores the choice in the data dir at once.
    void UpdateColourBlindAid(bool on);
    void PlayDefaultButtonSound();
    // The sign-in control: signs the player in to the game services and says how it went.
    void SignInClicked();
    // The control's label: the signed-in line once signed in, else the offer.
    void ShowSignInState();

    // ---- Shop, themes, inventory and dialogs ----
    void BuyEpisode(int levelno);
    void BuyTheme(int themeNo);
    void SetTheme(int themeType);
    void Themes();
    void BuyBoosters(int boosterType);
    void InventoryUpdate();
    engine::Task SuccessfullyThemeBoughtDialog(int themeno);
    engine::Task SuccessfullyBoosterBoughtDialog(int buttonNo);
    engine::Task SuccessfullyEpisodeBoughtDialog(int epidsodeNo);
    engine::Task NotEnoughGoldDialog(int alertType);

    // ---- Offline reward ----
    void CheckOfflineEarnings();
    void OfflineButtonclick();
    void ShowAdForTripleGold();
    void ShownAdsStatus(AdsStatus adsStatus);

    // ---- Profile, avatar, rank and walk-through ----
    void LoadUserProfile();
    void Profile(int imageClickedType);
    void SelectUserAvatar(int userImageType);
    void PlayerNameEditPanel(bool isEditPanelOpen);
    void SetUserName();
    int GivingRankToUser();
    int CalculatingRank(int userPoints, int userNeededPointForRank, int rank);
    void PlayNextAnimation();

    // The font slot of each language (by Language value 0 to 10); -1 for any other value.
    static int LanguageFont(int languageNo);

    // The longest nickname kept, in characters (not bytes).
    static constexpr int kNickNameCharacters = static_cast<int>(ProfileCheck::kNickNameCharacters);

private:
    void ButtonSound();
    void StartDialog(engine::Task dialog);
    void ShowLevelButton(int levelNumber, const Level* level);
    void SetShopGoldLabels();
    void OpenPage(const std::string& url, const std::string& unavailableKey);
    void ShowShopPrices();
    void ShowOwnedLooks();
    void ShowColourBlindAid();
    void ShowThemeMark(int theme, bool shown);
    void ShowThemeOwned(int theme);
    bool ThemeMarkShown(int theme) const;
    void PayOfflineReward(int coins);
    void StopListeningForAds();
    Booster* LastPlayedBoosters() const;
    engine::Task ShowDialogElement(engine::Handle<engine::GameObject> element);
    // The key's sentence in the player's language; url takes the place of "{}" in it.
    engine::Task LocalisedAlertDialog(const std::string& key, const std::string& url = "");

    std::optional<int> adListener_;
    std::optional<int> searchedEpisode_;  // the episode the last next-level search chose
};

}  // namespace huefall
