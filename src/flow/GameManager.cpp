/*
 * Carries the lasting GameManager through its life, from claiming the shared instance to saving on
 * pause and quit. Awake keeps the first instance and turns a later copy away; the start-up, save
 * and destroy hooks test IsInstance, so a departing copy does nothing there. Advertisement
 * outcomes come in through the sink set in Awake and leave through AdCalling. SaveRecords shares
 * savedText_ with the single-record saves, so both compare against the same stored text.
 */
#include "flow/GameManager.h"

#include "ads/GameAdManager.h"
#include "data/GameConstants.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "data/GameDataModel.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "flow/RecordBatch.h"

namespace huefall {
namespace {
// Where the privacy-policy page is configured.
constexpr const char* kPrivacyPageSetting = "links.privacyPage";
}  // namespace

void GameManager::InitializeDefaultRemoteConfigValue() { SetDefaults(); }

void GameManager::Awake() {
    InitializeDefaultRemoteConfigValue();
    checkIfNewUser = IsUserNew();
    // A copy returns before Register, so it neither replaces the first manager's settings nor sets
    // the sink.
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    Register();
    engine::DontDestroyOnLoad(&gameObject());
    // The advertisement front knows nothing of the flow; its outcomes come back through here.
    GameAdManager::SetResultSink([](AdsStatus status) {
        // The manager is looked up at each outcome, not captured, so one that arrives after
        // OnDestroy is dropped.
        if (GameManager* manager = Instance()) manager->AdStatusCallback(status);
    });
    SetHindiButtonLabel();
}

void GameManager::Start() {
    if (!IsInstance() || !runsStartUp || started_) return;
    started_ = true;
    StartCoroutine(StartUpSequence());
}

void GameManager::OnDestroy() {
    // Without this test a departing copy would clear the handle to the surviving manager.
    if (!IsInstance()) return;
    instance_.Reset();
    Withdraw();
}

void GameManager::AdStatusCallback(AdsStatus adsStatus) { AdCalling.Invoke(adsStatus); }

bool GameManager::IsNetWorkAvailable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void GameManager::TermsAndConditionsWebsite() {
    const std::string page = engine::Settings::GetString(kPrivacyPageSetting, "");
    if (page.empty()) {
        engine::Debug::Log("No privacy-policy page is configured (" + std::string(kPrivacyPageSetting) + ").");
        return;
    }
    engine::Application::OpenURL(page);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused && IsInstance()) (void)SaveRecords();
}

void GameManager::OnApplicationQuit() {
    if (IsInstance()) (void)SaveRecords();
}

std::vector<std::string> GameManager::SaveRecords() {
    // During play the level screen's catalogue holds the current progress, so it replaces the
    // shared one before the batch is built.
    if (engine::SceneManager::GetActiveScene().name == GameConstants::GamePlayScreen && levelScreenCatalogue) {
        if (auto catalogue = levelScreenCatalogue()) DataModelInstance = catalogue;
    }
    RecordBatch batch(savedText_);
    batch.Add(DataModelInstance, GameConstants::GameObjectState);
    batch.Add(UserDataModelInstance, GameConstants::UserDataModelState);
    batch.Add(UserUpdationJsonData, GameConstants::UserAfterUpdates);
    return batch.Store();
}

std::optional<std::string> GameManager::TakeSaveError() {
    if (lastSaveError_.empty()) return std::nullopt;
    // The explicit clear matters because a moved-from string has no guaranteed content.
    std::string problem = std::move(lastSaveError_);
    lastSaveError_.clear();
    return problem;
}

}  // namespace huefall
