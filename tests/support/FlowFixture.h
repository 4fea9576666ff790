#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/EngineHarness.h"
#include "engine/SqlitePrefs.h"
#include "flow/GameManager.h"

namespace huefall::test {

// A data dir of its own with real SQLite preferences, and a headless engine that starts the
// game there as a player would. Start() again after Restart() is the next run on the same dir.
class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the start scene; its game manager starts up from the next frame on.
    void Start();
    // An engine with the long-lived objects only: a game manager that serves without starting up.
    void Serve();
    // Ends the run as quitting would (records saved), then closes and reopens the preferences.
    void Restart();
    void CloseEngine();

    GameManager& Manager() const;
    std::string Scene() const;
    bool Showing(const std::string& path) const;
    // Steps until the predicate holds; fails the test after limitSeconds of game time.
    void StepUntil(const std::function<bool()>& done, double limitSeconds, const std::string& what);
    void StepUntilScene(const std::string& scene, double limitSeconds = 30);
    void Press(const std::string& path);

    std::filesystem::path dir_;
    std::shared_ptr<engine::SqlitePrefs> prefs_;
    std::unique_ptr<engine::EngineHarness> h_;
};

}  // namespace huefall::test
