#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "data/GameDataModel.h"
#include "data/GameEnums.h"
#include "data/UserDataModel.h"
#include "engine/EngineHarness.h"
#include "engine/SqlitePrefs.h"
#include "mainscreen/MainScreenManager.h"

// The game's scenes over a real SQLite data dir of the test's own, with the packed catalogue,
// profile and help texts handed to the game manager as start-up would, and a fixed clock.
namespace huefall::test {

using Status = GameEnums::ProgressStatus;

class MainScreenHarness {
public:
    MainScreenHarness();
    ~MainScreenHarness();

    // Ends the engine and starts a new one on the same data dir, with the records as start-up
    // would load them afresh.
    void Restart();
    // Loads "MainScreen" and steps one frame, so creation and start have run.
    MainScreenManager& Open();
    MainScreenManager& Screen() const;

    UserDataModel& Player() const;
    GameDataModel& Catalogue() const;
    huefall::Episode& EpisodeAt(int episode) const;
    Level& LevelAt(int episode, int level) const;
    // Gives a level the layout of level 0:0, so that it can be played.
    void GiveLayout(int episode, int level) const;
    // Leaves a level as a level not authored yet: no spawners, no buckets, no layout.
    void TakeLayout(int episode, int level) const;

    enum class Look { Locked, Open, Won };
    Look LevelButton(int level) const;
    std::string ActiveScene() const;
    bool Showing(const engine::Handle<engine::GameObject>& object) const;
    std::string AlertText() const;

    static std::chrono::system_clock::time_point Now();
    std::shared_ptr<engine::PrefsBackend> prefs;
    std::filesystem::path dir;
    mutable std::unique_ptr<engine::EngineHarness> h;

private:
    void StartEngine();
};

}  // namespace huefall::test
