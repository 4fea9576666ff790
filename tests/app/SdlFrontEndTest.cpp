/*
 * Runs the front end on SDL's offscreen driver and checks what the game gets from it: frames, a
 * mouse press and the notice that it quits. Events are pushed onto SDL's queue before Run is
 * called, so they are already waiting when its loop starts. A probe component in the scene counts
 * updates and notes the quit.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/SdlFrontEnd.h"
#include "engine/Behaviour.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "text/GameFonts.h"

using namespace huefall;

namespace {

struct QuitProbe : engine::Behaviour {
    int frames = 0;
    bool quit = false;
    void Update() override { ++frames; }
    void OnApplicationQuit() override { quit = true; }
};

// A window on SDL's offscreen driver, which needs no display.
class OffscreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before SDL_InitSubSystem, which picks the video driver by this variable.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        fonts.Load();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    engine::EngineHarness h;
    GameFonts fonts;
};

TEST_F(OffscreenWindow, RunsFramesFeedsTheMouseAndTellsTheGameItQuits) {
    auto* probe = engine::CreateGameObject("Probe")->AddComponent<QuitProbe>();
    SdlFrontEnd front(h.engine(), fonts, {360, 600, true, true, "test"});
    EXPECT_EQ(engine::Screen::width(), 360);
    EXPECT_EQ(engine::Screen::height(), 600);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 30;
    press.button.y = 100;
    SDL_PushEvent(&press);
    int frames = 0;
    // The callback turns true on its third call, and three updates must have run by the time Run
    // returns.
    front.Run({nullptr, nullptr, [&] { return ++frames == 3; }});
    EXPECT_EQ(probe->frames, 3);
    EXPECT_TRUE(probe->quit);
    ASSERT_FALSE(h.input().recording().empty());
    // SDL measures y from the top and the engine from the bottom, so 100 in a window 600 high
    // becomes 600 - 100 = 500.
    EXPECT_EQ(h.input().recording().front().event.position, (engine::Vector2{30, 500}));
    EXPECT_EQ(h.engine().clock().ticks, 3 * 1000);  // fixed frames: 1/60 s each
}

TEST_F(OffscreenWindow, ClosingTheWindowEndsTheRun) {
    auto* probe = engine::CreateGameObject("Probe")->AddComponent<QuitProbe>();
    SdlFrontEnd front(h.engine(), fonts, {});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    front.Run({});
    // The quit event ends the run before a first update, yet the game is still told.
    EXPECT_EQ(probe->frames, 0);
    EXPECT_TRUE(probe->quit);
}

}  // namespace
