/*
 * Plays a level's solution and then variations of it, to show how far the win depends on the seed
 * and on the drawing. Check plays the solution on seeds 1 to kSeeds, then with its strokes
 * removed, and on request with each obvious stroke in their place. The variations are made from
 * one loaded recording, which itself stays unchanged.
 */
#include "PuzzleCheck.h"

#include "replay/InputRecordingError.h"
#include "data/Level.h"
#include "ObviousStrokes.h"
#include "replay/RecordingEdit.h"

namespace huefall {
namespace {
PlayEnd EndOf(const LevelCheckResult& play, std::uint32_t seed) { return {seed, play.won, play.timeLeft}; }

InputRecording OnSeed(InputRecording recording, std::uint32_t seed) {
    recording.seed = seed;
    return recording;
}

// The obvious strokes that win the level, drawn where the solution draws its first stroke.
std::vector<std::string> WinningObviousStrokes(LevelId level, const InputRecording& solution) {
    std::vector<std::string> winners;
    const auto packed = LevelCheck::PackedLevel(level);
    if (!packed) return winners;
    const InputRecording taps = RecordingEdit::WithoutStrokes(solution);
    // Taken from the full solution, because taps has no stroke left to find.
    const std::int64_t frame = RecordingEdit::FirstStrokeFrame(solution);
    for (const ObviousStroke& stroke : ObviousStrokes(*packed)) {
        if (LevelCheck::Play(level, RecordingEdit::WithStroke(taps, stroke.points, frame)).won) {
            winners.push_back(stroke.name);
        }
    }
    return winners;
}
}  // namespace

PuzzleResult PuzzleCheck::Check(LevelId level, bool probe) {
    PuzzleResult result;
    result.solution.level = level;
    InputRecording solution;
    try {
        solution = LevelCheck::Solution(level);
    } catch (const InputRecordingError& e) {
        result.solution.problem = e.what();
        return result;
    }
    result.solution = LevelCheck::Play(level, solution);
    // A solution that cannot be played ends the check, since its variations would tell nothing.
    if (!result.solution.problem.empty()) return result;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        // The solution's own seed was played above, so that result is reused.
        result.seeds.push_back(seed == solution.seed ? EndOf(result.solution, seed)
                                                     : EndOf(LevelCheck::Play(level, OnSeed(solution, seed)), seed));
    }
    result.undrawn = EndOf(LevelCheck::Play(level, RecordingEdit::WithoutStrokes(solution)), solution.seed);
    // Tells an empty fallsTo after a probe from one that was not probed.
    result.probed = probe;
    if (probe) result.fallsTo = WinningObviousStrokes(level, solution);
    return result;
}

}  // namespace huefall
