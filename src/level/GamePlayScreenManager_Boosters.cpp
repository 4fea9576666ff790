// The player's booster counts: the carry-over from the level played before, and the five
// booster buttons of the top bar.
#include <exception>
#include <stdexcept>

#include "data/Booster.h"
#include "data/CatalogueLookup.h"
#include "data/GameConstants.h"
#include "data/SaturatingAdd.h"
#include "engine/Debug.h"
#include "engine/ui/Button.h"
#include "level/GamePlayScreenManager.h"

namespace huefall {
namespace {
using ProgressStatus = GameEnums::ProgressStatus;

// Adds the source's counts; a source that was won (Active) also passes its trophies on.
void AddCounts(Booster& to, const Booster& from, bool withTrophies) {
    to.BarCoaters = SaturatingAdd(to.BarCoaters, from.BarCoaters);
    to.ColorChangers = SaturatingAdd(to.ColorChangers, from.ColorChangers);
    to.DoubleTarget = SaturatingAdd(to.DoubleTarget, from.DoubleTarget);
    to.FastMotion = SaturatingAdd(to.FastMotion, from.FastMotion);
    to.Shields = SaturatingAdd(to.Shields, from.Shields);
    to.SlowMotion = SaturatingAdd(to.SlowMotion, from.SlowMotion);
    to.TimeCapsules = SaturatingAdd(to.TimeCapsules, from.TimeCapsules);
    if (withTrophies) to.Trophies = SaturatingAdd(to.Trophies, from.Trophies);
    to.Undo = SaturatingAdd(to.Undo, from.Undo);
    to.LineClearers = SaturatingAdd(to.LineClearers, from.LineClearers);
    to.Glue = SaturatingAdd(to.Glue, from.Glue);
    to.DisableNegativeBall = SaturatingAdd(to.DisableNegativeBall, from.DisableNegativeBall);
}

std::shared_ptr<Level> FirstLevel(const Episode& episode, const auto& accepts) {
    if (!episode.LevelList) return nullptr;
    for (const auto& level : *episode.LevelList) {
        if (level && accepts(*level)) return level;
    }
    return nullptr;
}
}  // namespace

// The source is the level the player came from: in the first episode in progress, its first
// won level, else its first other level in progress. The source is then passed on (Completed),
// and its episode too when it was the episode's last level.
std::shared_ptr<Booster> GamePlayScreenManager::UpdatingBooster(GameDataModel& gameDataModel, Level& level) {
    try {
        for (const auto& episode : gameDataModel.EpisodeList.value()) {
            if (!episode || episode->EpisodeStatus != ProgressStatus::Inprogress) continue;
            bool won = true;
            auto source = FirstLevel(*episode, [](const Level& l) { return l.LevelStatus == ProgressStatus::Active; });
            if (!source) {
                won = false;
                source = FirstLevel(*episode, [this](const Level& l) {
                    return l.LevelNumber != LevelActiveNumber && l.LevelStatus == ProgressStatus::Inprogress;
                });
            }
            if (!source) continue;
            if (!level.Boosters || !source->Boosters) throw std::runtime_error("a booster record is missing");
            AddCounts(*level.Boosters, *source->Boosters, won);
            const int32_t last = episode->EpisodeNumber == 0 ? GameConstants::EpisodeZeroTotalLevel : GameConstants::TotalLevel;
            if (source->LevelNumber >= last) {  // the episode's last level
                if (auto numbered = FindEpisode(gameDataModel, episode->EpisodeNumber)) numbered->EpisodeStatus = ProgressStatus::Completed;
            }
            source->LevelStatus = ProgressStatus::Completed;
            return level.Boosters;
        }
    } catch (const std::exception& e) {
        // The walk ends where it is; the record keeps what was added so far.
        engine::Debug::LogError(std::string("The level's boosters were not all counted: ") + e.what());
    }
    return level.Boosters;
}

void GamePlayScreenManager::RefreshBoosterButton(int child, int32_t count) {
    engine::GameObject* group = Child(topMenuIconBar, {child});
    SetUiText(Child(topMenuIconBar, {child, 0, 0}), std::to_string(count));
    if (auto* button = group ? group->GetComponent<engine::Button>() : nullptr) button->interactable = count > 0;
}

// Child 1 of a booster button is shown while the booster works.
void GamePlayScreenManager::ShowBoosterActive(int child, bool active) {
    if (engine::GameObject* marker = Child(topMenuIconBar, {child, 1})) marker->SetActive(active);
}

namespace {
const Booster* Counts(const std::shared_ptr<Level>& level) { return level ? level->Boosters.get() : nullptr; }
}  // namespace

void GamePlayScreenManager::UpdateBarCoater() {
    if (const Booster* b = Counts(currentLevelData)) RefreshBoosterButton(4, b->BarCoaters);
}
void GamePlayScreenManager::UpdateColorChangers() {
    if (const Booster* b = Counts(currentLevelData)) RefreshBoosterButton(5, b->ColorChangers);
}
void GamePlayScreenManager::UpdateGlueData() {
    if (const Booster* b = Counts(currentLevelData)) RefreshBoosterButton(6, b->Glue);
}
void GamePlayScreenManager::UpdateFDoubleTarget() {
    if (const Booster* b = Counts(currentLevelData)) RefreshBoosterButton(7, b->DoubleTarget);
}
void GamePlayScreenManager::UpdateDisableNegativeBall() {
    if (const Booster* b = Counts(currentLevelData)) RefreshBoosterButton(8, b->DisableNegativeBall);
}

}  // namespace huefall
