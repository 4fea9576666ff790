#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "LevelCheck.h"

namespace huefall {

// How one play of a level ended, for the puzzle check's comparisons.
struct PlayEnd {
    std::uint32_t seed = 1;
    bool won = false;
    float timeLeft = 0;
};

// What the puzzle check found for one level: its solution as recorded, the same input on every
// seed checked, the opening taps alone, and the obvious strokes that win it.
struct PuzzleResult {
    // A solution that wins with less than this left is lost by a player a little slower.
    static constexpr float kLeastSecondsLeft = 10.0f;

    LevelCheckResult solution;            // on the recording's own seed
    std::vector<PlayEnd> seeds;           // the solution on each seed checked
    PlayEnd undrawn;                      // the solution's taps, nothing drawn
    bool probed = false;                  // whether the obvious strokes were tried
    std::vector<std::string> fallsTo;     // the obvious strokes that win the level

    // Why the level is not a puzzle, one short reason each; empty when it is.
    std::vector<std::string> Failures() const;
    bool Holds() const { return Failures().empty(); }

    std::string ToJson() const;
    // The result ToJson wrote; a problem in `solution` when the text is not one.
    static PuzzleResult FromJson(const std::string& text);
    // "0:3 holds: 112.5 s left, 2 stars, 1 line" or one line per failure, "0:3 fails: ...".
    std::string ToLines() const;
    std::string ToReportRow() const;
    static std::string ReportHeader();
};

}  // namespace huefall
