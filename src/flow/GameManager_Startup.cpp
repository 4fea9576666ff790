// The start-up: records, the privacy and terms gate, the first-run greeting, the main screen.
#include <chrono>
#include <exception>
#include <utility>

#include "ads/GameAdManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "flow/FlowReports.h"
#include "flow/GameManager.h"
#include "flow/LocalDateTime.h"
#include "flow/SystemLanguage.h"
#include "flow/ThemeSetting.h"
#include "platform/Permission.h"
#include "text/ButtonAndPanelText.h"
#include "text/CaptionSize.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

namespace huefall {
namespace {
using CheckStatus = GameEnums::CheckStatus;
using Language = GameEnums::Language;
constexpr int kSmallerContinueLabel = 5;
// Added to the time of agreement: accepting at 10:00:00 stores 12:00:00 of the same day.
constexpr auto kOfflineRewardDelay = std::chrono::minutes(120);

// Follows child positions down from the root: {3, 0} is the first child of the fourth child. A
// missing root or a position past the last child gives null, so callers must check; positions must
// not be negative.
engine::GameObject* ChildOf(const engine::Handle<engine::GameObject>& root, std::initializer_list<int> path) {
    engine::GameObject* at = root.Get();
    for (int index : path) {
        if (!at || index >= at->childCount()) return nullptr;
        at = at->GetChild(index);
    }
    return at;
}

// Passes null through, so it can wrap ChildOf directly and one check at the end is enough.
engine::Text* TextOf(engine::GameObject* object) { return object ? object->GetComponent<engine::Text>() : nullptr; }

// A key without a translation becomes empty text, which blanks the label it is assigned to.
std::string Localised(const std::string& key) { return LocalisationSystem::GetLocalisedValue(key).value_or(""); }

void Show(const engine::Handle<engine::GameObject>& panel, bool visible) {
    if (engine::GameObject* object = panel.Get()) object->SetActive(visible);
}
}  // namespace

void GameManager::SetHindiButtonLabel() {
    if (buttonAndPanel.size() < 3) return;
    // Kruti Dev is a legacy font with its own character mapping, so Unicode Hindi has to be
    // converted before it can be read in that font.
    if (engine::Text* label = buttonAndPanel[2].textName.Get()) label->text = ModifyHindiText::UnicodeToKrutiDev("हिन्दी");
}

// Does nothing until both the theme setting and the profile exist.
void GameManager::ApplyTheme() {
    ThemeSetting* theme = ThemeSetting::Instance();
    if (theme && UserDataModelInstance) theme->ReplacImage(UserDataModelInstance->CurrentActiveTheme);
}

// Loads the records, waits briefly with the theme applied, then continues by language choice or
// location. The branch is picked before the wait and carried out after it, once the player's
// position is known.
engine::Task GameManager::StartUpSequence() {
    engine::Application::sleepTimeout = -1;  // never sleep while the game runs
    FlowReports::AppLaunch();
    // When the pass phrase does not open the records, none of them is read or moved.
    if (PassPhraseOpensRecords()) {
        QuarantineDamagedRecords();
        GetHelperTextUi();
        LoadUserUpdate();
        LoadGameObjectProperties();
        LoadUserDataModel();
        LoadingInitialLevelData();
        checked_ = {};
        CheckSomethingToPlay();
    }
    // The player reads what went wrong with the records on the start screen.
    if (engine::Text* greeting = TextOf(ChildOf(gameUI, {1})); greeting && !startupNotices_.empty()) {
        // Only the latest notice is shown, as the label holds one text.
        greeting->text = startupNotices_.back();
    }
    // Everything below uses UserDataModelInstance unchecked, so nothingToPlay_ has to be true
    // whenever no profile was loaded.
    if (nothingToPlay_) co_return;
    const Language language = UserDataModelInstance->UserLanguage;
    LocalisationSystem::language = language;
    enum class Next { Switch, Locate, Set } next;
    // Disable is what LoadLevelAsynchronously sets after the first greeting, so this branch serves
    // returning players and skips the network and location steps.
    if (UserDataModelInstance->PrivacyInstructionMode == CheckStatus::Disable) {
        ApplyTheme();
        co_await engine::WaitForSeconds{GameConstants::PointFourFiveConstant};
        next = Next::Switch;
    } else if (IsNetWorkAvailable()) {
        FlowReports::NetStatus("Net_Available");
        ApplyTheme();
        // The stored theme is already on screen; it is applied again only when the remote setting
        // reports success.
        if (auto* remote = FirebaseCustomAnalytics::Instance(); remote && remote->SettingThemeFromFireBase()) ApplyTheme();
        if (!Permission::HasUserAuthorizedPermission(Permission::FineLocation)) {
            Permission::RequestUserPermission(Permission::FineLocation);
            Permission::RequestUserPermission(Permission::CoarseLocation);
        }
        co_await engine::WaitForSeconds{GameConstants::PointFourConstant};
        next = Next::Locate;
    } else {
        FlowReports::NetStatus("Net_NotAvailable");
        FlowReports::LanguageScreen(false);
        ApplyTheme();
        co_await engine::WaitForSeconds{GameConstants::PointFourFiveConstant};
        next = Next::Set;
    }
    try {
        // The order matters, because LastPlayedLevel looks into the episode that
        // EpisodeActiveNumber names. If it throws, the episode number is already set and
        // LevelActiveNumber keeps its old value.
        EpisodeActiveNumber = LastPlayedEpisode();
        LevelActiveNumber = LastPlayedLevel();
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("The last played level is not known (") + e.what() +
                           "); the main screen opens the first level still to play.");
    }
    switch (next) {
        case Next::Switch: SwitchPreferedLanguage(static_cast<int32_t>(language)); break;
        case Next::Locate: StartCoroutine(GettingLocation()); break;
        // A first start without network: the system's language, when the game speaks it.
        case Next::Set: SetUserLanguage(static_cast<int32_t>(SystemLanguage::FromEnvironment().value_or(language))); break;
    }
}

