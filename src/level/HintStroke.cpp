/*
 * Replays a recording's pointer events into separate lines, then picks the one matching how many
 * the player has drawn. Only world-space events count, and one flag tracks whether a stroke is
 * open.
 */
#include "level/HintStroke.h"

#include <algorithm>

#include "replay/InputRecordingError.h"

namespace huefall {

std::vector<std::vector<engine::Vector2>> HintStroke::Strokes(const InputRecording& recording) {
    std::vector<std::vector<engine::Vector2>> strokes;
    bool drawing = false;
    for (const RecordedEvent& event : recording.events) {
        if (event.type == RecordedEvent::Type::Cancel) {
            // A cancel discards only the open stroke; finished ones stay.
            if (drawing) strokes.pop_back();
            drawing = false;
            continue;
        }
        if (!event.IsPointer() || event.space != RecordedEvent::Space::World) continue;
        if (event.type == RecordedEvent::Type::Down) {
            // A press on the interface clears the flag, so its moves and release are skipped too.
            drawing = !event.ui;
            if (drawing) strokes.emplace_back();
        }
        if (drawing) strokes.back().push_back({event.x, event.y});
        // The release point is stored before the stroke closes.
        if (event.type == RecordedEvent::Type::Up) drawing = false;
    }
    // A tap draws no line: a stroke whose points all lie on its first is left out.
    std::erase_if(strokes, [](const auto& stroke) {
        return std::all_of(stroke.begin(), stroke.end(), [&](engine::Vector2 p) { return p == stroke.front(); });
    });
    return strokes;
}

std::vector<engine::Vector2> HintStroke::After(LevelId level, int drawn) {
    std::vector<std::vector<engine::Vector2>> strokes;
    try {
        strokes = Strokes(InputRecording::Load(InputRecording::SolutionFile(level)));
    } catch (const InputRecordingError&) {
        return {};  // a level without a solution hints with its pieces alone
    }
    if (strokes.empty()) return {};
    // With three strokes, drawn = 5 gives index 2 and drawn = -1 gives index 0. The empty check
    // above keeps the upper bound from being -1.
    return strokes[static_cast<size_t>(std::clamp(drawn, 0, static_cast<int>(strokes.size()) - 1))];
}

}  // namespace huefall
