// The records of the run: loading (stored, else packed), the release merges, saving, the
// returning-player schedule, the earlier-release check and the level swap.
#include <chrono>
#include <map>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "data/BallPresetMerge.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/TextParse.h"
#include "data/UserUpdation.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"
#include "flow/FlowReports.h"
#include "flow/GameManager.h"
#include "flow/LocalDateTime.h"
#include "flow/RecordBatch.h"
#include "platform/ServerAccount.h"

namespace huefall {
namespace {
using namespace std::chrono_literals;
using Days = std::chrono::duration<double, std::ratio<86400>>;

// Names a place for the notices to the player. A folder exists only when the preferences backend
// is the SQLite one, hence the cast; for other backends a general phrase stands in.
std::string WhereDataLives() {
    if (auto* sqlite = dynamic_cast<const engine::SqlitePrefs*>(&engine::Prefs::Backend())) {
        return sqlite->File().parent_path().string();
    }
    return "the preferences of this run";
}

// The text a record was read from is what its store holds, so saving the record unchanged writes nothing.
void Remember(std::string text, const char* key, std::map<std::string, std::string>& saved) {
    // An empty text is not recorded, so an earlier entry under the key stays as it was.
    if (!text.empty()) saved[key] = std::move(text);
}

// The stored record under key: the one the start-up's check loaded, else read now. The text it was
// read from is remembered either way.
template <class T>
std::shared_ptr<T> TakeStored(std::shared_ptr<T>& checked, std::map<std::string, std::string>& checkedTexts, const char* key,
                              std::map<std::string, std::string>& saved) {
    // The exchange empties the checked slot, so the preloaded record is handed out once; a second
    // call for the same key reads the store again instead of returning an outdated copy.
    if (std::shared_ptr<T> record = std::exchange(checked, nullptr)) {
        Remember(std::exchange(checkedTexts[key], {}), key, saved);
        return record;
    }
    // A failed load returns null and leaves the remembered text alone, so callers have to test the
    // result.
    LoadResult<T> loaded = DataLoadSaveManager<T>().Load(key);
    if (loaded.record) Remember(std::move(loaded.text), key, saved);
    return loaded.record;
}

// One record alone; error keeps the sentence when it fails.
template <class T>
void SaveOne(const std::shared_ptr<T>& record, const char* key, RecordBatch::Stored& saved, std::string& error) {
    RecordBatch batch(saved);
    batch.Add(record, key);
    std::vector<std::string> problems = batch.Store();
    // The batch holds a single record, so the first problem tells the whole story. The sentence
    // waits in error until TakeSaveError collects it.
    if (!problems.empty()) error = problems.front();
}

// The returning-player buckets: whole days past due → days until the next due date, and the
// day count reported. 0 means the bucket does not report.
struct ReturnBucket {
    int fromDays, toDays, nextDueDays, reported;
};
// The entry at a position of a stored list, or null when the list is shorter or lacks it.
template <class T>
std::shared_ptr<T> StoredAt(const RecordList<T>& list, int32_t index) {
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<size_t>(index)];
}

// Both ends of a range count: {3, 4, 5, 3} takes 3 or 4 whole days past due, reports 3 and sets
// the next due date 5 days from now. The ranges follow each other from 1 to 44 without overlap, so
// a day count matches one bucket at most; keep that when changing a row.
constexpr ReturnBucket kReturnBuckets[] = {{1, 2, 3, 1}, {3, 4, 5, 3}, {5, 6, 7, 5},
                                           {7, 14, 15, 7}, {15, 29, 30, 15}, {30, 44, 45, 30}};
}  // namespace

// A stored record that cannot be read is moved aside before anything loads, so that the packed
// default stands in for it and no later save overwrites it unnoticed. All the store's verdicts
// on damage meet here.
void GameManager::QuarantineDamagedRecords() {
    // The lambda is generic because the three records have different types. It parks a readable
    // record and its text in checked_ for TakeStored, and adds a notice when the store moved a
    // damaged one aside.
    auto keep = [this](const char* what, auto checked, auto& record, const char* key) {
        record = std::move(checked.record);
        // The text is kept only together with its record, so a failed check leaves no text that
        // could pass for stored content.
        if (record) checked_.texts[key] = std::move(checked.text);
        if (!checked.movedTo) return;
        startupNotices_.push_back("Your saved " + std::string(what) + " could not be read; it was kept as \"" +
                                  *checked.movedTo + "\" in " + WhereDataLives() + " and the game goes on from the start.");
    };
    keep("update flags", DataLoadSaveManager<UserUpdation>().CheckStored(GameConstants::UserAfterUpdates), checked_.flags,
         GameConstants::UserAfterUpdates);
    keep("profile", DataLoadSaveManager<UserDataModel>().CheckStored(GameConstants::UserDataModelState), checked_.profile,
         GameConstants::UserDataModelState);
    keep("level progress", DataLoadSaveManager<GameDataModel>().CheckStored(GameConstants::GameObjectState), checked_.catalogue,
         GameConstants::GameObjectState);
}

