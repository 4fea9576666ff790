// Where the player stands in the catalogue, and the flat progress snapshot.
#include <exception>
#include <stdexcept>

#include "data/Booster.h"
#include "data/DataLoadSaveManager.h"
#include "data/EpisodeData.h"
#include "data/GameConstants.h"
#include "data/GameTheme.h"
#include "data/GameUserState.h"
#include "data/InstructionData.h"
#include "data/Json.h"
#include "data/ThemeData.h"
#include "engine/Debug.h"
#include "flow/GameManager.h"

namespace huefall {
namespace {
using ProgressStatus = GameEnums::ProgressStatus;

// Turns a missing list into an empty one, so callers loop without a null check. The vector is a
// copy but its pointers are shared: adding or removing entries here would not reach the record,
// while writing through an entry does.
template <class T>
std::vector<std::shared_ptr<T>> Entries(const RecordList<T>& list) {
    return list ? *list : std::vector<std::shared_ptr<T>>{};
}

// The first match in list order wins and empty entries are skipped; null means that no level has
// the status.
std::shared_ptr<Level> FirstLevelWith(const Episode& episode, ProgressStatus status) {
    for (const auto& level : Entries(episode.LevelList)) {
        if (level && level->LevelStatus == status) return level;
    }
    return nullptr;
}

// The profile's members the snapshot holds, paired, for both directions.
template <class F>
void ForEachProfileMember(GameUserState& state, UserDataModel& user, F&& f) {
    f(state.UserNickName, user.UserNickName);
    f(state.UserGoldCoins, user.GoldCoins);
    f(state.UserRank, user.Rank);
    f(state.UserPoints, user.UserGamePoints);
    f(state.Avatar, user.Avatar);
    f(state.PrivacyInstructionMode, user.PrivacyInstructionMode);
    f(state.MainScreenInstructionMode, user.MainScreenInstructionMode);
    f(state.CurrentActiveTheme, user.CurrentActiveTheme);
}

// The snapshot's 14 counts and the catalogue's booster record, in one list so both directions
// copy the same members.
template <class F>
void ForEachCount(GameUserState& state, Booster& booster, F&& f) {
    f(state.BarCoaters, booster.BarCoaters);
    f(state.ColorChangers, booster.ColorChangers);
    f(state.LineClearers, booster.LineClearers);
    f(state.Glue, booster.Glue);
    f(state.Filters, booster.Filters);
    f(state.SlowMotion, booster.SlowMotion);
    f(state.FastMotion, booster.FastMotion);
    f(state.DoubleTarget, booster.DoubleTarget);
    f(state.DisableNegativeBall, booster.DisableNegativeBall);
    f(state.Shields, booster.Shields);
    f(state.Trophies, booster.Trophies);
    f(state.Undos, booster.Undo);
    f(state.TimeCapsules, booster.TimeCapsules);
    f(state.Hints, booster.Hints);
}
}  // namespace

// Only Inprogress counts here. An episode marked Active is passed over, and with several open
// episodes the first in the catalogue is taken.
std::shared_ptr<Episode> GameManager::InprogressEpisode() const {
    if (!DataModelInstance) return nullptr;
    for (const auto& episode : Entries(DataModelInstance->EpisodeList)) {
        if (episode && episode->EpisodeStatus == ProgressStatus::Inprogress) return episode;
    }
    return nullptr;
}

std::shared_ptr<Level> GameManager::InProgressLevel() const {
    auto episode = InprogressEpisode();
    return episode ? FirstLevelWith(*episode, ProgressStatus::Inprogress) : nullptr;
}

// Returns 0 when no episode is open, which a caller cannot tell from an open episode numbered 0.
int32_t GameManager::LastPlayedEpisode() const {
    auto episode = InprogressEpisode();
    return episode ? episode->EpisodeNumber : 0;
}

// Reads EpisodeActiveNumber, so that has to be set first, as StartUpSequence does. A missing
// catalogue or a number outside it throws, and the caller has to catch it; an episode without a
// fitting level gives 0.
int32_t GameManager::LastPlayedLevel() const {
    if (!DataModelInstance || !DataModelInstance->EpisodeList) throw std::out_of_range("there is no catalogue");
    const auto& episodes = *DataModelInstance->EpisodeList;
    // The number is used as a position in the list: with 5 episodes, 0 to 4 pass and 5 throws.
    if (EpisodeActiveNumber < 0 || static_cast<size_t>(EpisodeActiveNumber) >= episodes.size()) {
        throw std::out_of_range("the catalogue's " + std::to_string(episodes.size()) + " episodes have no episode " +
                                std::to_string(EpisodeActiveNumber));
    }
    const auto& episode = episodes[static_cast<size_t>(EpisodeActiveNumber)];
    if (!episode) return 0;
    // An Active level is preferred over one in progress, even when the latter comes earlier in the
    // list.
    if (auto active = FirstLevelWith(*episode, ProgressStatus::Active)) return active->LevelNumber;
    if (auto open = FirstLevelWith(*episode, ProgressStatus::Inprogress)) return open->LevelNumber;
    return 0;
}

// Copies the running state into the flat snapshot and saves it. MergingUserDatatoLocalData is the
// way back, so a member added to one direction is lost unless the other handles it too.
void GameManager::SaveGameUserState() {
    if (!UserStateInstance) UserStateInstance = std::make_shared<GameUserState>();
    GameUserState& state = *UserStateInstance;
    if (UserDataModelInstance) {
        ForEachProfileMember(state, *UserDataModelInstance, [](auto& snapshot, auto& profile) { snapshot = profile; });
    }
    // A throw ends the filling at that step, and the members after it keep the values of the
    // previous snapshot. An empty theme entry, for example, leaves episode, level and boosters as
    // they were, and the save below still runs.
    try {
        state.ThemesDataList = GetThemeData();
        state.EpisodeNumber = EpisodeActiveNumber;
        state.LevelNumber = LevelActiveNumber;
        state.EpisodeDataList = GetEpisodeData();
        state.InstructionDataList = GetInstructionData();
        UpdateBoosterDataToUserState();
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("The snapshot is stored as far as it was filled: ") + e.what());
    }
    if (auto problem = DataLoadSaveManager<GameUserState>().Save(state, GameConstants::UserStateJson)) {
        engine::Debug::LogError("The progress snapshot could not be saved: " + *problem);
    }
}

