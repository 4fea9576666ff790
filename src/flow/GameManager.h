#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "data/ServiceSettings.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/ui/UiEvent.h"
#include "flow/GeoLocation.h"
#include "text/ButtonAndPanel.h"
#include "text/SystemAlertMessage.h"

namespace huefall {

// The records are held by pointer here; a unit that reads one includes its header.
struct Episode;
struct EpisodeData;
struct GameDataModel;
struct GameObjectProperties;
struct GameUserState;
struct InstructionData;
struct Level;
struct ThemeData;
struct UserDataModel;
struct UserUpdation;

// The long-lived flow controller: the records of the whole run, the episode and level being
// played, the font of the current language, the advertisement settings and the event that
// relays advertisement outcomes to whichever screen asked. The first instance survives every
// scene change; a later copy destroys itself.
//
// Split by concern: GameManager.cpp (creation, advertisement outcomes, pause and quit),
// _Startup.cpp (start-up, privacy and terms, the greeting), _Loading.cpp (records, merges,
// returning players, level swap), _Progress.cpp (queries and the snapshot), _Language.cpp
// (location and language).
//
// Start scene positions it relies on: termsOfServicePanel child 0 the terms text, child 1 the
// service text; languageUI child 0 the Indian sub-panel, child 1 the Spanish and Portuguese one;
// gameUI child 0 the help-character panel (its Animator takes "HelpCharacterMovementEnabled";
// its child 0 is the character, whose own Animator is switched on in the Basic theme), child 1
// the greeting text.
class GameManager : public engine::Behaviour, public ServiceSettings {
public:
    using AdsStatus = GameEnums::AdsStatus;
    using OnCallback = std::function<void(AdsStatus)>;
    // Listeners are called in the order they were added; one added or removed while the event
    // runs takes effect from the next outcome.
    using AdCallingEvent = engine::UiEvent<AdsStatus>;

    static GameManager* Instance() { return instance_.Get(); }

    // The level catalogue with level progress, shared by every screen of the run.
    static inline std::shared_ptr<GameDataModel> DataModelInstance;

    std::shared_ptr<UserUpdation> UserUpdationJsonData;
    std::shared_ptr<GameObjectProperties> GamePropertiesInstance;
    std::shared_ptr<SystemAlertMessage> SystemUiTextMessage;
    std::shared_ptr<GameUserState> UserStateInstance;
    GeoLocation data;  // the last geolocation answer
    static inline bool IsNewerLevelAvailable = false;
    bool checkIfNewUser = false;  // an earlier release ran on this device
    bool debugModeEnabled = false;

    // Working state of the snapshot.
    std::vector<std::shared_ptr<ThemeData>> themeDatas;
    std::vector<std::shared_ptr<EpisodeData>> episodeDatas;
    std::vector<std::shared_ptr<InstructionData>> instructionDatas;
    int32_t levelWonCount = 0;

    // Episode and level being played or shown, counted from 0 (list positions).
    int32_t EpisodeActiveNumber = 0;
    int32_t LevelActiveNumber = 0;

    // The font slot of the current language (a name the text renderer resolves).
    std::string LoadedFontAsset;
    // Element 0: continue label, 1: maker's name, 2: the Hindi language button's label.
    std::vector<ButtonAndPanel> buttonAndPanel;
    engine::Handle<engine::GameObject> termsOfServicePanel;
    engine::Handle<engine::GameObject> gameUI;
    engine::Handle<engine::GameObject> languageUI;

    // Set by the start scene: the start-up sequence runs once this manager has started. A
    // manager made elsewhere (a level opened straight from the command line) only serves.
    bool runsStartUp = false;
    // Set by the level screen while it lives: the catalogue it plays on, which pause and quit
    // hand back before saving.
    std::function<std::shared_ptr<GameDataModel>()> levelScreenCatalogue;

    // The advertisement and feature settings and the profile: in ServiceSettings, which the
    // services below the flow read.

    AdCallingEvent AdCalling;

    // Passes an advertisement outcome to every listener of AdCalling; none: nothing happens.
    void AdStatusCallback(AdsStatus adsStatus);

