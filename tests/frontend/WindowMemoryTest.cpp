// The window's size and full screen kept between runs: a real file in a temp data dir, and a
// real window on SDL's offscreen driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/EngineHarness.h"
#include "frontend/SdlFrontEnd.h"
#include "frontend/WindowMemory.h"
#include "text/GameFonts.h"

using namespace huefall;

namespace {

using State = WindowMemory::State;

// Gives each test a data folder of its own with nothing stored in it. The random number in the
// name keeps runs at the same time from sharing a file.
class WindowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-window-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    // The error code overload does not throw, so a folder that cannot be removed does not turn a
    // passed test into a failure.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Replaces the stored file with exactly these bytes. The stream is a temporary that closes at
    // the end of the statement, so a Recall on the next line sees the whole text.
    void Store(const std::string& text) { std::ofstream(dir_ / WindowMemory::kFileName, std::ios::binary) << text; }
    std::filesystem::path dir_;
};

TEST_F(WindowMemoryTest, WhatCannotBeASoundWindowGivesTheDefaultOne) {
    // Larger than the default window in both directions, so the fallback comes back uncut and can
    // be compared directly.
    const SDL_Rect large{0, 0, 4000, 3000};
    const State fallback{};
    // The list runs from no JSON and the wrong root type to a missing side, a string, a fraction
    // and sizes that are negative or zero. 99999999999 is beyond a 32-bit int, whose limit is
    // 2147483647. 100 x 900 is well formed and fits the display, but is refused as too narrow.
    for (const std::string text : {"", "not json", "[640, 900]", R"({"width":640})", R"({"width":"640","height":900})",
                                   R"({"width":640.5,"height":900})", R"({"width":-640,"height":900})",
                                   R"({"width":0,"height":0})", R"({"width":640,"height":1e30})",
                                   R"({"width":99999999999,"height":900})", R"({"width":100,"height":900})"}) {
        Store(text);
        EXPECT_EQ(WindowMemory(dir_).Recall(large), fallback) << text;
    }
    std::filesystem::remove(dir_ / WindowMemory::kFileName);
    EXPECT_EQ(WindowMemory(dir_).Recall(large), fallback) << "no file";
    std::filesystem::create_directory(dir_ / WindowMemory::kFileName);
    EXPECT_EQ(WindowMemory(dir_).Recall(large), fallback) << "a folder";
    // A full-screen flag of the wrong kind keeps the size and leaves the window windowed.
    std::filesystem::remove(dir_ / WindowMemory::kFileName);
    Store(R"({"width":640,"height":900,"fullScreen":"yes"})");
    EXPECT_EQ(WindowMemory(dir_).Recall(large), (State{640, 900, false}));
}

TEST_F(WindowMemoryTest, ASizeLargerThanTheDisplayIsCutToIt) {
    Store(R"({"width":3000,"height":2000,"fullScreen":true})");
    // Each side is cut on its own and the shape is not kept: 3000 becomes 1920 and 2000 becomes
    // 1050. The full-screen flag passes through untouched.
    EXPECT_EQ(WindowMemory(dir_).Recall({0, 0, 1920, 1050}), (State{1920, 1050, true}));
    // An empty area means no limit, not a limit of zero, so the stored size comes back whole.
    EXPECT_EQ(WindowMemory(dir_).Recall({0, 0, 0, 0}), (State{3000, 2000, true})) << "display not known";
    Store(R"({"width":600,"height":700})");
    // A size that fits is left alone, and an absent flag reads as windowed.
    EXPECT_EQ(WindowMemory(dir_).Recall({0, 0, 1920, 1050}), (State{600, 700, false}));
}

TEST_F(WindowMemoryTest, AFileThatCannotBeWrittenIsSaid) {
    const auto blocked = dir_ / "not-a-dir";
    std::ofstream(blocked) << "a file where the data dir should be";
    // Nothing can be created beneath a plain file, so saving has to fail. Keep returns an empty
    // optional on success and a value on failure.
    EXPECT_TRUE(WindowMemory(blocked).Keep({640, 900, false}));
}

// A window made full screen is opened full screen the next time, and leaving full screen then
// gives back the size it had before.
TEST_F(WindowMemoryTest, AWindowOpensAsTheLastOneWasLeft) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::EngineHarness h;
    GameFonts fonts;
    fonts.Load();
    const WindowMemory memory(dir_);
    {
        const State first = memory.Recall(WindowMemory::UsableArea());
        // The offscreen display is 768 pixels high: the default window is cut to it.
        ASSERT_EQ(first, WindowMemory::Fit(State{}, WindowMemory::UsableArea()));
        ASSERT_LT(first.height, 800);
        SdlFrontEnd front(h.engine(), fonts, {first.width, first.height, true, true, "test", first.fullScreen});
        // 400 x 700 differs from the size the window was opened with, so finding it later proves
        // that the resized window was remembered.
        SDL_SetWindowSize(front.window(), 400, 700);
        front.ToggleFullScreen();
        ASSERT_TRUE(front.FullScreen());
        // Asked while full screen, this must give the windowed 400 x 700. Saving the display's
        // size instead would leave nothing to return to next time.
        const SDL_Point size = front.WindowedSize();
        ASSERT_EQ(memory.Keep({size.x, size.y, front.FullScreen()}), std::nullopt);
    }
    const State kept = memory.Recall(WindowMemory::UsableArea());
    EXPECT_EQ(kept, (State{400, 700, true}));
    {
        // The first front end is gone by now, so the stored file is what carries the size and the
        // flag over to this one.
        SdlFrontEnd front(h.engine(), fonts, {kept.width, kept.height, true, true, "test", kept.fullScreen});
        EXPECT_TRUE(front.FullScreen());
        SDL_DisplayMode display{};
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0) << SDL_GetError();
        int w = 0, hh = 0;
        SDL_GetWindowSize(front.window(), &w, &hh);
        EXPECT_EQ(std::pair(w, hh), std::pair(display.w, display.h));
        EXPECT_EQ(front.events().frame().frame().h, display.h);
        // This window has been full screen since it opened, so the size it falls back to can only
        // come from the options it was given.
        front.ToggleFullScreen();
        SDL_GetWindowSize(front.window(), &w, &hh);
        EXPECT_EQ(std::pair(w, hh), std::pair(400, 700));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
