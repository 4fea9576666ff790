/*
 * Turns the engine's running list of received input into a recording. The constructor remembers
 * the current frame and how many events the list already holds, so earlier input stays out.
 * Capture then walks from that index to the end of the list, translates one event at a time and
 * hands it to Add, which keeps the result ordered by frame.
 */
#include "replay/InputRecorder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace huefall {
namespace {

using Kind = engine::InputEvent::Kind;
using Type = RecordedEvent::Type;

engine::InputSystem& InputOf(engine::Engine& engine) {
    auto* input = engine.GetSystem<engine::InputSystem>();
    if (!input) throw std::logic_error("Input cannot be recorded: the engine has no input system.");
    return *input;
}

Type TypeOf(Kind kind) {
    switch (kind) {
        case Kind::PointerDown: return Type::Down;
        case Kind::PointerMove: return Type::Move;
        case Kind::PointerUp: return Type::Up;
        case Kind::Cancel: return Type::Cancel;
        case Kind::KeyDown: return Type::KeyDown;
        case Kind::KeyUp: return Type::KeyUp;
        case Kind::Text: return Type::Text;
        case Kind::Wheel: return Type::Wheel;
    }
    return Type::Move;
}

}  // namespace

InputRecorder::InputRecorder(engine::Engine& engine)
    : engine_(engine), originFrame_(engine.clock().frameCount), next_(InputOf(engine).recording().size()) {}

void InputRecorder::Capture() {
    const auto& received = InputOf(engine_).recording();
    engine_.MakeCurrent();  // the camera reads the window size through the current engine
    const engine::Camera* camera = engine::Camera::MainOf(engine_);
    const engine::EventSystem* ui = engine_.GetSystem<engine::EventSystem>();
    // next_ keeps its place between calls, so an event is taken once; this relies on the engine's
    // list only growing.
    for (; next_ < received.size(); ++next_) {
        const engine::StampedInputEvent& s = received[next_];
        RecordedEvent e;
        // An event stamped with the starting frame would count as 0, so it is raised to 1, the
        // lowest frame the parser accepts. With a start at frame 100, stamps 100 and 112 become 1
        // and 12.
        e.frame = std::max<std::int64_t>(1, s.frame - originFrame_);
        e.type = TypeOf(s.event.kind);
        e.text = s.event.text;
        if (e.type == Type::Wheel) e.x = s.event.position.x, e.y = s.event.position.y;
        if (e.IsPointer()) {
            const engine::Vector2 p = camera ? camera->ScreenToWorldPoint(s.event.position).xy() : s.event.position;
            e.space = camera ? RecordedEvent::Space::World : RecordedEvent::Space::Screen;
            e.x = p.x;
            e.y = p.y;
            e.ui = e.type == Type::Down && ui && ui->IsOverUI(engine_, s.event.position);
        }
        Add(std::move(e));
    }
}

// Events scheduled ahead may arrive out of frame order; the recording keeps frames in order and
// events of one frame in the order they came.
void InputRecorder::Add(RecordedEvent event) {
    auto& events = recording_.events;
    // upper_bound finds the place after equal frames: with 3, 5, 5, 8 recorded, another 5 goes in
    // at index 3, before the 8.
    auto at = std::upper_bound(events.begin(), events.end(), event.frame,
                               [](std::int64_t f, const RecordedEvent& e) { return f < e.frame; });
    events.insert(at, std::move(event));
}

}  // namespace huefall