    void InitializeDefaultRemoteConfigValue();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- Start-up and terms ----
    // A carrier or local network is reported reachable; says nothing of real connectivity.
    static bool IsNetWorkAvailable();
    void TermsOfServiceAgreeOrDisAgree(bool agree);
    void TermsAndConditionsWebsite();
    void UserAuthentication();
    void UpdateButtonAndPanelText();
    void StartPrivacySequence();
    // Sentences for the player about the records at start-up (a damaged record moved aside,
    // nothing to play); empty when all went well.
    const std::vector<std::string>& StartupNotices() const { return startupNotices_; }
    // True when neither a stored nor a packed catalogue or profile could be read: the start-up
    // stops on the start screen with a notice instead of showing an empty game.
    bool NothingToPlay() const { return nothingToPlay_; }

    // ---- Records ----
    std::shared_ptr<SystemAlertMessage> GetHelperTextUi();
    void LoadUserUpdate();
    void SaveUserUpdate();
    void LoadGameObjectProperties();
    void LoadUserDataModel();
    std::shared_ptr<UserDataModel> MergingUserDataModel(std::shared_ptr<UserDataModel> userData);
    void SaveUserDataModel();
    void LoadingInitialLevelData();
    std::shared_ptr<GameDataModel> MergingGameDataModel(const GameDataModel& gamedata);
    void SaveGameDataModel();
    void ReturningUserAfterDays();
    static bool IsUserNew();
    void LevelSwap();
    void IsUserAcceptingUpdate(bool isUpdateOkay);
    // The three records as on pause and quit: catalogue, profile, update flags. Returns the
    // reasons of the saves that failed (each one a sentence), empty when all were stored.
    std::vector<std::string> SaveRecords();

    // ---- Progress ----
    std::shared_ptr<Episode> InprogressEpisode() const;
    std::shared_ptr<Level> InProgressLevel() const;
    int32_t LastPlayedEpisode() const;
    int32_t LastPlayedLevel() const;  // throws std::out_of_range for an EpisodeActiveNumber outside the list
    void SaveGameUserState();
    void MergingUserDatatoLocalData();

    // ---- Language ----
    void SetUserLanguage(int32_t languageNo);

    // ---- Main screen ----
    // The sentence of the last save that failed, once; none when every save since was stored.
    std::optional<std::string> TakeSaveError();

    // True for the instance that other code reaches; false for a copy that is going.
    bool IsInstance() const { return instance_.Get() == this; }

private:
    engine::Task StartUpSequence();
    engine::Task UserPrivacyPolicy();
    engine::Task LoadLevelAsynchronously(int levelIndex);
    engine::Task GettingLocation();
    void SwitchPreferedLanguage(int32_t languageNo);
    void ContinueWithoutPanel();
    void ShowLanguagePanel(int subPanel);
    void ApplyTheme();
    void SetHindiButtonLabel();
    bool PassPhraseOpensRecords();
    void QuarantineDamagedRecords();
    void CheckSomethingToPlay();
    void SetHelpCharacter(int value);
    void SetGreeting();
    std::vector<std::shared_ptr<ThemeData>> GetThemeData();
    std::vector<std::shared_ptr<EpisodeData>> GetEpisodeData();
    std::vector<std::shared_ptr<InstructionData>> GetInstructionData();
    void UpdateBoosterDataToUserState();
    void UpdateThemeData();
    void UpdateEpisodeData();

    static inline engine::Handle<GameManager> instance_;
    std::vector<std::string> startupNotices_;
    std::string lastSaveError_;
    std::map<std::string, std::string> savedText_;  // key -> the record's JSON as it is stored
    // The stored records the start-up's check loaded, handed to the loaders after it so that no
    // record is decrypted and parsed twice; emptied once they have run.
    struct CheckedRecords {
        std::shared_ptr<UserUpdation> flags;
        std::shared_ptr<UserDataModel> profile;
        std::shared_ptr<GameDataModel> catalogue;
        std::map<std::string, std::string> texts;  // key -> the JSON each was read from
    } checked_;
    bool nothingToPlay_ = false;
    bool started_ = false;
};

}  // namespace huefall
