/*
 * Owns the window and runs the game in it. Each step drains SDL's events through the router,
 * advances the engine by one frame, matches text input to the focused field, then draws the
 * display list and presents it. A false from the event pump, the engine or the stop hook ends the
 * loop, after which the engine is told of the quit. The router holds the current frame rectangle,
 * which drawing reads and which every resize or full-screen switch must refresh.
 */
#include "frontend/SdlFrontEnd.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "frontend/FramePacer.h"
#include "frontend/RendererChoice.h"
#include "render/SvgRaster.h"

namespace huefall {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;

constexpr int kIconSide = 64;
constexpr SDL_Color kBars{0, 0, 0, 255};

std::filesystem::path ArtFolder() { return engine::Resources::AssetsDir() / "art"; }

WindowPtr OpenWindow(const SdlFrontEnd::Options& o) {
    WindowPtr window(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("No window can be opened: ") + SDL_GetError());
    std::string why;
    // A missing or unreadable icon is only logged, with the reason the rasteriser left in why; the
    // window opens without it.
    if (SdlSurfacePtr icon = RasteriseSvg(ArtFolder() / "icon.svg", kIconSide, kIconSide, why)) {
        SDL_SetWindowIcon(window.get(), icon.get());
    } else {
        engine::Debug::LogError(why);
    }
    return window;
}

// Monotonic, so a change of the system's date or time cannot stretch or shrink the pacer's waits.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// SDL's software renderer may claim vsync that it only imitates, and that imitation does not hold
// the frames to the display here: only a GPU's vsync is trusted as the clock.
bool PresentWaitsForDisplay(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // When the renderer cannot be queried, the answer is no, and the pacer then keeps the time
    // itself.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// Members are built in the order the class declares them: the renderer needs the window and the
// scene needs the renderer. They are destroyed in reverse, so keep that order when adding or
// moving one.
SdlFrontEnd::SdlFrontEnd(engine::Engine& engine, const GameFonts& fonts, const Options& options)
    : engine_(engine),
      options_(options),
      window_(OpenWindow(options)),
      renderer_(RendererChoice::Open(window_.get(), options.softwareRenderer)),
      scene_(renderer_.get(), fonts, ArtFolder()),
      router_(engine) {
    router_.SetDrawableSize([this](int, int) {
        // The point stays at zero if the query fails, and the router then takes the window's size
        // in points as its size in pixels.
        SDL_Point pixels{0, 0};
        SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
        return pixels;
    });
    router_.SetFullScreenToggle([this] { ToggleFullScreen(); });
    // Set before any switch, so a windowed size is known even when the game opens in full screen.
    windowed_ = SDL_Point{options.width, options.height};
    if (options.fullScreen) {
        ToggleFullScreen();
    } else {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        router_.Resize(w, h);
    }
    SDL_StopTextInput();  // SDL starts with it on; it follows the focused field
}

// Typed text (with the system's input method) is on while a field is being edited, so that
// keys are plain keys everywhere else.
void SdlFrontEnd::SyncTextInput() {
    const auto* events = engine_.GetSystem<engine::EventSystem>();
    const bool editing = events && events->focused() && events->focused()->isFocused();
    // SDL is called only when the state has to change, not on every frame.
    if (editing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (editing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool SdlFrontEnd::FullScreen() const {
    // Desktop full screen is a mask of more than one bit that shares a bit with plain full screen,
    // so the whole mask is compared rather than tested for non-zero.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

SDL_Point SdlFrontEnd::WindowedSize() const {
    if (FullScreen()) return windowed_;
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

void SdlFrontEnd::ToggleFullScreen() {
    // Desktop full screen keeps the display's mode; the frame is letterboxed in it.
    const bool full = FullScreen();
    // Must be read before the switch, as afterwards the window reports the display's size.
    if (!full) SDL_GetWindowSize(window_.get(), &windowed_.x, &windowed_.y);
    if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Debug::LogError(std::string("Full screen cannot be switched: ") + SDL_GetError());
        return;
    }
    // Without a window manager nobody gives the window its old size back.
    if (full && windowed_.x > 0 && windowed_.y > 0) SDL_SetWindowSize(window_.get(), windowed_.x, windowed_.y);
    // The frame is placed at once from the size the window has now, so the next drawing need not
    // wait for a size event.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    router_.Resize(w, h);
}

bool SdlFrontEnd::PumpEvents(const Hooks& hooks) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A quit leaves the rest of the queue unread and skips afterEvent for the quitting event.
        if (!router_.Handle(event)) return false;
        if (hooks.afterEvent) hooks.afterEvent();
    }
    return true;
}

void SdlFrontEnd::DrawFrame(SDL_Renderer* renderer, SceneRenderer& scene, const WindowFrame& frame,
                            const engine::DisplayList& list) {
    // The bars first, then the frame inside its viewport, which also clips what overhangs it.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect inside = frame.frame();
    // The viewport also moves the origin: in a drawable of 1000 x 800 pixels the 480 x 800 frame
    // starts at x = 260, so what the scene draws at 0 lands there.
    SDL_RenderSetViewport(renderer, &inside);
    scene.Render(list);
}

std::pair<double, double> SdlFrontEnd::Draw() {
    engine_.MakeCurrent();
    const Uint64 start = SDL_GetPerformanceCounter();
    DrawFrame(renderer_.get(), scene_, router_.frame(), engine::DisplayList::Collect(engine_));
    // Includes collecting the display list. The present is the remainder: 3 ms here and 16 ms in
    // total gives 13 ms.
    const double drawn = SecondsSince(start);
    SDL_RenderPresent(renderer_.get());
    return {drawn * 1000, (SecondsSince(start) - drawn) * 1000};
}

void SdlFrontEnd::Run(const Hooks& hooks) {
    // Restarted here so that time spent loading between construction and Run is not counted in the
    // first interval.
    lastFrame_ = SDL_GetPerformanceCounter();
    FramePacer pacer(kFrameSeconds, PresentWaitsForDisplay(renderer_.get()));
    pacer.Start(SteadySeconds());
    while (Step(hooks)) {
        FramePacer::Sleep(pacer.WaitAfterFrame(SteadySeconds()));
    }
    Finish();
}

bool SdlFrontEnd::Step(const Hooks& hooks) {
    if (!PumpEvents(hooks)) return false;
    // Zero means Step is being driven without Run; the first interval then comes out near zero
    // instead of spanning the counter's whole history.
    if (lastFrame_ == 0) lastFrame_ = SDL_GetPerformanceCounter();
    if (router_.minimised()) {  // a hidden game waits, as a phone app in the background does
        // With a null event SDL leaves what arrived in the queue for the next pump, so a restore
        // wakes the game early. Moving lastFrame_ on keeps the minimised time out of the next
        // interval.
        SDL_WaitEventTimeout(nullptr, 100);
        lastFrame_ = SDL_GetPerformanceCounter();
        return true;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const double interval = static_cast<double>(start - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = start;
    if (hooks.beforeFrame) hooks.beforeFrame();
    // Repeated after the hook, which may have made another engine current.
    engine_.MakeCurrent();
    // A stall of 0.25 s advances the game by 0.1 s, while the log below still records the full 250
    // ms.
    engine_.Frame(options_.fixedFrames ? kFrameSeconds : std::clamp(interval, 0.0, kLongestFrame));
    // A frame that ends the run is neither drawn nor logged.
    if (engine_.QuitRequested() || (hooks.stop && hooks.stop())) return false;
    // Follows the engine frame, where focus can change, so the next pump already sees the right
    // text mode.
    SyncTextInput();
    const double engineMs = SecondsSince(start) * 1000;
    const auto [drawMs, presentMs] = Draw();
    if (frameTimes_) frameTimes_->Add(interval * 1000, engineMs, drawMs, presentMs);
    return true;
}

void SdlFrontEnd::Finish() {
    engine_.MakeCurrent();
    engine_.SendApplicationQuit();
}

}  // namespace huefall
