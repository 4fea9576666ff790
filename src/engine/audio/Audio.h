#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The process's sound output: silent until a device is opened, and silent again after it
// closes. Each change of backend starts a new generation; voices and decoded clips of an older
// generation are dropped, never handed to a backend that did not make them.
class Audio {
public:
    static AudioBackend& Backend();
    static std::uint64_t Generation();

    // Opens the sound card through SDL_mixer. Without one the game stays silent and this
    // returns the one-line notice to show; nullopt when sound is on.
    static std::optional<std::string> OpenDevice();
    static void CloseDevice();
    static bool HasDevice();
    static void UseBackend(std::unique_ptr<AudioBackend> backend);  // null: silent
};

// Sound for the length of a run: opens the device when asked, closes it when it goes.
class AudioOutput {
public:
    explicit AudioOutput(bool open);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    const std::optional<std::string>& notice() const { return notice_; }

private:
    bool opened_ = false;
    std::optional<std::string> notice_;
};

}  // namespace engine
