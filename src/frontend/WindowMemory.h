#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

namespace huefall {

// The window's size and full-screen state from one run to the next, kept as a small JSON file
// in the data dir. What is read is only ever a hint: a file that is missing, damaged or holds a
// size no window could have gives the default window, and a size larger than the display's
// usable area is cut to it.
class WindowMemory {
public:
    struct State {
        int width = 480;
        int height = 800;
        bool fullScreen = false;
        bool operator==(const State&) const = default;
    };

    static constexpr int kSmallest = 120;  // below this nothing of the frame could be read
    static constexpr int kLargest = 16384;
    static constexpr const char* kFileName = "window.json";

    explicit WindowMemory(std::filesystem::path dataDir) : file_(dataDir / kFileName) {}

    // The stored state, fitted to `usable` (the display's usable area; empty: not known).
    State Recall(const SDL_Rect& usable) const;
    // Nothing when kept; else the reason, as the end of a sentence.
    std::optional<std::string> Keep(const State& state) const;

    // The state a file's text gives; the default for anything that is not a sound one.
    static State Parse(const std::string& text);
    static State Fit(State state, const SDL_Rect& usable);
    // The usable area of the first display, or an empty rectangle.
    static SDL_Rect UsableArea();

private:
    std::filesystem::path file_;
};

}  // namespace huefall
