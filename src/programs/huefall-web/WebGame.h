#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "frontend/SdlFrontEnd.h"
#include "programs/huefall-web/PersistedPrefs.h"
#include "text/GameFonts.h"

namespace huefall {

// The game on the page: the start scene and the main screen as a player finds them, one frame
// each time the browser draws (the page never blocks in a loop of its own).
class WebGame {
public:
    WebGame(std::shared_ptr<PersistedPrefs> prefs, std::uint32_t seed);

    // Opens the game and hands the frames to the browser; the sentence of what kept it from starting.
    std::optional<std::string> Start();

private:
    static void Frame(void* game);
    void Step();

    std::shared_ptr<PersistedPrefs> prefs_;
    std::uint32_t seed_;
    engine::AudioOutput audio_{true};
    engine::Engine world_;
    GameFonts fonts_;
    std::unique_ptr<SdlFrontEnd> front_;
    SdlFrontEnd::Hooks hooks_;
};

}  // namespace huefall