// Refills the member list and returns a copy of it. Each entry is a new ThemeData, so a later
// change of the profile's theme does not alter a snapshot already taken.
std::vector<std::shared_ptr<ThemeData>> GameManager::GetThemeData() {
    themeDatas.clear();
    if (!UserDataModelInstance) return themeDatas;
    for (const auto& theme : Entries(UserDataModelInstance->Theme)) {
        if (!theme) throw std::runtime_error("the profile has an empty theme entry");
        themeDatas.push_back(std::make_shared<ThemeData>(theme->Type, theme->ThemeStatus));
    }
    return themeDatas;
}

// Reduces each episode to its number, status and count of levels that are not locked. Episodes
// without a level list are left out, so the merge does not touch them.
std::vector<std::shared_ptr<EpisodeData>> GameManager::GetEpisodeData() {
    episodeDatas.clear();
    if (!DataModelInstance) return episodeDatas;
    for (const auto& episode : Entries(DataModelInstance->EpisodeList)) {
        if (!episode || !episode->LevelList) continue;
        for (const auto& level : *episode->LevelList) {
            // The level being played counts as well: Completed, Completed, Active, Locked gives 3,
            // and UpdateEpisodeData then restores the first three levels.
            if (level && level->LevelStatus != ProgressStatus::Locked) ++levelWonCount;
        }
        episodeDatas.push_back(std::make_shared<EpisodeData>(episode->EpisodeNumber, episode->EpisodeStatus, levelWonCount));
        // The counter is a member, so without this reset the next episode would start from this
        // one's total.
        levelWonCount = 0;
    }
    return episodeDatas;
}

// Keeps only levels whose instruction is not Disabled, each with its episode and level number,
// because UpdateEpisodeData finds the level again by that pair.
std::vector<std::shared_ptr<InstructionData>> GameManager::GetInstructionData() {
    instructionDatas.clear();
    if (!DataModelInstance) return instructionDatas;
    for (const auto& episode : Entries(DataModelInstance->EpisodeList)) {
        if (!episode || !episode->LevelList) continue;
        for (const auto& level : *episode->LevelList) {
            if (!level || level->InstructionType == GameEnums::InstructionType::Disabled) continue;
            instructionDatas.push_back(std::make_shared<InstructionData>(level->InstructionType, level->InstructionMode,
                                                                         episode->EpisodeNumber, level->LevelNumber));
        }
    }
    return instructionDatas;
}

