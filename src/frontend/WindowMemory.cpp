/*
 * Stores the window's size and full-screen flag as JSON between runs. Recall reads a bounded
 * amount of the file, hands the text to Parse and cuts the result to the display with Fit, so a
 * failed read and a bad file both end in the default state. Keep writes the same three keys that
 * Parse looks for.
 */
#include "frontend/WindowMemory.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/FileReplace.h"
#include "engine/LimitedRead.h"

namespace huefall {
namespace {

constexpr std::size_t kLargestFile = 4096;

// 480.5 and "480" fail the type test. The range is checked on a long long, so the later narrowing
// to int in Parse cannot overflow.
bool SoundSide(const nlohmann::json& side) {
    if (!side.is_number_integer()) return false;
    const auto value = side.get<long long>();
    return value >= WindowMemory::kSmallest && value <= WindowMemory::kLargest;
}

}  // namespace

WindowMemory::State WindowMemory::Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // yields the default.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return {};
    const auto width = json.find("width"), height = json.find("height"), full = json.find("fullScreen");
    if (width == json.end() || height == json.end() || !SoundSide(*width) || !SoundSide(*height)) return {};
    State state{width->get<int>(), height->get<int>(), false};
    // A missing or non-boolean flag does not cost the stored size; it just means not full screen.
    if (full != json.end() && full->is_boolean()) state.fullScreen = full->get<bool>();
    return state;
}

WindowMemory::State WindowMemory::Fit(State state, const SDL_Rect& usable) {
    // An empty area means the display is not known, and cutting to it would give a zero-sized
    // window. Otherwise 1920x1200 on a usable 1366x728 becomes 1366x728.
    if (usable.w <= 0 || usable.h <= 0) return state;
    state.width = std::min(state.width, usable.w);
    state.height = std::min(state.height, usable.h);
    return state;
}

SDL_Rect WindowMemory::UsableArea() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return SDL_Rect{0, 0, 0, 0};
    return usable;
}

WindowMemory::State WindowMemory::Recall(const SDL_Rect& usable) const {
    const auto read = engine::LimitedRead::From(file_, kLargestFile);
    return Fit(read.problem == engine::LimitedRead::Problem::None ? Parse(read.text) : State{}, usable);
}

std::optional<std::string> WindowMemory::Keep(const State& state) const {
    const nlohmann::json json{{"width", state.width}, {"height", state.height}, {"fullScreen", state.fullScreen}};
    return engine::FileReplace::Write(file_, json.dump() + "\n");
}

}  // namespace huefall
