/*
 * Runs whole game sessions on a tiny level that is won by one press, so that the session's own
 * rules show without a real level. A plan goes in, with its level, recording, seed, frame limit
 * and files to write. The session opens the level through three functions handed to it, for
 * opening, outcome and win, steps the engine, and leaves an exit code and lines on two text
 * streams. The tests share one engine for all runs within a test, so its frame counter goes on
 * from one run to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL_image.h>
#include <unistd.h>

#include "data/GameConstants.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/StandardSystems.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "launch/GameSession.h"
#include "render/SdlHandles.h"
#include "text/GameFonts.h"

using namespace huefall;

namespace {

// A one-touch level: pressing the ball (radius 1 around the origin) wins and turns it green.
struct Goal : engine::Behaviour {
    bool won = false;
    void Update() override {
        // Once won, the goal ignores further touches; with no touch there is nothing to ask for at
        // index 0.
        if (won || engine::Input::touchCount() == 0) return;
        const engine::Touch t = engine::Input::GetTouch(0);
        const engine::Vector2 w = engine::Camera::main()->ScreenToWorldPoint(t.position).xy();
        // Only the frame in which the finger comes down counts, and it must be inside the circle:
        // (0.5, -0.25) is about 0.56 from the origin and wins, (2.5, 4) is about 4.7 away and
        // misses.
        if (t.phase == engine::TouchPhase::Began && w.Magnitude() < 1) {
            won = true;
            // The green makes the win visible, so the saved picture can prove it was taken after
            // the press.
            gameObject().GetComponent<engine::SpriteRenderer>()->color = {0, 1, 0};
        }
    }
};

void BuildTouchLevel(engine::Engine&) {
    engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>()->transform().localPosition = {0, 0, -10};
    engine::GameObject* ball = engine::CreateGameObject("Ball");
    auto* sprite = ball->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "ball";
    // Two units wide, to match the radius of 1 in which a press wins.
    sprite->size = {2, 2};
    ball->AddComponent<Goal>();
}

// Only 0:0 exists, and other numbers get the sentence that the session passes on. The outcome and
// the win are looked up in the engine each time they are asked for, and a scene without a goal
// counts as not won.
GameSession::LevelScreen TouchLevel() {
    return {[](engine::Engine& e, LevelId id) -> std::optional<std::string> {
                if (id != LevelId{0, 0}) return "There is no level " + id.ToString() + ".";
                e.RegisterScene("TouchLevel", BuildTouchLevel);
                e.LoadSceneNow("TouchLevel");
                return std::nullopt;
            },
            [](engine::Engine& e) -> std::optional<std::string> {
                auto* goal = e.FindObjectOfType<Goal>();
                if (goal && goal->won) return "won at frame " + std::to_string(e.clock().frameCount);
                return std::nullopt;
            },
            [](engine::Engine& e) {
                auto* goal = e.FindObjectOfType<Goal>();
                return goal && goal->won;
            }};
}

// A press at a world position and its release two frames later at the same place, so TapAt(5, x,
// y) goes down in frame 5 and up in frame 7.
InputRecording TapAt(std::int64_t frame, float x, float y) {
    using T = RecordedEvent::Type;
    InputRecording r;
    r.events = {{frame, T::Down, RecordedEvent::Space::World, x, y, ""},
                {frame + 2, T::Up, RecordedEvent::Space::World, x, y, ""}};
    return r;
}

// The process number in the name keeps test programs that run at the same time from using each
// other's files.
std::filesystem::path Temp(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("huefall-session-" + std::to_string(::getpid()) + "-" + name);
}

class Session : public ::testing::Test {
protected:
    Session() {
        engine::InstallStandardSystems(world);
        fonts.Load();
    }
    ~Session() override {
        // Removing a file that was never written is not an error, so tests that save nothing can
        // share this.
        for (const auto& f : {picture, recorded}) std::filesystem::remove(f);
    }
    int Run(GameSession::Plan plan) {
        GameSession session(world, fonts, TouchLevel());
        return session.Run(plan, out, err);
    }

    engine::Engine world;
    GameFonts fonts;
    std::ostringstream out, err;
    std::filesystem::path picture = Temp("shot.png"), recorded = Temp("again.json");
};

TEST_F(Session, AHeadlessReplayPrintsTheOutcomeRecordsTheSameInputAndTakesThePicture) {
    GameSession::Plan plan;
    plan.seed = 9;
    plan.replay = TapAt(5, 0.5f, -0.25f);
    plan.record = recorded;
    plan.screenshot = picture;
    ASSERT_EQ(Run(plan), 0) << err.str();
    // Opened in frame 0, so frame 5 of the recording is engine frame 5.
    EXPECT_EQ(out.str(), "won at frame 5\nPicture saved to " + picture.string() + ".\n");
    EXPECT_EQ(err.str(), "");
    // The run does not stop at the outcome but goes on for the settling frames, which also gives
    // the release in frame 7 time to be played and recorded.
    EXPECT_EQ(world.clock().frameCount, 5 + GameSession::kSettleFrames);

    const InputRecording again = InputRecording::Load(recorded);
    // What was played is recorded again event for event, so the new file can stand in for the
    // recording it came from.
    EXPECT_EQ(again.events, plan.replay->events);
    EXPECT_EQ(again.seed, 9u);
    EXPECT_EQ(again.level, (LevelId{0, 0}));
    EXPECT_EQ(again.version, "v5.6");

    SdlSurfacePtr png(IMG_Load(picture.c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    // Converted to four bytes a pixel, so a pixel can be read as one number. The pitch counts
    // bytes, and a quarter of it is the step from one row to the next.
    SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto at = [&](int x, int y) {
        SDL_Color c;
        SDL_GetRGBA(static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x], argb->format, &c.r, &c.g, &c.b, &c.a);
        return std::tuple{int(c.r), int(c.g), int(c.b)};
    };
    // The middle of the 480 by 800 picture is the world's origin, where the ball lies; the corner
    // below shows only the background.
    EXPECT_EQ(at(240, 400), std::tuple(0, 255, 0));  // the ball, pressed
    EXPECT_EQ(at(10, 10), std::tuple(0, 0, 0));
}

// Trying a level from the editor: the press that goes home ends the run instead of opening the
// main screen; a player's run goes on there.
TEST_F(Session, GoingHomeEndsARunThatAsksForIt) {
    struct Home : engine::Behaviour {  // the pause panel's Home, pressed on the fifth frame
        int frames = 0;
        void Update() override {
            if (++frames == 5) engine::SceneManager::LoadScene(GameConstants::MainScreen);
        }
    };
    // The main screen is reduced to one object, enough for the scene change to have somewhere to
    // go.
    world.RegisterScene(GameConstants::MainScreen, [](engine::Engine&) { engine::CreateGameObject("Home screen"); });
    for (const bool homeEnds : {true, false}) {
        SCOPED_TRACE(homeEnds ? "from the editor" : "a player's run");
        GameSession::Plan plan;
        plan.frames = 120;
        plan.homeEnds = homeEnds;
        auto level = TouchLevel();
        // Wraps the level's own opening. The button is made after the scene has been loaded, so it
        // lives in the level's scene and counts its frames from there.
        GameSession::LevelScreen withHome{[open = level.open](engine::Engine& e, LevelId id) {
                                              auto problem = open(e, id);
                                              engine::CreateGameObject("Home button")->AddComponent<Home>();
                                              return problem;
                                          },
                                          level.outcome, level.won};
        GameSession homeSession(world, fonts, withHome);
        // The second run continues the clock of the first, so the length of a run is the
        // difference and not the counter itself.
        const std::uint64_t before = world.clock().frameCount;
        EXPECT_EQ(homeSession.Run(plan, out, err), 0) << err.str();
        EXPECT_EQ(world.GetActiveScene().name, GameConstants::MainScreen);
        const std::uint64_t ran = world.clock().frameCount - before;
        if (homeEnds) {
            // Home is pressed on the fifth frame, and the limit of 10 leaves a few frames for the
            // scene change to be noticed. Without the flag the run uses all its 120 frames on the
            // main screen.
            EXPECT_LT(ran, 10u);
        } else {
            EXPECT_EQ(ran, 120u);
        }
    }
}

TEST_F(Session, AReplayThatMissesSaysThereWasNoOutcomeWithinItsFrames) {
    GameSession::Plan plan;
    plan.replay = TapAt(5, 2.5f, 4);
    plan.frames = 150;
    // With a frame limit set, ending without an outcome is no failure and the exit code stays 0,
    // unlike the replay without a limit in the next test.
    ASSERT_EQ(Run(plan), 0) << err.str();
    EXPECT_EQ(out.str(), "The level had no outcome after 2 s of play.\n");
    EXPECT_EQ(world.clock().frameCount, 150);
}

// A replay played to its end checks the recording: it fails unless the level is won.
TEST_F(Session, AReplayPlayedToItsEndExitsOneUnlessTheLevelIsWon) {
    struct Case {
        float x, y;
        int status;
        const char* said;
    };
    for (const Case& c : {Case{0.5f, -0.25f, 0, "won at frame 5\n"},
                          Case{2.5f, 4, 1, "The level had no outcome after 200 s of play.\n"}}) {
        // Both cases write to the same stream, so it is emptied first; otherwise the second
        // comparison would also see the first case's line.
        out.str("");
        GameSession::Plan plan;
        plan.replay = TapAt(5, c.x, c.y);
        EXPECT_EQ(Run(plan), c.status) << c.said << err.str();
        EXPECT_EQ(out.str(), c.said);
    }
}

TEST_F(Session, FailuresAreOneSentenceAndExitOne) {
    GameSession::Plan missing;
    missing.level = {3, 9};
    EXPECT_EQ(Run(missing), 1);
    EXPECT_EQ(err.str(), "There is no level 3:9.\n");

    // Emptied so that the line count below sees only the second failure.
    err.str("");
    GameSession::Plan unwritable;
    unwritable.screenshot = "/nonexistent-dir/shot.png";
    EXPECT_EQ(Run(unwritable), 1);
    const std::string said = err.str();
    // Only the beginning is compared, because the reason after the colon comes from outside this
    // test.
    EXPECT_EQ(said.rfind("Cannot write the picture /nonexistent-dir/shot.png: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
