#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay/LevelId.h"
#include "replay/RecordedEvent.h"

namespace huefall {

// A session's input as a small JSON file, so that it plays back frame for frame:
//   {"format": 1, "version": "v5.6", "seed": 7, "level": "0:3", "frameSeconds": 1/60,
//    "events": [{"frame": 12, "type": "down", "x": -1.5, "y": 2, "space": "world"},
//               {"frame": 13, "type": "move", ...}, {"frame": 20, "type": "up", ...},
//               {"frame": 30, "type": "cancel"}, {"frame": 31, "type": "keydown", "key": "escape"},
//               {"frame": 31, "type": "keyup", "key": "escape"}, {"frame": 40, "type": "text", "text": "Ann"},
//               {"frame": 41, "type": "wheel", "x": 0, "y": -1}]}
// Frames never go back; several events may share a frame. "level" and "version" are optional.
// A press may carry "ui": true when it landed on the user interface (see RecordedEvent).
// A recorded solution of a level (assets/solutions/E-L.json) is such a file.
class InputRecording {
public:
    static constexpr int kFormat = 1;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Recordings are shared and edited by hand, so reading one is bounded: a three-minute level
    // with a touch moving every frame writes well under 1 MB, and a recording nests three deep
    // (the file, its events, an event); the room above that lets a stray list get its own sentence.
    static constexpr std::size_t kLargestFile = 8u << 20;
    static constexpr int kDeepestNesting = 8;
    static constexpr std::int64_t kLastFrame = 2147483647;  // over a year of frames

    std::uint32_t seed = 1;
    std::optional<LevelId> level;
    std::string version;  // the game's version that made it; empty when unknown
    std::vector<RecordedEvent> events;

    // Both throw InputRecordingError with one sentence; Load names the file in it.
    static InputRecording Load(const std::filesystem::path& file);
    static InputRecording Parse(std::string_view json);

    std::string ToJson() const;
    void Save(const std::filesystem::path& file) const;  // throws InputRecordingError

    // Where the recorded solution of a level is packed: assets/solutions/E-L.json.
    static std::filesystem::path SolutionFile(LevelId level);

    std::int64_t lastFrame() const { return events.empty() ? 0 : events.back().frame; }
    bool operator==(const InputRecording&) const = default;
};

}  // namespace huefall
