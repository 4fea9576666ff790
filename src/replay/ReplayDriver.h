#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/Vector.h"
#include "replay/InputRecording.h"

namespace engine {
class Engine;
class EngineHarness;
}  // namespace engine

namespace huefall {

// Plays a recording back through the engine's input system, frame for frame: frame 1 of the
// recording is the first frame run after the driver is made. World positions become screen
// points through the main camera of the moment, so any window size replays the same touches.
// A touch whose press was recorded on the user interface is left out, press to release, when no
// interface is under it as it comes: a guide shown in the recorded run and not in this one would
// otherwise turn the tap into one on the play field.
class ReplayDriver {
public:
    ReplayDriver(engine::Engine& engine, InputRecording recording);

    // Hands the input system the events of the frame about to run; call it before every frame.
    // Throws InputRecordingError for a world position when the scene has no camera.
    void BeforeFrame();
    bool finished() const { return next_ >= recording_.events.size(); }
    // The engine frame of the recording's last event.
    std::int64_t lastEventFrame() const { return originFrame_ + recording_.lastFrame(); }
    const InputRecording& recording() const { return recording_; }

    // Steps the harness one frame at a time with the recorded input until `done` holds (checked
    // after each frame) or `limitSeconds` of frames have run; returns whether `done` held.
    bool Play(engine::EngineHarness& harness, const std::function<bool()>& done, double limitSeconds);

private:
    // Whether the event goes to the input system; follows a left-out touch to its end.
    bool Keeps(const RecordedEvent& e, engine::Vector2 screen);

    engine::Engine& engine_;
    InputRecording recording_;
    std::int64_t originFrame_;
    std::size_t next_ = 0;
    bool skippingTouch_ = false;
};

}  // namespace huefall