void GameManager::StartPrivacySequence() { StartCoroutine(UserPrivacyPolicy()); }

// Debug mode disables both instruction modes first, so the terms panel is bypassed and
// LoadLevelAsynchronously goes to the main screen without the greeting.
engine::Task GameManager::UserPrivacyPolicy() {
    if (debugModeEnabled) {
        if (UserDataModelInstance) {
            UserDataModelInstance->PrivacyInstructionMode = CheckStatus::Disable;
            UserDataModelInstance->MainScreenInstructionMode = CheckStatus::Disable;
        }
        co_await engine::WaitForSeconds{GameConstants::PointTwoZeroConstant};
        StartCoroutine(LoadLevelAsynchronously(0));
    } else {
        if (UserUpdationJsonData && UserUpdationJsonData->IsNewUpdateAvailable) UserUpdationJsonData->IsNewUpdateAvailable = false;
        UserAuthentication();
    }
    if (GameAdManager* ads = GameAdManager::Instance()) ads->LoadAds();
}

// Shows the terms only while the profile's privacy mode is not Disable. Without a profile there is
// nothing to ask about, and the main screen loads at once.
void GameManager::UserAuthentication() {
    if (!UserDataModelInstance || UserDataModelInstance->PrivacyInstructionMode == CheckStatus::Disable) {
        StartCoroutine(LoadLevelAsynchronously(0));
        return;
    }
    UpdateButtonAndPanelText();
    // The order of the keys is the order of the panel's first two children.
    const std::string* keys[] = {&ButtonAndPanelText::TermsandConditiontxt, &ButtonAndPanelText::TermsandServiceText};
    for (int i = 0; i < 2; ++i) {
        if (engine::Text* text = TextOf(ChildOf(termsOfServicePanel, {i}))) {
            text->font = LoadedFontAsset;
            text->text = Localised(*keys[i]);
        }
    }
    // The refusal and the policy link are chosen-language captions too, not English only.
    const std::pair<int, const std::string*> captions[] = {{3, &ButtonAndPanelText::TermsDisagree}, {4, &ButtonAndPanelText::TermsPrivacyPolicy}};
    for (const auto& [child, key] : captions) {
        if (engine::Text* label = TextOf(ChildOf(termsOfServicePanel, {child, 0}))) {
            label->font = LoadedFontAsset;
            // Unlike the two texts above, a caption without a translation keeps the text it
            // already has.
            if (auto text = LocalisationSystem::GetLocalisedValue(*key)) label->text = *text;
        }
    }
    // Shown last, so the panel appears with its font and texts in place.
    Show(termsOfServicePanel, true);
}