// Takes the counts from the Active level of an open episode. If several levels match, the last one
// stays; if none does, the snapshot keeps its earlier counts.
void GameManager::UpdateBoosterDataToUserState() {
    if (!DataModelInstance || !UserStateInstance) return;
    for (const auto& episode : Entries(DataModelInstance->EpisodeList)) {
        if (!episode || (episode->EpisodeStatus != ProgressStatus::Inprogress && episode->EpisodeStatus != ProgressStatus::Active)) continue;
        for (const auto& level : Entries(episode->LevelList)) {
            if (!level || level->LevelStatus != ProgressStatus::Active || !level->Boosters) continue;
            ForEachCount(*UserStateInstance, *level->Boosters, [](int32_t& snapshot, int32_t& count) { snapshot = count; });
        }
    }
}

// Writes the snapshot back into the profile and catalogue. The two update methods use
// UserStateInstance without a check of their own, so they rely on the return here.
void GameManager::MergingUserDatatoLocalData() {
    if (!UserStateInstance) return;
    if (UserDataModelInstance) {
        ForEachProfileMember(*UserStateInstance, *UserDataModelInstance, [](auto& snapshot, auto& profile) { profile = snapshot; });
    }
    // What was merged before a throw stays merged; there is no rollback.
    try {
        UpdateThemeData();
        UpdateEpisodeData();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The snapshot merge stopped: ") + e.what());
    }
}

// Matches themes by type, not by position. A theme the snapshot does not know keeps its status.
void GameManager::UpdateThemeData() {
    if (!UserDataModelInstance) return;
    for (const auto& data : Entries(UserStateInstance->ThemesDataList)) {
        if (!data) continue;
        for (const auto& theme : Entries(UserDataModelInstance->Theme)) {
            if (theme && theme->Type == data->Type) theme->ThemeStatus = data->ThemeStatus;
        }
    }
}

// Restores levels from the count alone, which assumes that levels open in list order. With a count
// of 3 and 10 levels, positions 0 to 2 are set and 3 to 9 keep the catalogue's status.
void GameManager::UpdateEpisodeData() {
    if (!DataModelInstance) return;
    GameUserState& state = *UserStateInstance;
    for (const auto& d : Entries(state.EpisodeDataList)) {
        if (!d) continue;
        for (const auto& e : Entries(DataModelInstance->EpisodeList)) {
            if (!e) continue;
            if (e->EpisodeNumber == d->EpisodeNumber) {
                e->EpisodeStatus = d->EpisodeStatus;
                const auto levels = Entries(e->LevelList);
                // A negative count is raised to 0 before the cast, since as size_t it would become
                // huge and open the whole episode.
                for (size_t i = 0; i < levels.size() && i < static_cast<size_t>(std::max(0, d->UserLevelWonCount)); ++i) {
                    if (!levels[i]) throw std::runtime_error("episode " + std::to_string(e->EpisodeNumber) + " has an empty level entry");
                    Level& level = *levels[i];
                    // Only the level the snapshot names becomes Active and receives the boosters;
                    // the others within the count become Completed. The active numbers change only
                    // if that level is found within the count.
                    if (level.LevelNumber == state.LevelNumber && e->EpisodeNumber == state.EpisodeNumber) {
                        EpisodeActiveNumber = state.EpisodeNumber;
                        LevelActiveNumber = state.LevelNumber;
                        level.LevelStatus = ProgressStatus::Active;
                        // The catalogue may hold no booster record for this level, and
                        // ForEachCount needs one to write into.
                        if (!level.Boosters) level.Boosters = std::make_shared<Booster>();
                        ForEachCount(state, *level.Boosters, [](int32_t& snapshot, int32_t& count) { count = snapshot; });
                    } else {
                        level.LevelStatus = ProgressStatus::Completed;
                    }
                }
            }
            for (const auto& level : Entries(e->LevelList)) {
                if (!level) continue;
                for (const auto& step : Entries(state.InstructionDataList)) {
                    if (step && step->InstructionEpisodeNumber == e->EpisodeNumber && step->InstructionLevelNumber == level->LevelNumber) {
                        level->InstructionMode = step->InstructionMode;
                        level->InstructionType = step->InstructionType;
                    }
                }
            }
        }
    }
}

}  // namespace huefall
