/*
 * Groups a recording's pointer events into touches, and uses them to cut strokes out or to find
 * the first one; it can also add a stroke built from points. Touches marks a touch as travelling
 * by its distance from the press, and the cutting and searching methods go by that mark. The
 * caller's recording is left as it was and an edited copy is returned.
 */
#include "replay/RecordingEdit.h"

#include <algorithm>
#include <cmath>

namespace huefall {
namespace {
using Type = RecordedEvent::Type;

// Further than a finger trembles on a button, less than the shortest line the game keeps.
constexpr float kTapTravel = 0.05f;
// Steps between the touches of an added stroke: above the 0.1 m the drawing keeps as a point.
constexpr float kStrokeStep = 0.12f;
constexpr std::int64_t kFramesPerMove = 2;

// Both indexes are inclusive and point into the recording's events.
struct Touch {
    std::size_t first = 0;  // index of the press
    std::size_t last = 0;   // index of the release or cancel (or the last event)
    bool travels = false;
};

// The pointer touches of the recording, press to release.
std::vector<Touch> Touches(const InputRecording& recording) {
    std::vector<Touch> touches;
    const auto& events = recording.events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].type != Type::Down) continue;
        Touch touch{i, i, false};
        for (std::size_t j = i + 1; j < events.size(); ++j) {
            const RecordedEvent& e = events[j];
            // Distance is taken from the press, not from the previous event, so slow drift adds
            // up: ten moves of 0.01 in one direction count as travel. A cancel holds no position
            // and is not measured.
            if (e.IsPointer() && std::hypot(e.x - events[i].x, e.y - events[i].y) > kTapTravel) touch.travels = true;
            touch.last = j;
            if (e.type == Type::Up || e.type == Type::Cancel || e.type == Type::Down) break;
        }
        if (events[touch.last].type == Type::Down) touch.last = touch.last - 1;  // a press without release
        touches.push_back(touch);
        i = touch.last;
    }
    return touches;
}

// Space keeps its default, so the point is taken as world units.
RecordedEvent PointerEvent(std::int64_t frame, Type type, engine::Vector2 at) {
    RecordedEvent e;
    e.frame = frame;
    e.type = type;
    e.x = at.x;
    e.y = at.y;
    return e;
}
}  // namespace

InputRecording RecordingEdit::WithoutStrokes(const InputRecording& recording) {
    std::vector<bool> drop(recording.events.size(), false);
    for (const Touch& touch : Touches(recording)) {
        if (!touch.travels) continue;
        // Key and wheel events that lie between the press and its end go with the stroke.
        for (std::size_t i = touch.first; i <= touch.last; ++i) drop[i] = true;
    }
    // Copying first carries over the seed, level and version; only the events are rebuilt.
    InputRecording cut = recording;
    cut.events.clear();
    for (std::size_t i = 0; i < recording.events.size(); ++i) {
        if (!drop[i]) cut.events.push_back(recording.events[i]);
    }
    return cut;
}

std::int64_t RecordingEdit::FirstStrokeFrame(const InputRecording& recording) {
    for (const Touch& touch : Touches(recording)) {
        if (touch.travels) return recording.events[touch.first].frame;
    }
    // A recording without events gives 1, as its lastFrame is 0.
    return recording.lastFrame() + 1;
}

InputRecording RecordingEdit::WithStroke(InputRecording recording, const std::vector<engine::Vector2>& points,
                                         std::int64_t frame) {
    if (points.size() < 2) return recording;
    std::vector<RecordedEvent> stroke{PointerEvent(frame, Type::Down, points.front())};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vector2 from = points[i - 1], to = points[i];
        // A segment 1.0 long needs ceil(8.33) = 9 steps, which puts its moves 2 to 18 frames after
        // its start. Two equal points still get one step, which keeps the division below from
        // dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / kStrokeStep)));
        for (int s = 1; s <= steps; ++s) {
            const float t = float(s) / float(steps);
            frame += kFramesPerMove;
            stroke.push_back(PointerEvent(frame, Type::Move, from + (to - from) * t));
        }
    }
    stroke.push_back(PointerEvent(frame + kFramesPerMove, Type::Up, points.back()));
    recording.events.insert(recording.events.end(), stroke.begin(), stroke.end());
    // The sort must be stable: the stroke was appended last, so on a shared frame the recording's
    // own events stay ahead of it and a press stays before its moves.
    std::stable_sort(recording.events.begin(), recording.events.end(),
                     [](const RecordedEvent& a, const RecordedEvent& b) { return a.frame < b.frame; });
    return recording;
}

}  // namespace huefall
