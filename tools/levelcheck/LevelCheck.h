#pragma once
#include <optional>
#include <string>
#include <vector>

#include "replay/LevelId.h"

namespace huefall {

// What one headless play of a level with its recorded solution came to.
struct LevelCheckResult {
    LevelId level;
    bool won = false;
    float timeLeft = 0;
    int stars = 0;
    int linesUsed = 0;                   // finished lines on the undo stack when the level ended
    std::vector<std::string> mechanics;  // LevelMechanics of the level
    std::string problem;                 // why the level could not be played; empty when it was

    std::string ToJson() const;
    std::string ToLine() const;
    // One row of the --report table, under ReportHeader().
    std::string ToReportRow() const;
    static std::string ReportHeader();
};

// Plays levels as a fresh player would, in a fresh engine each, with memory-only preferences.
class LevelCheck {
public:
    // Every level of the packed catalogue that has a recorded solution, in catalogue order.
    static std::vector<LevelId> LevelsWithSolutions();
    static LevelCheckResult Play(LevelId level);
};

}  // namespace huefall
