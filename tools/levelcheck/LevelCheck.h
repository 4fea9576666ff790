#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "replay/InputRecording.h"
#include "replay/LevelId.h"

namespace huefall {

class Level;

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
    // The result ToJson wrote; a problem when the text is not one.
    static LevelCheckResult FromJson(const std::string& text);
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
    // The level's record in the packed catalogue; null when it has none.
    static std::shared_ptr<Level> PackedLevel(LevelId level);
    static LevelCheckResult Play(LevelId level);
    // Plays the level with the given input instead of its solution, on the recording's seed.
    static LevelCheckResult Play(LevelId level, InputRecording input);
    // The level's recorded solution; throws InputRecordingError with the file's problem.
    static InputRecording Solution(LevelId level);
};

}  // namespace huefall
