#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "LevelCheck.h"

namespace huefall {

// A picture of the difficulty curve: time left, stars and lines of each level's solution, level by
// level through every episode, as SVG.
class CurvePlot {
public:
    static std::string Svg(const std::vector<LevelCheckResult>& results);
    // A sentence when the file cannot be written.
    static std::optional<std::string> Write(const std::filesystem::path& file, const std::vector<LevelCheckResult>& results);
};

}  // namespace huefall
