#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through SDL_mixer: each voice on a channel of its own, mixed by SDL_mixer. Owns the
// audio subsystem and the device while it lives.
class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the device; null with SDL's reason in `error` when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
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
    MixerAudioBackend() = default;
    int FreeChannel();
    int ChannelOf(Voice voice) const;  // -1 when the voice has finished or its channel moved on

    std::vector<Voice> channelVoice_;  // the voice each channel last started
    std::map<Voice, int> voiceChannel_;
    Voice next_ = 1;
};

}  // namespace engine
