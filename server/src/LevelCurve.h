#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace huefall::server {

// The difficulty curve across the game: what each level's recorded solution does (the lines
// `huefall-levelcheck --json` prints: time left, stars, lines) beside what players did (win and
// loss rates, stars), with the levels players lose far more often than their neighbours marked.
class LevelCurve {
public:
    // A missing file leaves the solutions' side empty; a file that is not one throws.
    void LoadSolutions(const std::filesystem::path& file);
    // `levels` is the answer of Figures::Levels.
    nlohmann::json Of(const nlohmann::json& levels) const;
    std::size_t solutions() const { return solutions_.size(); }

private:
    std::map<std::pair<int, int>, nlohmann::json> solutions_;  // episode and level from 1
};

}  // namespace huefall::server
