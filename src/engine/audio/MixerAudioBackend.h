#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixLimiter.h"

namespace engine {

// Sound through SDL_mixer: each voice on a channel of its own. Every channel is scaled to its
// volume times the limiter's headroom before SDL_mixer sums them, and the sum passes through a
// MixLimiter, so many voices at once never hard-clip. Owns the audio subsystem and the device
// while it lives.
class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the device; null with SDL's reason in `error` when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error, const LimiterRules& limiter = {});
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "SDL_mixer"; }
    std::shared_ptr<void> Decode(const std::filesystem::path& file, std::string& error) override;
    Voice Start(const std::shared_ptr<void>& decoded, double lengthSeconds, bool loop, float volume) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

private:
    static constexpr int kMostChannels = 64;

    MixerAudioBackend(const LimiterRules& limiter, int frequency, int channels);
    int FreeChannel();
    int ChannelOf(Voice voice) const;  // -1 when the voice has finished or its channel moved on
    double Now() const;                // seconds of sound mixed so far: the clock voices are timed by
    void SetGain(int channel, float volume);
    // SDL_mixer's hooks, called on its audio thread.
    static void ScaleChannel(int channel, void* stream, int bytes, void* backend);
    static void FinishMix(void* backend, std::uint8_t* stream, int bytes);

    std::vector<Voice> channelVoice_;  // the voice each channel last started
    std::map<Voice, int> voiceChannel_;
    Voice next_ = 1;
    int frequency_;
    int channelsOut_;
    MixLimiter limiter_;                                 // audio thread only
    std::array<std::atomic<float>, kMostChannels> gain_{};  // each channel's volume times headroom
    std::atomic<std::uint64_t> framesMixed_{0};
};

}  // namespace engine
