// The ways out of the level screen: restart, next level, home and quit.
#include "data/CatalogueLookup.h"
#include "data/GameConstants.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "flow/GameManager.h"
#include "flow/PlayableLevel.h"
#include "level/GamePlayScreenManager.h"

namespace huefall {
namespace {
using ProgressStatus = GameEnums::ProgressStatus;
}  // namespace

// A level left before it was won stays in progress, and so does its episode unless completed.
// A screen whose level was never found (a catalogue with no such position) has nothing to keep.
void GamePlayScreenManager::KeepLevelInProgress() {
    if (!currentLevelData) return;
    if (currentLevelData->LevelStatus == ProgressStatus::Completed || currentLevelData->LevelStatus == ProgressStatus::Active) return;
    std::shared_ptr<Episode> episode = loadedGameData ? FindEpisode(*loadedGameData, episodeActiveNumber) : nullptr;
    if (episode && episode->EpisodeStatus != ProgressStatus::Completed) episode->EpisodeStatus = ProgressStatus::Inprogress;
    currentLevelData->LevelStatus = ProgressStatus::Inprogress;
}

void GamePlayScreenManager::Restartevel() {
    PlaySound(GameConstants::ButtonSound, 3);
    engine::Time::SetTimeScale(1);
    KeepLevelInProgress();
    ShareBoosters();
    HandBackCatalogue();
    engine::SceneManager::LoadScene(GameConstants::GamePlayScreen);
    if (GameManager* manager = GameManager::Instance()) {
        manager->LevelActiveNumber = LevelActiveNumber;
        manager->EpisodeActiveNumber = episodeActiveNumber;
    }
}

void GamePlayScreenManager::ExitLevel() {
    PlaySound(GameConstants::ButtonSound, 3);
    engine::Time::SetTimeScale(1);
    ReportLevel("levelQuit");
    KeepLevelInProgress();
    ShareBoosters();
    HandBackCatalogue();
    engine::SceneManager::LoadScene(GameConstants::MainScreen);
}

void GamePlayScreenManager::Quit() {
    PlaySound(GameConstants::ButtonSound, 3);
    KeepLevelInProgress();
    ShareBoosters();
    HandBackCatalogue();
    engine::Application::Quit();
}

// Next (true) plays the level the win chose, or returns to the main screen when that level has
// no layout yet; home (false) returns to the main screen. A completed episode is reopened on the
// way, so the next-level search looks into it again.
void GamePlayScreenManager::LoadScene(bool isLevelcompleted) {
    PlaySound(GameConstants::ButtonSound, 3);
    if (isLevelcompleted) {
        GameManager* manager = GameManager::Instance();
        const bool playable = manager && loadedGameData &&
                              PlayableLevel::IsPlayable(*loadedGameData, manager->EpisodeActiveNumber, manager->LevelActiveNumber);
        engine::SceneManager::LoadScene(playable ? GameConstants::GamePlayScreen : GameConstants::MainScreen);
        return;
    }
    std::shared_ptr<Episode> episode = loadedGameData ? FindEpisode(*loadedGameData, episodeActiveNumber) : nullptr;
    if (episode && episode->EpisodeStatus == ProgressStatus::Completed) episode->EpisodeStatus = ProgressStatus::Inprogress;
    HandBackCatalogue();
    engine::SceneManager::LoadScene(GameConstants::MainScreen);
}

}  // namespace huefall