// Stored records of the right form that all fail to open were sealed under another pass phrase
// far more likely than all damaged at once: moving them aside and starting afresh under this phrase would bury the
// player's progress. The start-up stops instead, and nothing is written.
bool GameManager::PassPhraseOpensRecords() {
    // Has to be asked before QuarantineDamagedRecords, which would already have moved the
    // unreadable records aside. It only reads.
    int stored = 0, sealedOtherwise = 0;
    for (const char* key : {GameConstants::UserAfterUpdates, GameConstants::UserDataModelState, GameConstants::GameObjectState,
                            GameConstants::UserStateJson}) {
        const RecordText found = RecordStore::ReadStored(key);
        // Each comparison adds 0 or 1. Loaded and damaged records both count as stored, while an
        // absent one does not.
        stored += found.status == LoadStatus::Loaded || found.status == LoadStatus::Damaged;
        sealedOtherwise += found.sealedOtherwise;
    }
    // With three records stored and two sealed otherwise the start-up goes on, since one opened;
    // with three of three it stops. No stored record at all, as on a first run, is no mismatch.
    if (stored == 0 || sealedOtherwise < stored) return true;
    nothingToPlay_ = true;
    startupNotices_.push_back("The pass phrase (" + std::string(GameConstants::PassPhraseSetting) +
                              ") does not match the data dir " + WhereDataLives() +
                              ": set the phrase its progress was saved with, or choose another data dir.");
    return false;
}

// Judges the results of the loaders, so it belongs after LoadUserDataModel and
// LoadingInitialLevelData. A catalogue with an empty episode list counts as missing, and when both
// records are missing the notice names the catalogue.
void GameManager::CheckSomethingToPlay() {
    const bool noCatalogue = !DataModelInstance || !DataModelInstance->EpisodeList || DataModelInstance->EpisodeList->empty();
    if (!noCatalogue && UserDataModelInstance) return;
    nothingToPlay_ = true;
    startupNotices_.push_back(std::string("The game cannot start: neither the saved nor the packed ") +
                              (noCatalogue ? "level catalogue" : "profile") + " could be read (saved data in " +
                              WhereDataLives() + "); reinstall the game or set HUEFALL_ASSETS to its assets folder.");
}

std::shared_ptr<SystemAlertMessage> GameManager::GetHelperTextUi() {
    // A failed load leaves the texts already held in place, so the result is null only if none was
    // ever loaded.
    if (auto texts = DataLoadSaveManager<SystemAlertMessage>().LoadJsonGameDataObject(GameConstants::GameUiHelpProperties)) {
        SystemUiTextMessage = texts;
    }
    return SystemUiTextMessage;
}

// Runs before the profile and catalogue loaders, because its flags decide whether those merge the
// release's content into the stored records.
void GameManager::LoadUserUpdate() {
    DataLoadSaveManager<UserUpdation> store;
    const char* key = engine::Prefs::HasKey(GameConstants::UserAfterUpdates) ? GameConstants::UserAfterUpdates : GameConstants::UserUpdates;
    // This compares addresses, not text, which works because key was set from the same constant
    // just above. Packed flags skip TakeStored, as their text is not what the store holds.
    std::shared_ptr<UserUpdation> flags = key == GameConstants::UserAfterUpdates
                                              ? TakeStored(checked_.flags, checked_.texts, key, savedText_)
                                              : store.LoadJsonGameDataObject(key);
    if (flags) UserUpdationJsonData = flags;
    if (engine::Prefs::HasKey(GameConstants::PreviousUpdateKey)) engine::Prefs::DeleteKey(GameConstants::PreviousUpdateKey);
}

void GameManager::SaveUserUpdate() { SaveOne(UserUpdationJsonData, GameConstants::UserAfterUpdates, savedText_, lastSaveError_); }

// Belongs before LoadingInitialLevelData: without the presets, the merge of ball presets into the
// catalogue is skipped.
void GameManager::LoadGameObjectProperties() {
    if (auto presets = DataLoadSaveManager<GameObjectProperties>().LoadJsonGameDataObject(GameConstants::DefaultGameObjectProperties)) {
        GamePropertiesInstance = presets;
    }
}

