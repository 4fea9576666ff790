#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/ClipVoices.h"

namespace engine {

// What plays sound: SDL_mixer on a device, or nothing at all. A voice is one sound started on
// the backend; its id is never reused, so a finished voice cannot be stopped in another's place.
// Both backends hold each clip to the same VoiceRules, so a start dropped on one is dropped on
// the other too.
class AudioBackend {
public:
    using Voice = ClipVoices::Voice;
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Samples ready for this backend, or null with the reason in `error`.
    virtual std::shared_ptr<void> Decode(const std::filesystem::path& file, std::string& error) = 0;
    // Starts the decoded sound at a volume in 0..1; kNoVoice when it cannot start now.
    virtual Voice Start(const std::shared_ptr<void>& decoded, double lengthSeconds, bool loop, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;

    // How many voices of one clip may sound at once; VoiceRules' defaults unless set.
    void SetVoiceRules(const VoiceRules& rules) { clipVoices_.SetRules(rules); }
    const VoiceRules& voiceRules() const { return clipVoices_.rules(); }

protected:
    ClipVoices clipVoices_;
};

}  // namespace engine
