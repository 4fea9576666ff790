/*
 * Feeds hand-built SDL events to a router and reads the result back through the engine's static
 * input and screen state. Events go in through Handle, and a harness step then makes them visible
 * as touches, keys or scrolling for one frame. Window events act on the pause state and the screen
 * size without waiting for a step. The return value of Handle carries the wish to quit: false for
 * closing, true for going on. Positions arrive with y pointing down and are expected with y
 * pointing up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "frontend/SdlEventRouter.h"

using namespace huefall;
using engine::TouchPhase;

namespace {

// Keeps every pause call in order, so a repeated call shows up as an extra entry and not just as
// the same final state.
struct PauseProbe : engine::Behaviour {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e;
    // SDL_Event is a union, so the whole of it is cleared before the member for this type is
    // filled. That also leaves the mouse id at 0, which marks a real mouse and not a copy of a
    // touch.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// A finger at fractions of the window, as SDL gives it.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL's mouse copy of a touch.
SDL_Event MouseCopyOfTouch(Uint32 type, int x, int y) {
    SDL_Event e = Mouse(type, x, y);
    if (type == SDL_MOUSEMOTION) {
        // This id is how SDL marks mouse events it makes from touches. Without it the router could
        // not tell the copy from a press of the real button.
        e.motion.which = SDL_TOUCH_MOUSEID;
    } else {
        e.button.which = SDL_TOUCH_MOUSEID;
    }
    return e;
}

SDL_Event Window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    // For a size change these two fields carry the new width and height; the other window events
    // used here leave them at 0.
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// An empty phase means that no touch is expected after the frame, and the position is then not
// compared.
struct Seen {
    std::optional<TouchPhase> phase;
    engine::Vector2 position;
};

struct Case {
    const char* name;
    std::vector<std::vector<SDL_Event>> frames;  // events handed in before each frame
    std::vector<Seen> expect;                    // the touch after each frame
};

class MouseToTouch : public ::testing::TestWithParam<Case> {};

TEST_P(MouseToTouch, TheLeftButtonIsOneFingerWithYFlipped) {
    engine::EngineHarness h;
    SdlEventRouter router(h.engine());
    const Case& c = GetParam();
    for (size_t i = 0; i < c.frames.size(); ++i) {
        // None of these events asks to quit, so Handle must answer true even for those it leaves
        // out.
        for (const SDL_Event& e : c.frames[i]) EXPECT_TRUE(router.Handle(e));
        h.Step();
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const Seen& want = c.expect[i];
        if (!want.phase) {
            EXPECT_EQ(engine::Input::touchCount(), 0);
            continue;
        }
        ASSERT_EQ(engine::Input::touchCount(), 1);
        EXPECT_EQ(engine::Input::GetTouch(0).phase, *want.phase);
        EXPECT_EQ(engine::Input::GetTouch(0).position, want.position);
    }
}

using P = TouchPhase;
// The harness screen is 480 by 800, so a mouse press at (100, 200) is expected at (100, 600), and
// a finger at fractions 0.25, 0.25 at (120, 600). In the second-finger case frame 2 holds nothing
// but left-out events, so the first finger is Stationary. After a lost focus the touch is
// cancelled, and the later button release makes no further touch.
INSTANTIATE_TEST_SUITE_P(
    SdlEventRouter, MouseToTouch,
    ::testing::Values(
        Case{"PressDragRelease",
             {{Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)}, {Mouse(SDL_MOUSEMOTION, 110, 190)}, {Mouse(SDL_MOUSEBUTTONUP, 120, 180)}, {}},
             {{P::Began, {100, 600}}, {P::Moved, {110, 610}}, {P::Ended, {120, 620}}, {}}},
        Case{"AFingerDrawsAsTheMouseDoes",
             {{Finger(SDL_FINGERDOWN, 0.25f, 0.25f)}, {Finger(SDL_FINGERMOTION, 0.5f, 0.5f)}, {Finger(SDL_FINGERUP, 0.5f, 0.5f)}, {}},
             {{P::Began, {120, 600}}, {P::Moved, {240, 400}}, {P::Ended, {240, 400}}, {}}},
        Case{"ASecondFingerAndTheMouseCopiesOfTouchesAreLeftOut",
             {{Finger(SDL_FINGERDOWN, 0.25f, 0.25f, 1), Finger(SDL_FINGERDOWN, 0.75f, 0.75f, 2),
               MouseCopyOfTouch(SDL_MOUSEBUTTONDOWN, 360, 600)},
              {Finger(SDL_FINGERMOTION, 0.9f, 0.9f, 2), MouseCopyOfTouch(SDL_MOUSEMOTION, 400, 700), Finger(SDL_FINGERUP, 0.9f, 0.9f, 2)},
              {Finger(SDL_FINGERUP, 0.25f, 0.25f, 1), MouseCopyOfTouch(SDL_MOUSEBUTTONUP, 120, 200)},
              {}},
             {{P::Began, {120, 600}}, {P::Stationary, {120, 600}}, {P::Ended, {120, 600}}, {}}},
        Case{"HoverAndOtherButtonsMakeNoTouch",
             {{Mouse(SDL_MOUSEMOTION, 10, 10), Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)},
              {Mouse(SDL_MOUSEBUTTONUP, 10, 10)}},
             {{}, {}}},
        Case{"FocusLostCancelsAHeldTouch",
             {{Mouse(SDL_MOUSEBUTTONDOWN, 0, 799)}, {Window(SDL_WINDOWEVENT_FOCUS_LOST)}, {Mouse(SDL_MOUSEBUTTONUP, 0, 799)}},
             {{P::Began, {0, 1}}, {P::Canceled, {0, 1}}, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlEventRouter, MinimisingPausesOnceAndRestoringResumes) {
    engine::EngineHarness h;
    auto* probe = engine::CreateGameObject("Probe")->AddComponent<PauseProbe>();
    SdlEventRouter router(h.engine());
    // The second minimise must not pause again, and the shown event after the restore must not
    // resume again, so four events give two calls.
    for (Uint8 what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        router.Handle(Window(what));
    }
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(router.minimised());
}

TEST(SdlEventRouter, ClosingAsksToQuitAndResizingSetsTheScreen) {
    engine::EngineHarness h;
    SdlEventRouter router(h.engine());
    EXPECT_TRUE(router.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 1000)));
    EXPECT_EQ(engine::Screen::width(), 600);
    EXPECT_EQ(engine::Screen::height(), 1000);
    EXPECT_TRUE(router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0)));
    h.Step();
    // The flip uses the new height: a press at the top edge, y 0, lands at 1000 and no longer at
    // 800.
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{0, 1000}));
    // Closing the window and the quit event both answer false, which tells the caller to end its
    // loop.
    EXPECT_FALSE(router.Handle(Window(SDL_WINDOWEVENT_CLOSE)));
    SDL_Event quit;
    quit.type = SDL_QUIT;
    EXPECT_FALSE(router.Handle(quit));
}

TEST(SdlEventRouter, TheWheelTurnsAtThePointerAndAFlippedWheelIsTurnedBack) {
    engine::EngineHarness h;
    SdlEventRouter router(h.engine());
    // The frame keeps the shape of 480 by 800, so a height of 900 gives a width of 540, and (1000
    // - 540) / 2 = 230 is left on either side.
    router.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 900));  // frame 540 x 900 from x = 230
    for (const Uint32 direction : {Uint32{SDL_MOUSEWHEEL_NORMAL}, Uint32{SDL_MOUSEWHEEL_FLIPPED}}) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_MOUSEWHEEL;
        // A flipped wheel reports the opposite sign, so 2 flipped and -2 normal are the same turn,
        // and both must come out as -2.
        e.wheel.preciseY = direction == SDL_MOUSEWHEEL_FLIPPED ? 2.0f : -2.0f;
        e.wheel.direction = direction;
        e.wheel.mouseX = 330;
        e.wheel.mouseY = 100;
        router.Handle(e);
        h.Step();
        EXPECT_EQ(engine::Input::mouseScrollDelta(), (engine::Vector2{0, -2}));
        // The pointer counts from the frame and not from the window: 330 - 230 = 100 across, and
        // 900 - 100 = 800 up.
        EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector3{100, 800, 0}));
        EXPECT_EQ(engine::Input::touchCount(), 0);
    }
}

TEST(SdlEventRouter, KeysGoByTheirLowerCaseNamesAndAreLeftOutDuringAReplay) {
    engine::EngineHarness h;
    SdlEventRouter router(h.engine());
    router.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    h.Step();
    EXPECT_TRUE(engine::Input::GetKeyDown("escape"));
    router.Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    h.Step();
    EXPECT_TRUE(engine::Input::GetKeyUp("escape"));

    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
    h.Step();
    router.SetUserInputEnabled(false);  // the held finger is cancelled
    // This press and the key after it come while user input is off, so neither may reach the
    // engine. The touch seen in the next frame is the old one being cancelled.
    router.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
    router.Handle(Key(SDL_KEYDOWN, SDLK_a));
    h.Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(engine::Input::anyKeyDown());
    // A cancelled touch lasts for one frame and is gone in the next.
    h.Step();
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

}  // namespace