// An exception on the way is logged and leaves UserDataModelInstance as it was, which
// CheckSomethingToPlay then finds null on a first load.
void GameManager::LoadUserDataModel() {
    try {
        DataLoadSaveManager<UserDataModel> store;
        std::shared_ptr<UserDataModel> profile;
        if (engine::Prefs::HasKey(GameConstants::UserDataModelState)) {
            profile = TakeStored(checked_.profile, checked_.texts, GameConstants::UserDataModelState, savedText_);
            if (profile && UserUpdationJsonData && UserUpdationJsonData->IsUserDataUpdateAvailable) {
                profile = MergingUserDataModel(profile);
                // Cleared once the merge is done, so that later loads take the stored profile as
                // it is.
                UserUpdationJsonData->IsUserDataUpdateAvailable = false;
            }
        } else {
            // The packed profile already is the release's own, so there is nothing left to merge.
            if (UserUpdationJsonData) UserUpdationJsonData->IsUserDataUpdateAvailable = false;
            profile = store.LoadJsonGameDataObject(GameConstants::DefaultUserDataModel);
        }
        if (profile) UserDataModelInstance = profile;
        // The operator's server shows the profile's name on its boards.
        ServerAccount* account = ServerAccount::Active();
        if (account && UserDataModelInstance && UserDataModelInstance->UserNickName) account->SetNickname(*UserDataModelInstance->UserNickName);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("The profile did not load: ") + e.what());
    }
}

// Only the release's version and bundle number reach a stored profile.
std::shared_ptr<UserDataModel> GameManager::MergingUserDataModel(std::shared_ptr<UserDataModel> userData) {
    auto fresh = DataLoadSaveManager<UserDataModel>().LoadJsonGameDataObject(GameConstants::DefaultUserDataModel);
    // If the packed profile cannot be read, the stored one goes back unchanged, so the player's
    // data does not depend on it.
    if (fresh && userData) {
        userData->AppVersion = fresh->AppVersion;
        userData->AppBundleIdentifier = fresh->AppBundleIdentifier;
    }
    return userData;
}

void GameManager::SaveUserDataModel() { SaveOne(UserDataModelInstance, GameConstants::UserDataModelState, savedText_, lastSaveError_); }

void GameManager::LoadingInitialLevelData() {
    // Sets the first due date 24 hours ahead and leaves an existing one alone; resetting it at
    // each start would keep pushing the returning-player report away.
    if (!engine::Prefs::HasKey(GameConstants::ReturningUser)) {
        engine::Prefs::SetString(GameConstants::ReturningUser, LocalDateTime::Format(LocalDateTime::Now() + 24h));
    }
    IsNewerLevelAvailable = false;
    try {
        DataLoadSaveManager<GameDataModel> store;
        if (engine::Prefs::HasKey(GameConstants::GameObjectState)) {
            auto stored = TakeStored(checked_.catalogue, checked_.texts, GameConstants::GameObjectState, savedText_);
            if (!stored) return;
            if (UserUpdationJsonData && UserUpdationJsonData->IsNewUpdateAvailable) {
                // MergingGameDataModel throws when the packed catalogue cannot be read. The flag
                // is cleared after it returns, so a failure leaves both the flag and
                // DataModelInstance untouched.
                DataModelInstance = MergingGameDataModel(*stored);
                UserUpdationJsonData->IsNewUpdateAvailable = false;
            } else {
                DataModelInstance = stored;
            }
            FlowReports::ReturningUser();
            ReturningUserAfterDays();
        } else {
            if (UserUpdationJsonData) UserUpdationJsonData->IsNewUpdateAvailable = false;
            auto packed = store.LoadJsonGameDataObject(GameConstants::DefaultGameLayout);
            if (!packed) return;
            DataModelInstance = packed;
            // The packed layout needs the ball presets applied here; the merge of a stored
            // catalogue applies them to its fresh copy itself.
            if (GamePropertiesInstance) (void)MergeBallPresets(*DataModelInstance, *GamePropertiesInstance);
            FlowReports::NewUser();
        }
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("The catalogue load stopped early: ") + e.what());
    }
}

