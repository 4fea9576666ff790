/*
 * Runs whole game flows on a real preferences file in a fresh directory. SetUp resets the static
 * state that outlives an engine; then a test calls Start, which opens the game through GameStart,
 * or Serve, which only registers the scenes and creates the long-lived objects. Restart saves and
 * closes as a quitting game would and reopens the same file, but builds no engine, so Start or
 * Serve must follow before anything uses the harness.
 */
#include "support/FlowFixture.h"

#include <random>

#include "data/Json.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "platform/LocationService.h"
#include "platform/Permission.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStart.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {

void FlowFixture::SetUp() {
    std::random_device seed;
    dir_ = std::filesystem::temp_directory_path() / ("huefall-flow-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(dir_);
    engine::Settings::Clear();
    engine::Settings::LoadDefaults();
    // Set after the defaults are loaded, as they could otherwise overwrite it.
    engine::Settings::Set("network.reachable", false);
    GameManager::DataModelInstance.reset();
    GameManager::IsNewerLevelAvailable = false;
    Permission::Reset();
    LocationService::SetBehaviour(LocationService::Behaviour::Ready);
    LocationService::Stop();
    LocalisationSystem::language = GameEnums::Language::English;
    prefs_ = std::make_shared<engine::SqlitePrefs>(dir_ / "prefs.sqlite3");
}

void FlowFixture::TearDown() {
    // The engine goes first, while the preferences backend is still in place for objects that use
    // it as they are destroyed.
    CloseEngine();
    engine::Prefs::UseBackend(nullptr);
    prefs_.reset();
    GameManager::DataModelInstance.reset();
    engine::Application::SetReachabilityOverride(-1);
    engine::Settings::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void FlowFixture::Start() {
    h_ = std::make_unique<engine::EngineHarness>(1, prefs_);
    auto problem = GameStart::Open(h_->engine());
    ASSERT_FALSE(problem) << *problem;
}

void FlowFixture::Serve() {
    h_ = std::make_unique<engine::EngineHarness>(1, prefs_);
    RegisterGameScenes(h_->engine());
    CreateLongLivedObjects();
}

void FlowFixture::CloseEngine() {
    if (!h_) return;
    // Made current first, so that code running during the teardown finds this engine and not
    // another.
    h_->engine().MakeCurrent();
    h_.reset();
    GameManager::DataModelInstance.reset();
}

void FlowFixture::Restart() {
    h_->engine().MakeCurrent();
    // Sent while the engine and the preferences are both alive, so that quit handlers can still
    // save.
    h_->engine().SendApplicationQuit();
    CloseEngine();
    engine::Prefs::UseBackend(nullptr);
    // The old store is let go before the file is opened again, so later reads come from disk.
    prefs_.reset();
    prefs_ = std::make_shared<engine::SqlitePrefs>(dir_ / "prefs.sqlite3");
    engine::Prefs::UseBackend(prefs_);
    // A static keeps its value within the process; a really restarted game would begin with the
    // default.
    LocalisationSystem::language = GameEnums::Language::English;
}

GameManager& FlowFixture::Manager() const {
    GameManager* manager = GameManager::Instance();
    if (!manager) throw std::runtime_error("there is no game manager");
    return *manager;
}

std::string FlowFixture::Scene() const { return h_->engine().GetActiveScene().name; }

bool FlowFixture::Showing(const std::string& path) const { return h_->Find(path) != nullptr; }

void FlowFixture::StepUntil(const std::function<bool()>& done, double limitSeconds, const std::string& what) {
    // A failed ASSERT returns from this function only, so the calling test goes on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(h_->StepUntil(done, limitSeconds)) << what << " did not happen within " << limitSeconds << " s";
}

void FlowFixture::StepUntilScene(const std::string& scene, double limitSeconds) {
    StepUntil([&] { return Scene() == scene; }, limitSeconds, "the scene " + scene);
}

void FlowFixture::Press(const std::string& path) { h_->PressButton(path); }

}  // namespace huefall::test
