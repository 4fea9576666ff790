#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "frontend/FrameTimeLog.h"
#include "frontend/SdlEventRouter.h"
#include "render/SceneRenderer.h"
#include "render/SdlHandles.h"

namespace engine {
class Engine;
}

namespace huefall {

class GameFonts;

// The game in a window: SDL events in (SdlEventRouter), a frame of the engine, the display
// list drawn (SceneRenderer), about 60 frames a second. The window can be resized and made full
// screen; the game's 480 x 800 frame is scaled to fit it, centred between bars (WindowFrame),
// at the display's full pixel density. Frames advance by the real time that passed (at most 0.1 s,
// so a stall does not throw the physics far), or by exactly 1/60 s with fixedFrames, which
// recordings and replays need. SDL's video must be initialised.
class SdlFrontEnd {
public:
    struct Options {
        int width = 480;
        int height = 800;
        bool fixedFrames = false;
        bool softwareRenderer = false;
        std::string title = "Huefall";
        bool fullScreen = false;  // open in desktop full screen; width and height are the windowed size
    };
    struct Hooks {
        std::function<void()> afterEvent;   // after each SDL event has been handed on
        std::function<void()> beforeFrame;  // before each engine frame
        std::function<bool()> stop;         // after each frame: true ends the run
    };

    // Throws std::runtime_error with SDL's reason when no window can be opened.
    SdlFrontEnd(engine::Engine& engine, const GameFonts& fonts, const Options& options);

    // Runs until the window is closed, the game quits or hooks.stop says so, then tells the
    // game that the application quits.
    void Run(const Hooks& hooks);
    // One pass of Run: the events, then a frame and its drawing; false once the run is over
    // (then call Finish). The browser, which drives the frames itself, calls this once a frame.
    bool Step(const Hooks& hooks);
    void Finish();
    SdlEventRouter& events() { return router_; }
    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // F11: desktop full screen and back.
    void ToggleFullScreen();
    bool FullScreen() const;
    // The window's size out of full screen (its size now when it is not full screen).
    SDL_Point WindowedSize() const;
    // Clears the window to the bars and draws the list in the frame; the caller presents.
    static void DrawFrame(SDL_Renderer* renderer, SceneRenderer& scene, const WindowFrame& frame,
                          const engine::DisplayList& list);

private:
    bool PumpEvents(const Hooks& hooks);  // false: quit
    void SyncTextInput();
    // Draws and presents the frame; the milliseconds of the drawing and of the present.
    std::pair<double, double> Draw();

    engine::Engine& engine_;
    Options options_;
    WindowPtr window_;
    RendererPtr renderer_;
    SceneRenderer scene_;
    SdlEventRouter router_;
    SDL_Point windowed_{0, 0};  // the window's size before full screen
    std::uint64_t lastFrame_ = 0;  // performance counter at the start of the last frame
    std::optional<FrameTimeLog> frameTimes_ = FrameTimeLog::FromEnvironment();
};

}  // namespace huefall