// The release's catalogue with the player's statuses, instruction steps and boosters.
std::shared_ptr<GameDataModel> GameManager::MergingGameDataModel(const GameDataModel& gamedata) {
    auto fresh = DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(GameConstants::DefaultGameLayout);
    if (!fresh) throw std::runtime_error("the packed catalogue cannot be read");
    if (GamePropertiesInstance) (void)MergeBallPresets(*fresh, *GamePropertiesInstance);
    if (!fresh->EpisodeList) return fresh;
    for (const auto& e : *fresh->EpisodeList) {
        // The release's number is used as a position in the stored list: episode number 2 takes
        // its status from the third stored entry. Numbers therefore have to stay equal to list
        // positions. A null entry asks for -1, finds nothing and is skipped before it is
        // dereferenced; levels work the same way.
        auto s = StoredAt(gamedata.EpisodeList, e ? e->EpisodeNumber : -1);
        if (!s) continue;  // content the stored catalogue lacks keeps the release's values
        e->EpisodeStatus = s->EpisodeStatus;
        if (!e->LevelList) continue;
        for (const auto& p : *e->LevelList) {
            auto q = StoredAt(s->LevelList, p ? p->LevelNumber : -1);
            if (!q) continue;
            p->LevelStatus = q->LevelStatus;
            p->InstructionMode = q->InstructionMode;
            p->InstructionType = q->InstructionType;
            p->Boosters = q->Boosters;
        }
    }
    return fresh;
}

void GameManager::SaveGameDataModel() { SaveOne(DataModelInstance, GameConstants::GameObjectState, savedText_, lastSaveError_); }

void GameManager::ReturningUserAfterDays() {
    // A due date that cannot be parsed ends the check without a report.
    const auto due = LocalDateTime::Parse(engine::Prefs::GetString(GameConstants::ReturningUser));
    if (!due) return;
    const auto now = LocalDateTime::Now();
    if (!(*due < now)) return;
    // Part days are cut off, so 3.9 days past due counts as 3 and falls in the bucket from 3 to 4.
    const int days = static_cast<int>(std::abs(std::trunc(Days(now - *due).count())));
    for (const ReturnBucket& bucket : kReturnBuckets) {
        // Less than one day past due gives 0 and matches no bucket. The due date then stays, so a
        // start a day later can still report.
        if (days < bucket.fromDays || days > bucket.toDays) continue;
        // The next date counts from now, not from the old due date, and moving it ahead keeps a
        // second start on the same day from reporting again.
        engine::Prefs::SetString(GameConstants::ReturningUser, LocalDateTime::Format(now + std::chrono::hours(24 * bucket.nextDueDays)));
        FlowReports::ReturningAfterDays(bucket.reported, *this);
        return;
    }
}

// True when the LineDrawn key is present, and the key is deleted by asking. A second call
// therefore returns false, so the answer has to be kept, as Awake does in checkIfNewUser.
bool GameManager::IsUserNew() {
    if (!engine::Prefs::HasKey(GameConstants::LineDrawn)) return false;
    engine::Prefs::DeleteKey(GameConstants::LineDrawn);
    return true;
}

void GameManager::LevelSwap() {
    // Applies when the setting is 1 and the profile's version, read as a number, equals the
    // configured one exactly. A version that does not parse means no swap.
    if (GameLayoutLevelChangeConfigOn != 1 || !UserDataModelInstance || !DataModelInstance) return;
    const auto version = ParseFloatText(UserDataModelInstance->AppVersion.value_or(""));
    if (!version || *version != GameLayoutLevelConfigChangeForVersion) return;
    try {
        // A missing list or an episode number outside it throws here and ends in the log below,
        // before anything has been exchanged.
        auto& episode = DataModelInstance->EpisodeList.value().at(static_cast<size_t>(GameLayoutEpisodeNumber));
        auto& levels = episode->LevelList.value();
        int a = -1, b = -1;
        for (const auto& level : std::vector(levels)) {
            if (!level) continue;
            if (level->LevelNumber == GameLayoutLevelChangeValA) b = GameLayoutLevelChangeValB - 1;
            if (level->LevelNumber == GameLayoutLevelChangeValB) a = GameLayoutLevelChangeValA - 1;
        }
        // Both levels have to turn up in the episode; with just one found, the order stays as it
        // is.
        if (a < 0 || b < 0) return;
        std::swap(levels.at(static_cast<size_t>(a)), levels.at(static_cast<size_t>(b)));
        // The swapped entries bring their old numbers along, so they are renumbered to their new
        // positions. MergingGameDataModel looks levels up by number as a list position and would
        // otherwise give one level the other's progress.
        levels[static_cast<size_t>(a)]->LevelNumber = a;
        levels[static_cast<size_t>(b)]->LevelNumber = b;
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("The level swap did not apply: ") + e.what());
    }
}

// Either answer clears the update flag and goes on to the load; IsNewerLevelAvailable alone keeps
// what the player chose.
void GameManager::IsUserAcceptingUpdate(bool isUpdateOkay) {
    IsNewerLevelAvailable = isUpdateOkay;
    if (UserUpdationJsonData) UserUpdationJsonData->IsNewUpdateAvailable = false;
    StartCoroutine(LoadLevelAsynchronously(0));
}

}  // namespace huefall
