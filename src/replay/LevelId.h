#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace huefall {

// A level by its episode and level numbers, counted from 0, written "E:L" ("0:3").
struct LevelId {
    int episode = 0;
    int level = 0;

    // "E:L" with two whole numbers from 0; anything else gives nullopt.
    static std::optional<LevelId> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const LevelId&) const = default;
};

}  // namespace huefall
