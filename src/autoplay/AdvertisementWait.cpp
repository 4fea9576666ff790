/*
 * Steps the game for as long as an active full-screen advertisement panel is found. The check
 * comes before each step, so with none showing Out returns without running a frame. The limit
 * counts frames of the recordings' length, not time on the clock.
 */
#include "autoplay/AdvertisementWait.h"

#include <cmath>

#include "engine/Engine.h"
#include "platform/LocalAdPanel.h"
#include "replay/InputRecording.h"

namespace huefall {

bool AdvertisementWait::Showing(engine::Engine& engine) {
    for (const LocalAdPanel* panel : engine.FindObjectsOfType<LocalAdPanel>()) {
        if (panel->fullScreen() && panel->gameObject().activeInHierarchy()) return true;
    }
    return false;
}

std::optional<std::string> AdvertisementWait::Out(engine::Engine& engine, const std::function<bool()>& step) {
    const long long limit = std::llround(kLimitSeconds / InputRecording::kFrameSeconds);
    for (long long frame = 0; Showing(engine); ++frame) {
        if (frame >= limit) return std::string("An advertisement did not end.");
        if (!step()) return std::string("The game quit during an advertisement.");
    }
    return std::nullopt;
}

}  // namespace huefall
