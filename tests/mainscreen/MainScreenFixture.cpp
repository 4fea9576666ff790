/*
 * Gives each main-screen test a running engine with its own preferences file, the packed profile
 * and catalogue, a fixed clock and English text. Building the harness prepares all of this but
 * opens no scene; Open loads the main screen, and the helpers then read or change the state behind
 * it. The player's record is reached through GameManager and the catalogue through a static
 * pointer, so the static parts are released or reset by hand. Records are edited in place, and an
 * edit lasts until the next Restart.
 */
#include "MainScreenFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "mainscreen/OfflineRewardClock.h"
#include "scenes/GameScenes.h"
#include "text/FontSlots.h"
#include "text/LocalisationSystem.h"
#include "text/SystemAlertMessage.h"

namespace huefall::test {
namespace {
// The process number keeps test processes running side by side apart, and the test's name
// separates tests within one process. A slash, as in the names of parameterised tests, would be
// read as a subdirectory and is replaced.
std::filesystem::path OwnDir() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside";
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return std::filesystem::temp_directory_path() / ("huefall-main-" + std::to_string(::getpid()) + "-" + name);
}

// Throws when the record does not load, so a broken data file is named during set-up instead of
// causing a null access later.
template <class T>
std::shared_ptr<T> Packed(const std::string& name) {
    auto loaded = DataLoadSaveManager<T>().Load(name);
    if (!loaded.record) throw std::runtime_error("packed " + name + " did not load: " + loaded.error);
    return loaded.record;
}
}  // namespace

std::chrono::system_clock::time_point MainScreenHarness::Now() {
    // A fixed afternoon, whole seconds, as the stored text keeps them.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::from_time_t(1798300800));
}

MainScreenHarness::MainScreenHarness() : dir(OwnDir()) {
    // A directory left behind under the same name would bring its old preferences into this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    StartEngine();
}

// Starts the game again on the same directory. What was written to the preferences survives, while
// profile and catalogue come back as packed. The engine goes first because it shares the
// preferences, and these are released before the same database file is opened again.
void MainScreenHarness::Restart() {
    h.reset();
    GameManager::DataModelInstance.reset();
    prefs.reset();
    StartEngine();
}

void MainScreenHarness::StartEngine() {
    prefs = std::make_shared<engine::SqlitePrefs>(dir / "prefs.sqlite3");
    h = std::make_unique<engine::EngineHarness>(1, prefs);
    h->engine().MakeCurrent();
    OfflineRewardClock::UseFixedNow(Now());
    RegisterGameScenes(h->engine());
    // The manager used from the next line on must exist by now, so the long-lived objects are
    // created before Instance is asked for.
    CreateLongLivedObjects();
    GameManager* manager = GameManager::Instance();
    manager->UserDataModelInstance = Packed<UserDataModel>(GameConstants::DefaultUserDataModel);
    manager->SystemUiTextMessage = Packed<SystemAlertMessage>(GameConstants::GameUiHelpProperties);
    // This pointer is static and outlives the engine, which is why Restart and the destructor
    // reset it themselves.
    GameManager::DataModelInstance = Packed<GameDataModel>(GameConstants::DefaultGameLayout);
    LocalisationSystem::language = GameEnums::Language::English;
    manager->LoadedFontAsset = std::string(FontSlots::Get(0).name);
    // Most tests look at the screen after the walk-through.
    manager->UserDataModelInstance->MainScreenInstructionMode = GameEnums::CheckStatus::Disable;
}

// Takes things down in the order Restart uses and gives the clock back its real time for whatever
// runs next. The directory is removed with an error code, so a failed removal cannot throw out of
// the destructor.
MainScreenHarness::~MainScreenHarness() {
    h.reset();
    GameManager::DataModelInstance.reset();
    OfflineRewardClock::UseFixedNow(std::nullopt);
    prefs.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// Loads the scene and runs one frame before handing out the screen. A further call loads it
// afresh, so use the reference from the latest call.
MainScreenManager& MainScreenHarness::Open() {
    h->engine().MakeCurrent();
    h->engine().LoadSceneNow(GameConstants::MainScreen);
    h->Step();
    return Screen();
}

// Throws when no main screen is open, so callers can use the reference without a check.
MainScreenManager& MainScreenHarness::Screen() const {
    h->engine().MakeCurrent();
    MainScreenManager* screen = MainScreenManager::Instance();
    if (!screen) throw std::runtime_error("The main screen is not open.");
    return *screen;
}

UserDataModel& MainScreenHarness::Player() const { return *GameManager::Instance()->UserDataModelInstance; }
GameDataModel& MainScreenHarness::Catalogue() const { return *GameManager::DataModelInstance; }

// The bounds are checked by at, and a negative number becomes a huge index after the cast, so it
// throws as well.
huefall::Episode& MainScreenHarness::EpisodeAt(int episode) const {
    return *Catalogue().EpisodeList->at(static_cast<size_t>(episode));
}

Level& MainScreenHarness::LevelAt(int episode, int level) const {
    return *EpisodeAt(episode).LevelList->at(static_cast<size_t>(level));
}

// Lends the target the items and layout of the first level. The pointers are shared, so changing
// their contents through one level would change the other too.
void MainScreenHarness::GiveLayout(int episode, int level) const {
    Level& target = LevelAt(episode, level);
    const Level& source = LevelAt(0, 0);
    target.ItemsList = source.ItemsList;
    target.GameLayout = source.GameLayout;
    target.BucketCount = source.BucketCount;
}

// Puts new, empty objects in place instead of emptying the old ones, which may be shared with the
// first level through GiveLayout. The lists exist but hold nothing, and the bucket count is zero.
void MainScreenHarness::TakeLayout(int episode, int level) const {
    Level& target = LevelAt(episode, level);
    target.ItemsList = std::make_shared<Items>();
    target.ItemsList->Spawnee.emplace();
    target.GameLayout = std::make_shared<GameLevelLayout>();
    target.GameLayout->NonBoosters.emplace();
    target.BucketCount = 0;
}

// Reads the look from what is active on the button: child 0 is the content and child 1 the lock.
// Exactly one must be on, and anything else throws because it matches no look. Within the content,
// an active star row means won and a hidden one means open.
MainScreenHarness::Look MainScreenHarness::LevelButton(int level) const {
    engine::GameObject* button = Screen().buttonList.at(static_cast<size_t>(level)).Get();
    const bool content = button->GetChild(0)->activeSelf();
    const bool lock = button->GetChild(1)->activeSelf();
    if (content == lock) throw std::runtime_error("Level button " + std::to_string(level) + " shows both or neither of content and lock.");
    if (!content) return Look::Locked;
    return button->GetChild(0)->GetChild(1)->activeSelf() ? Look::Won : Look::Open;
}

std::string MainScreenHarness::ActiveScene() const { return h->engine().GetActiveScene().name; }

bool MainScreenHarness::Showing(const engine::Handle<engine::GameObject>& object) const {
    // An empty handle counts as not showing, and an object that is on inside a hidden parent does
    // not count either.
    return object.Get() && object->activeInHierarchy();
}

std::string MainScreenHarness::AlertText() const {
    engine::Text* alert = Screen().parts.dialogAlert.Get();
    // A hidden alert gives an empty text, so wording left over from an earlier dialog cannot
    // satisfy a test.
    return alert && alert->gameObject().activeInHierarchy() ? alert->text : std::string();
}

}  // namespace huefall::test
