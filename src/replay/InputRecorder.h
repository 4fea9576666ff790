#pragma once
#include <cstddef>
#include <cstdint>

#include "replay/InputRecording.h"

namespace engine {
class Engine;
}

namespace huefall {

// Writes down what the engine's input system receives from the moment it is made: each event
// with its frame counted from that moment, pointer positions turned into world units through the
// main camera as they arrive (screen pixels when there is no camera), so that the recording
// replays the same on a window of any size. A press over the user interface is marked so.
class InputRecorder {
public:
    explicit InputRecorder(engine::Engine& engine);

    // Takes the events received since the last call; call it after feeding input, before the
    // window size or the camera change.
    void Capture();

    InputRecording& recording() { return recording_; }
    const InputRecording& recording() const { return recording_; }

private:
    void Add(RecordedEvent event);

    engine::Engine& engine_;
    std::int64_t originFrame_;
    std::size_t next_;
    InputRecording recording_;
};

}  // namespace huefall
