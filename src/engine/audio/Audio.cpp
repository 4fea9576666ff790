/*
 * Keeps the one current backend in a function-local static, built with a silent backend on first
 * use. Opening and closing a device both go through UseBackend, which swaps the backend and raises
 * the generation, so holders of older voices or samples can tell that theirs are stale.
 * AudioOutput ties the two calls to its own lifetime.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {
struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    // Starts above the 0 that clips and sources begin with, so theirs counts as stale at first.
    std::uint64_t generation = 1;
    bool device = false;
};

State& Current() {
    static State state;
    return state;
}
}  // namespace

AudioBackend& Audio::Backend() { return *Current().backend; }
std::uint64_t Audio::Generation() { return Current().generation; }
bool Audio::HasDevice() { return Current().device; }

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    State& state = Current();
    state.backend.reset();  // the old device closes before another opens
    state.backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // Cleared on each swap, so OpenDevice has to set it after UseBackend returns.
    state.device = false;
    ++state.generation;
}

std::optional<std::string> Audio::OpenDevice() {
    std::string reason;
    auto mixer = MixerAudioBackend::Open(reason);
    if (!mixer) {
        UseBackend(nullptr);
        if (reason.empty()) reason = "no reason given";
        return "No audio device (" + reason + "): the game plays without sound.";
    }
    UseBackend(std::move(mixer));
    Current().device = true;
    return std::nullopt;
}

void Audio::CloseDevice() { UseBackend(nullptr); }

AudioOutput::AudioOutput(bool open) : opened_(open) {
    if (open) notice_ = Audio::OpenDevice();
}

AudioOutput::~AudioOutput() {
    if (opened_) Audio::CloseDevice();
}

}  // namespace engine
