/*
 * Drives the SDL front end through real windows on an offscreen display and checks what reaches
 * the engine, the screen and the disk. Tests that run frames queue SDL events first, then call
 * Run, whose third callback is asked once a frame and ends the run by returning true. Results are
 * read from engine objects, the SDL window, rendered pixels or the frame rectangle. One
 * parameterised group needs no window and checks just the arithmetic that places the frame and
 * maps points into it. Two tests at the end cover the frame time record, which an environment
 * variable turns on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FrameTimeLog.h"
#include "frontend/SdlFrontEnd.h"
#include "frontend/WindowFrame.h"
#include "text/GameFonts.h"

using namespace huefall;

namespace {

// Counts its updates and notes the quit call, so a test can tell how many frames the engine really
// ran and whether the game was told about the end.
struct QuitProbe : engine::Behaviour {
    int frames = 0;
    bool quit = false;
    void Update() override { ++frames; }
    void OnApplicationQuit() override { quit = true; }
};

// A window on SDL's offscreen driver, which needs no display.
class OffscreenWindow : public ::testing::Test {
protected:
    // The driver variable has to be set before SDL starts video, because SDL picks its driver at
    // that moment. A fatal failure here makes gtest skip the test body.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        fonts.Load();
    }
    // Each test's front end is a local of the test body, so its window is already gone when video
    // is shut down here. The harness and fonts are members and outlive both.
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
    // SDL copies the event into its queue, so the press is waiting when Run starts its first
    // frame.
    SDL_PushEvent(&press);
    int frames = 0;
    // The callback returns true on its third call. The engine has updated by then, which is why
    // the probe counts 3 and not 2.
    front.Run({nullptr, nullptr, [&] { return ++frames == 3; }});
    EXPECT_EQ(probe->frames, 3);
    EXPECT_TRUE(probe->quit);
    ASSERT_FALSE(h.input().recording().empty());
    // SDL counts y downwards from the top and the engine upwards from the bottom. In a window 600
    // high, y = 100 becomes 600 - 100 = 500, while x stays 30 because a 360 x 600 window has no
    // bars.
    EXPECT_EQ(h.input().recording().front().event.position, (engine::Vector2{30, 500}));
    EXPECT_EQ(h.engine().clock().ticks, 3 * 1000);  // fixed frames: 1/60 s each
}

TEST_F(OffscreenWindow, ClosingTheWindowEndsTheRun) {
    auto* probe = engine::CreateGameObject("Probe")->AddComponent<QuitProbe>();
    SdlFrontEnd front(h.engine(), fonts, {});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // No callback is given, so the queued SDL_QUIT is the only thing here that ends the run. It is
    // handled before the first engine update, hence zero frames, yet the game still gets its quit
    // call.
    front.Run({});
    EXPECT_EQ(probe->frames, 0);
    EXPECT_TRUE(probe->quit);
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Reads one pixel back from the renderer. ARGB8888 packs alpha in the top byte, then red, green
// and blue, so the shifts by 16, 8 and 0 pick the colours. The pitch is 4 because the row is a
// single four-byte pixel. Alpha is not read but returned as 255.
SDL_Color PixelOf(SDL_Renderer* renderer, int x, int y) {
    Uint32 pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
}

// 1000 x 900: the frame is 540 x 900 (1.125 window pixels a reference pixel) from x = 230, with
// bars left and right. A red button 100 x 60 reference pixels, centred 150 left of and 250 above
// the canvas centre, is drawn centred at (230 + 90 x 1.125, 150 x 1.125) = (331, 169).
TEST_F(OffscreenWindow, AWindowOfAnyShapeShowsTheFrameBetweenBarsAndClicksLandOnWhatIsDrawnThere) {
    auto* camera = engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = {0, 0, 1};
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* o = engine::CreateGameObject("Button", canvas);
    engine::RectTransform::Of(*o).anchoredPosition = {-150, 250};
    engine::RectTransform::Of(*o).sizeDelta = {100, 60};
    o->AddComponent<engine::Image>()->color = {1, 0, 0};
    int clicks = 0;
    o->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });

    SdlFrontEnd front(h.engine(), fonts, {1000, 900, true, true, "test"});
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 900);
    // The button is 112.5 window pixels wide, about x = 275 to 387, so x = 331 hits it. x = 100
    // lies left of the frame's edge at 230. Both clicks share a height, so only the horizontal
    // mapping separates them.
    for (auto [x, y] : {std::pair{100, 169}, {331, 169}}) {  // in the bar: nothing; on the button: a click
        SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, x, y), up = MouseButton(SDL_MOUSEBUTTONUP, x, y);
        SDL_PushEvent(&down);
        SDL_PushEvent(&up);
        // The count starts afresh for each click, giving every press and release pair its own
        // three frames.
        int frames = 0;
        front.Run({nullptr, nullptr, [&] { return ++frames == 3; }});
    }
    EXPECT_EQ(clicks, 1);
    struct Spot {
        int x, y;
        Uint8 r, g, b;
    };
    // The spots are the button's centre, one point in each black bar, and two points just inside
    // the frame's left and right edges, which run from 230 to 770. The edge points must show the
    // camera's blue, so a frame that is shifted or too narrow fails.
    for (const Spot& s : {Spot{331, 169, 255, 0, 0}, Spot{100, 169, 0, 0, 0}, Spot{900, 450, 0, 0, 0}, Spot{240, 800, 0, 0, 255},
                          Spot{760, 20, 0, 0, 255}}) {
        const SDL_Color c = PixelOf(front.renderer(), s.x, s.y);
        EXPECT_EQ(std::tie(c.r, c.g, c.b), std::tie(s.r, s.g, s.b)) << s.x << "," << s.y;
    }
}

// With no window manager to give the window its size back, leaving full screen restores it
// and the frame that fills it, each time.
TEST_F(OffscreenWindow, F11SwitchesToDesktopFullScreenAndBack) {
    SdlFrontEnd front(h.engine(), fonts, {480, 800, true, true, "test"});
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of two bits, one of them shared with ordinary full
    // screen. Comparing with the whole mask keeps that other mode from counting as a match.
    auto full = [&] { return (SDL_GetWindowFlags(front.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP; };
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0) << SDL_GetError();
    ASSERT_NE(display.h, 800) << "the display must differ from the window to show anything";
    // Two round trips, because a size restored correctly once could still be lost on the second
    // switch.
    for (const bool expected : {true, false, true, false}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
        int frames = 0;
        front.Run({nullptr, nullptr, [&] { return ++frames == 2; }});
        EXPECT_EQ(full(), expected);
        int w = 0, hh = 0;
        SDL_GetWindowSize(front.window(), &w, &hh);
        const SDL_Point want = expected ? SDL_Point{display.w, display.h} : SDL_Point{480, 800};
        EXPECT_EQ(std::tie(w, hh), std::tie(want.x, want.y)) << (expected ? "full" : "windowed");
        const SDL_Rect f = front.events().frame().frame();
        EXPECT_EQ(f.h, want.y);  // the frame fills the height, never a strip of it
        // The frame's width is taken from the frame itself, so this checks the centring whatever
        // the shape of the display. In the window it gives (480 - 480) / 2 = 0.
        EXPECT_EQ(f.x, (want.x - f.w) / 2);
        if (!expected) {
            EXPECT_EQ(engine::Screen::width(), 480);
        }
    }
}

// A size queued while full screen, read after leaving it, does not crop the frame.
TEST_F(OffscreenWindow, AStaleSizeFromFullScreenLeavesTheFrameAsTheWindowIs) {
    SdlFrontEnd front(h.engine(), fonts, {480, 800, true, true, "test"});
    SDL_Event stale{};
    stale.type = SDL_WINDOWEVENT;
    stale.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The event carries this window's own id, so it cannot be passed over as belonging to another
    // window.
    stale.window.windowID = SDL_GetWindowID(front.window());
    // Taken at its word, 1024 x 300 would give a frame only 180 x 300, starting at x = 422. The
    // window is really 480 x 800, so the frame must go on filling it from (0, 0).
    stale.window.data1 = 1024;
    stale.window.data2 = 300;
    SDL_PushEvent(&stale);
    int frames = 0;
    front.Run({nullptr, nullptr, [&] { return ++frames == 1; }});
    const SDL_Rect f = front.events().frame().frame();
    EXPECT_EQ(std::tie(f.x, f.y, f.w, f.h), std::make_tuple(0, 0, 480, 800));
}

TEST_F(OffscreenWindow, AFieldTakesTypedTextWhileItIsFocusedAndEnterEndsTheEdit) {
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* box = engine::CreateGameObject("Field", canvas);
    engine::RectTransform::Of(*box).sizeDelta = {300, 50};
    box->AddComponent<engine::Image>();
    auto* field = box->AddComponent<engine::InputField>();
    field->textComponent = engine::CreateGameObject("Text", box)->AddComponent<engine::Text>();
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    SdlFrontEnd front(h.engine(), fonts, {480, 800, true, true, "test"});
    // Queues the events and then runs the given number of frames. The vector is taken by value
    // because SDL_PushEvent wants a pointer to a non-const event.
    auto frames = [&](std::vector<SDL_Event> events, int count) {
        for (SDL_Event& e : events) SDL_PushEvent(&e);
        int n = 0;
        front.Run({nullptr, nullptr, [&] { return ++n == count; }});
    };
    auto key = [](SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        return e;
    };
    auto typed = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The text sits in a small fixed array inside the event. SDL_strlcpy cuts what does not
        // fit and always ends it with a zero.
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        return e;
    };
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The field is 300 x 50 in the middle of the canvas, so in this window it covers x 90 to 390
    // and y 375 to 425. The click at (240, 400) is its centre.
    frames({MouseButton(SDL_MOUSEBUTTONDOWN, 240, 400), MouseButton(SDL_MOUSEBUTTONUP, 240, 400)}, 3);
    EXPECT_TRUE(field->isFocused());
    // SDL's text input follows the focus: off before the click, on while the field is edited, and
    // off again once Enter has ended the edit.
    EXPECT_TRUE(SDL_IsTextInputActive());
    frames({typed("Ann"), typed("é")}, 2);
    EXPECT_EQ(field->text(), "Anné");
    // The last character takes two bytes in UTF-8. Backspace must remove both, since dropping one
    // byte would leave broken text rather than "Ann".
    frames({key(SDLK_BACKSPACE)}, 2);
    EXPECT_EQ(field->text(), "Ann");
    frames({key(SDLK_RETURN)}, 2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The whole list is compared, so the listener must have been called exactly once, with the
    // text as it stood after the backspace.
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
}

// One window to lay out. The window size and the point are in window units, while the frame is in
// drawable pixels from the top left. The expected engine position is in pixels from the frame's
// bottom left.
struct FrameCase {
    const char* name;
    int windowW, windowH, pixelsW, pixelsH;
    SDL_Rect frame;
    std::pair<int, int> point;     // a window point
    engine::Vector2 screen;        // where the engine sees it
};

class FrameInWindow : public ::testing::TestWithParam<FrameCase> {};

// Points are scaled to pixels, moved by the frame's corner and flipped. With double density, (115,
// 0) becomes pixel (230, 0), less the frame's 230 is x = 0, and y is 900 - 0 = 900. In the tall
// case y = 500 lies 400 below the frame's top at 100, giving 800 - 400 = 400.
TEST_P(FrameInWindow, TheFrameIsScaledUniformlyCentredAndPointsMapIntoIt) {
    const FrameCase& c = GetParam();
    const WindowFrame f(c.windowW, c.windowH, c.pixelsW, c.pixelsH);
    const SDL_Rect got = f.frame();
    EXPECT_EQ(std::tie(got.x, got.y, got.w, got.h), std::tie(c.frame.x, c.frame.y, c.frame.w, c.frame.h));
    EXPECT_EQ(f.ToScreen(c.point.first, c.point.second), c.screen);
}

// The frame takes the smaller of the two scales from 480 x 800. For 1000 x 900 that is 900 / 800 =
// 1.125, so 540 x 900 with 230 left on each side. A point in a bar is not clamped: x = 10 gives 10
// - 230 = -220.
INSTANTIATE_TEST_SUITE_P(
    WindowFrame, FrameInWindow,
    ::testing::Values(FrameCase{"Reference", 480, 800, 480, 800, {0, 0, 480, 800}, {0, 0}, {0, 800}},
                      FrameCase{"Wide", 1000, 900, 1000, 900, {230, 0, 540, 900}, {230, 900}, {0, 0}},
                      FrameCase{"Tall", 480, 1000, 480, 1000, {0, 100, 480, 800}, {240, 500}, {240, 400}},
                      FrameCase{"DoubleDensity", 500, 450, 1000, 900, {230, 0, 540, 900}, {115, 0}, {0, 900}},
                      FrameCase{"InTheBar", 1000, 900, 1000, 900, {230, 0, 540, 900}, {10, 450}, {-220, 450}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// HUEFALL_FRAME_TIMES: one line per drawn frame, four non-negative milliseconds each.
TEST_F(OffscreenWindow, TheFrameTimeRecordHasALinePerDrawnFrame) {
    const std::string file = ::testing::TempDir() + "/frame-times.csv";
    setenv("HUEFALL_FRAME_TIMES", file.c_str(), 1);
    {
        // The inner block destroys the front end before the file is opened for reading, so the
        // line count does not depend on output still held in a buffer.
        SdlFrontEnd front(h.engine(), fonts, {480, 800, true, true, "test"});
        int frames = 0;
        front.Run({nullptr, nullptr, [&] { return ++frames == 6; }});  // the sixth is not drawn
    }
    unsetenv("HUEFALL_FRAME_TIMES");
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "interval_ms,engine_ms,draw_ms,present_ms");
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        double interval = -1, engineMs = -1, draw = -1, present = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf", &interval, &engineMs, &draw, &present), 4) << line;
        EXPECT_GE(interval, 0);
        EXPECT_GE(engineMs, 0);
        EXPECT_GE(draw, 0);
        EXPECT_GE(present, 0);
    }
    // The callback is asked six times and the sixth answer ends the run before drawing, which
    // leaves five lines after the heading.
    EXPECT_EQ(lines, 5);
}

TEST_F(OffscreenWindow, AFrameTimeRecordThatCannotBeWrittenIsSaidAndLeftOut) {
    setenv("HUEFALL_FRAME_TIMES", "/nonexistent-folder/frame-times.csv", 1);
    ::testing::internal::CaptureStderr();
    const auto log = FrameTimeLog::FromEnvironment();
    // Fetching the text also ends the capture, so it comes before the expectations and their own
    // output is not swallowed.
    const std::string said = ::testing::internal::GetCapturedStderr();
    unsetenv("HUEFALL_FRAME_TIMES");
    EXPECT_FALSE(log);
    EXPECT_NE(said.find("cannot be written to /nonexistent-folder/frame-times.csv"), std::string::npos) << said;
}
