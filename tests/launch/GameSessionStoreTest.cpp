// A level played while the preferences refuse its writes: the player hears of it, in one
// sentence on standard error and in the window, and the run does not end as a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Objects.h"
#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"
#include "engine/StandardSystems.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Text.h"
#include "launch/GameSession.h"
#include "launch/LevelScreen.h"
#include "launch/MessageLine.h"
#include "support/SqliteFile.h"
#include "text/GameFonts.h"

using namespace huefall;

namespace {

using namespace std::chrono_literals;

// Writes a marker in frame 3, as a level does when it is won, and quits in frame 10.
struct MarkerWriter : engine::Behaviour {
    int frame = 0;
    void Update() override {
        ++frame;
        // The write comes well before the quit in frame 10, so a refused one can be noticed and
        // shown while the level is still running.
        if (frame == 3) engine::Prefs::SetString("UserWonLevel_0_0", "UserWonLevel_");
        if (frame == 10) engine::Application::Quit();
    }
};

// A level that has no outcome: the second function never reports one and there is no test for a
// win, so the run ends only through the quit in the marker writer.
GameSession::LevelScreen MarkerLevel() {
    return {[](engine::Engine& e, LevelId) -> std::optional<std::string> {
                e.RegisterScene("Marker", [](engine::Engine&) {
                    engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
                    engine::CreateGameObject("Writer")->AddComponent<MarkerWriter>();
                });
                // The scene is loaded at once, so its camera and writer exist before the first
                // frame.
                e.LoadSceneNow("Marker");
                return std::nullopt;
            },
            [](engine::Engine&) -> std::optional<std::string> { return std::nullopt; }, nullptr};
}

class SessionStore : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = engine::test::FreshTempDir("huefall-session-store-");
        engine::InstallStandardSystems(world_);
        fonts_.Load();
        // The engine is made current before the preferences are given their database in the test's
        // own folder.
        world_.MakeCurrent();
        engine::Prefs::UseBackend(
            std::make_shared<engine::SqlitePrefs>(dir_ / "prefs.sqlite3", engine::SqlitePrefs::Options{false, 50ms}));
    }
    void TearDown() override {
        // The database is let go before its folder is removed. The error code keeps a failed
        // removal from throwing out of the clean-up.
        engine::Prefs::UseBackend(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The plan's data folder is always replaced by the test's own, which is the folder the
    // sentence about a failed save must name.
    int Run(GameSession::Plan plan, GameSession::LevelScreen level) {
        plan.dataDir = dir_;
        GameSession session(world_, fonts_, std::move(level));
        return session.Run(plan, out_, err_);
    }
    static GameSession::Plan FirstLevelSolved() {
        GameSession::Plan plan;
        plan.level = {0, 0};
        plan.replay = InputRecording::Load(InputRecording::SolutionFile({0, 0}));
        // A solution only works with the random numbers it was recorded with, so the run takes its
        // seed from the recording.
        plan.seed = plan.replay->seed;
        return plan;
    }

    std::filesystem::path dir_;
    engine::Engine world_;
    GameFonts fonts_;
    std::ostringstream out_, err_;
};

TEST_F(SessionStore, AWinTheStoreWillNotKeepIsSaidOnStandardErrorAndExitsOne) {
    engine::test::SqliteFile other(dir_ / "prefs.sqlite3");
    // A second connection takes SQLite's exclusive lock at once and keeps it through the whole
    // run, so the game's writes are refused as if another program held the file.
    other.Exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(Run(FirstLevelSolved(), {LevelScreen::Open, LevelScreen::Outcome, LevelScreen::Won}), 1);
    // Searching backwards from position 0 can only match at the start, which makes this a test for
    // the beginning of the text.
    EXPECT_EQ(out_.str().rfind("0:0 won with ", 0), 0u) << out_.str();
    const std::string said = err_.str();
    EXPECT_EQ(said.rfind("Your progress could not be saved in " + dir_.string() + " (", 0), 0u) << said;
    EXPECT_NE(said.find("database is locked"), std::string::npos) << said;
    EXPECT_NE(said.find("--data-dir"), std::string::npos) << said;
    // Exactly one line break: however many writes were refused, the player is told once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The lock is given back before the key is looked up, so the answer is about what was stored
    // and not about a locked file.
    other.Exec("COMMIT");
    EXPECT_FALSE(engine::Prefs::HasKey("UserWonLevel_0_0"));
}

TEST_F(SessionStore, AWinTheStoreKeepsEndsWellAndIsStored) {
    EXPECT_EQ(Run(FirstLevelSolved(), {LevelScreen::Open, LevelScreen::Outcome, LevelScreen::Won}), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(engine::Prefs::GetString("UserWonLevel_0_0"), "UserWonLevel_");
}

TEST_F(SessionStore, TheWindowShowsTheSentenceAsSoonAsAWriteIsRefused) {
    // SDL reads this variable when its video part starts, so it has to be set first; the window
    // then needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::test::SqliteFile other(dir_ / "prefs.sqlite3");
    other.Exec("BEGIN EXCLUSIVE");
    GameSession::Plan plan;
    plan.window = true;
    plan.notices = {"Start-up had something to say."};
    const int code = Run(plan, MarkerLevel());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(code, 1);
    world_.MakeCurrent();
    const std::string shown = MessageLine::Showing(world_);
    // The earlier notice stays in front and the new sentence is added behind it on the same line.
    EXPECT_EQ(shown.rfind("Start-up had something to say. Your progress could not be saved in " + dir_.string(), 0), 0u)
        << shown;
    const auto list = engine::DisplayList::Collect(world_);
    // Looks for a text with exactly this wording among the elements to be drawn; the cast gives
    // null for the elements that are not texts, and those are passed over.
    const bool drawn = std::any_of(list.ui.begin(), list.ui.end(), [&](const auto& item) {
        auto* text = dynamic_cast<const engine::Text*>(item.graphic);
        return text && text->text == shown;
    });
    EXPECT_TRUE(drawn) << "the message line is not in what the window draws";
    EXPECT_NE(err_.str().find("Your progress could not be saved in"), std::string::npos) << err_.str();
}

}  // namespace
