#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace huefall {

// A player waits for a full-screen advertisement to end before pressing anything under it; so do
// the bots that walk the game.
class AdvertisementWait {
public:
    AdvertisementWait() = delete;

    static bool Showing(engine::Engine& engine);
    // Runs `step` (one frame; false once the game quits) while a full-screen advertisement shows;
    // a sentence when it does not end in time or the game quits under it.
    static std::optional<std::string> Out(engine::Engine& engine, const std::function<bool()>& step);

    static constexpr double kLimitSeconds = 120;  // a shown advertisement ends by itself well before
};

}  // namespace huefall
