#pragma once
#include <functional>
#include <string>

namespace huefall {

// What a local advertisement reports about itself. Any may be empty. They are called on the
// thread that drives the kit (Tick) or shows the advertisement, so a caller that must be on the
// main thread hands the work over itself.
struct LocalAdHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> rewarded;   // a rewarded advertisement ran to its end
    std::function<void(bool ranToEnd)> ended;  // just before closed: ran out or was closed early
    std::function<void()> closed;
    std::function<void()> destroyed;  // the advertisement's screen went away, closed or not
};

}  // namespace huefall
