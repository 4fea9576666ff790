#pragma once
#include <chrono>
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing, but keeps time as if it did: a voice plays for its clip's length (a looping one
// until stopped), so the game behaves the same with or without a sound card.
class SilentAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    std::shared_ptr<void> Decode(const std::filesystem::path& file, std::string& error) override;
    Voice Start(const std::shared_ptr<void>& decoded, double lengthSeconds, bool loop, float volume) override;
    void SetVolume(Voice, float) override {}
    void Stop(Voice voice) override { ends_.erase(voice); }
    bool IsPlaying(Voice voice) const override;

private:
    using Clock = std::chrono::steady_clock;
    std::map<Voice, Clock::time_point> ends_;
    Clock::time_point born_ = Clock::now();  // voices are timed from here
    Voice next_ = 1;
};

}  // namespace engine