// Every entry gets the loaded font, but only the first two get text here; the third is written by
// SetHindiButtonLabel.
void GameManager::UpdateButtonAndPanelText() {
    for (ButtonAndPanel& entry : buttonAndPanel) {
        if (engine::Text* label = entry.textName.Get()) label->font = LoadedFontAsset;
    }
    engine::Text* continueLabel = buttonAndPanel.size() > 0 ? buttonAndPanel[0].textName.Get() : nullptr;
    engine::Text* makerLabel = buttonAndPanel.size() > 1 ? buttonAndPanel[1].textName.Get() : nullptr;
    const Language language = LocalisationSystem::language;
    if (continueLabel && CaptionSize::SmallerScript(language)) {
        continueLabel->fontSize = CaptionSize::Lowered(continueLabel->fontSize, kSmallerContinueLabel);
    }
    if (continueLabel) continueLabel->text = Localised(ButtonAndPanelText::ContinueButton);
    if (makerLabel) makerLabel->text = Localised(ButtonAndPanelText::ostrelcompany);
}

// Refusing quits without changing the profile. Agreeing does not record the consent here either:
// the privacy mode turns to Disable inside LoadLevelAsynchronously, after the greeting.
void GameManager::TermsOfServiceAgreeOrDisAgree(bool agree) {
    if (!agree) {
        FlowReports::NotAcceptedTerms();
        engine::Application::Quit();
        return;
    }
    FlowReports::SignIn();
    if (engine::GameObject* helpPanel = ChildOf(gameUI, {0})) helpPanel->SetActive(true);
    Show(termsOfServicePanel, false);
    SetHelpCharacter(1);
    StartCoroutine(LoadLevelAsynchronously(0));
    // Stored as local time in the text format that LocalDateTime::Parse reads back.
    engine::Prefs::SetString(GameConstants::TolkOfflineReward, LocalDateTime::Format(LocalDateTime::Now() + kOfflineRewardDelay));
    LevelSwap();
}

// The animator sits on the first child of gameUI; without it the call has no effect.
void GameManager::SetHelpCharacter(int value) {
    engine::GameObject* helpPanel = ChildOf(gameUI, {0});
    if (auto* animator = helpPanel ? helpPanel->GetComponent<engine::Animator>() : nullptr) {
        animator->SetInteger(GameConstants::HelpCharacterEnabled, value);
    }
}

// Writes to the same label StartUpSequence uses for start-up notices, so the greeting replaces a
// notice.
void GameManager::SetGreeting() {
    engine::Text* greeting = TextOf(ChildOf(gameUI, {1}));
    if (!greeting) return;
    greeting->font = LoadedFontAsset;
    greeting->text = Localised(checkIfNewUser ? ButtonAndPanelText::MessageforExistingUser : ButtonAndPanelText::WelcomeText);
}

// The level index is not used: the main screen opens on the player's position.
engine::Task GameManager::LoadLevelAsynchronously(int /*levelIndex*/) {
    // Only a player whose privacy mode is still Enable gets the animated greeting; everyone else
    // goes straight to the main screen. The profile must stay loaded through the waits, as it is
    // written after them.
    if (UserDataModelInstance && UserDataModelInstance->PrivacyInstructionMode == CheckStatus::Enable) {
        if (UserDataModelInstance->CurrentActiveTheme == GameEnums::ThemeType::Basic) {
            engine::GameObject* character = ChildOf(gameUI, {0, 0});
            if (auto* animator = character ? character->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(true);
        }
        co_await engine::WaitForSeconds{GameConstants::PointThreeConstant};
        SetHelpCharacter(2);
        co_await engine::WaitForSeconds{GameConstants::PointOneZeroConstant};
        SetGreeting();
        co_await engine::WaitForSeconds{GameConstants::PointOneZeroConstant};
        // Set only after the greeting, so a run that ends earlier leaves the mode at Enable.
        UserDataModelInstance->PrivacyInstructionMode = CheckStatus::Disable;
    }
    engine::SceneManager::LoadScene(GameConstants::MainScreen);
}

}  // namespace huefall
