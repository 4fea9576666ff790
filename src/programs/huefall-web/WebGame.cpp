/*
 * Starts the game in the browser and then runs one frame for each call the browser makes. Start
 * prepares the world, the scene, the fonts and the front end in that order, then registers Frame
 * with a raw pointer to this object and returns at once. The object must therefore stay alive for
 * as long as the loop runs.
 */
#include "programs/huefall-web/WebGame.h"

#include <iostream>
#include <stdexcept>

#include <emscripten.h>

#include "engine/Random.h"
#include "engine/StandardSystems.h"
#include "scenes/GameStart.h"
#include "programs/huefall-web/PageProbe.h"

namespace huefall {

WebGame::WebGame(std::shared_ptr<PersistedPrefs> prefs, std::uint32_t seed) : prefs_(std::move(prefs)), seed_(seed) {}

std::optional<std::string> WebGame::Start() {
    if (audio_.notice()) std::cerr << *audio_.notice() << '\n';
    world_.MakeCurrent();
    engine::InstallStandardSystems(world_);
    // Seeded before the scene opens, so that random draws made while opening it follow the seed
    // too.
    engine::Random::InitState(seed_);
    if (auto problem = GameStart::Open(world_)) return problem;
    fonts_.Load();
    // Font problems are only printed; they do not stop the start.
    for (const std::string& problem : fonts_.Errors()) std::cerr << problem << '\n';
    try {
        front_ = std::make_unique<SdlFrontEnd>(world_, fonts_, SdlFrontEnd::Options{});
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    WatchForPage(world_);
    emscripten_set_main_loop_arg(&WebGame::Frame, this, 0, 0);  // at the browser's drawing rate
    return std::nullopt;
}

void WebGame::Frame(void* game) { static_cast<WebGame*>(game)->Step(); }

void WebGame::Step() {
    const double start = emscripten_get_now();
    const bool running = front_->Step(hooks_);
    // What a frame of the game costs in the page, for the page's tests and its visitors' curiosity.
    EM_ASM({ (Module.huefallFrameMs = Module.huefallFrameMs || []).push($0); if (Module.huefallFrameMs.length > 600) Module.huefallFrameMs.shift(); },
           emscripten_get_now() - start);
    if (!running) {
        front_->Finish();
        emscripten_cancel_main_loop();
    }
    // Runs after the last frame as well, so what Finish wrote to the store is still copied.
    prefs_->Persist();
}

}  // namespace huefall
