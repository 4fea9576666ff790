/*
 * Feeds a recorded run back into the engine, scheduling each event for the frame it belongs to.
 * Once per frame, BeforeFrame takes the events that are due from the recording, turns world
 * positions into screen points and passes each one through Keeps, which can hold back a whole
 * touch. Play alternates BeforeFrame with a harness step until its condition holds or its frames
 * run out. The position in the recording and the skipping state carry over from frame to frame, so
 * events must be visited once and in order.
 */
#include "replay/ReplayDriver.h"

#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/EngineHarness.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "replay/InputRecordingError.h"

namespace huefall {
namespace {

using Kind = engine::InputEvent::Kind;
using Type = RecordedEvent::Type;

Kind KindOf(Type type) {
    switch (type) {
        case Type::Down: return Kind::PointerDown;
        case Type::Move: return Kind::PointerMove;
        case Type::Up: return Kind::PointerUp;
        case Type::Cancel: return Kind::Cancel;
        case Type::KeyDown: return Kind::KeyDown;
        case Type::KeyUp: return Kind::KeyUp;
        case Type::Text: return Kind::Text;
        case Type::Wheel: return Kind::Wheel;
    }
    return Kind::PointerMove;
}

}  // namespace

// The frame count at construction becomes the recording's frame 0: made at engine frame 100, the
// driver places an event of frame 1 at engine frame 101.
ReplayDriver::ReplayDriver(engine::Engine& engine, InputRecording recording)
    : engine_(engine), recording_(std::move(recording)), originFrame_(engine.clock().frameCount) {}

void ReplayDriver::BeforeFrame() {
    auto* input = engine_.GetSystem<engine::InputSystem>();
    if (!input) throw std::logic_error("A recording cannot be replayed: the engine has no input system.");
    // The clock still shows the last frame run, so the frame about to run is one later.
    const std::int64_t coming = engine_.clock().frameCount + 1;
    engine_.MakeCurrent();
    for (; next_ < recording_.events.size(); ++next_) {
        const RecordedEvent& e = recording_.events[next_];
        // Stops at the first event that is still in the future, which relies on the recording
        // being sorted by frame. next_ stays on that event for a later call.
        if (originFrame_ + e.frame > coming) break;
        engine::InputEvent event{KindOf(e.type), {}, e.text};
        if (e.type == Type::Wheel) event.position = {e.x, e.y};
        if (e.IsPointer()) {
            event.position = {e.x, e.y};
            if (e.space == RecordedEvent::Space::World) {
                const engine::Camera* camera = engine::Camera::MainOf(engine_);
                if (!camera) {
                    // next_ counts from zero, so the message adds one: the first event is reported
                    // as event 1.
                    throw InputRecordingError("Event " + std::to_string(next_ + 1) +
                                              " of the recording is in world units, but the scene has no camera.");
                }
                event.position = camera->WorldToScreenPoint(event.position).xy();
            }
        }
        // Keeps has to see every event, kept or not, because it follows the state of the touch. It
        // gets the converted screen point, which is where the interface is looked up.
        if (Keeps(e, event.position)) input->Schedule({originFrame_ + e.frame, event});
    }
}

bool ReplayDriver::Keeps(const RecordedEvent& e, engine::Vector2 screen) {
    if (e.type == Type::Down) {
        const auto* ui = engine_.GetSystem<engine::EventSystem>();
        // Each press decides anew. Without an event system nothing can be under the point, so a
        // press recorded on the interface is then left out.
        skippingTouch_ = e.ui && !(ui && ui->IsOverUI(engine_, screen));
        return !skippingTouch_;
    }
    if (!skippingTouch_) return true;
    // The release or cancel ends the skipping but is itself dropped, since the input system never
    // got the matching press.
    if (e.type == Type::Up || e.type == Type::Cancel) {
        skippingTouch_ = false;
        return false;
    }
    // While a touch is being left out, its moves are dropped too; keys, text and the wheel still
    // go through.
    return e.type != Type::Move;
}

bool ReplayDriver::Play(engine::EngineHarness& harness, const std::function<bool()>& done, double limitSeconds) {
    if (&harness.engine() != &engine_) throw std::logic_error("A replay plays in the engine it was made for.");
    // Rounds to the nearest whole frame: a limit worth 2.4 frames runs 2. A limit that rounds to
    // zero or below returns false without asking done.
    const long long frames = std::llround(limitSeconds / InputRecording::kFrameSeconds);
    for (long long i = 0; i < frames; ++i) {
        // Must come before the step, because it schedules input for the frame that the step runs.
        BeforeFrame();
        harness.Step();
        if (done()) return true;
    }
    return false;
}

}  // namespace huefall
