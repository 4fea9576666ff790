#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;

// Plays clips on a game object: Play starts `clip` from the beginning (looping with `loop`),
// PlayOneShot lays another clip over whatever plays. The volume (0..1) holds for everything the
// source plays, at once. A disabled or inactive source is silent: disabling stops its sounds and
// it starts none until it is enabled again.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    ~AudioSource() override;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;
    // The clip this source last started (by Play or PlayOneShot), for checks; null before any.
    const AudioClip* lastPlayed() const { return lastPlayed_.get(); }

    void OnDisable() override { Stop(); }

private:
    struct Playing {
        AudioBackend::Voice voice;
        float scale;
    };
    // Not Start: that name is the behaviour's start hook.
    void Begin(const std::shared_ptr<AudioClip>& what, bool looping, float scale, bool main);
    void Forget();  // drops voices of an earlier backend and finished ones

    float volume_ = 1.0f;
    AudioBackend::Voice main_ = AudioBackend::kNoVoice;
    std::vector<Playing> playing_;
    std::uint64_t generation_ = 0;
    std::shared_ptr<AudioClip> lastPlayed_;
};

}  // namespace engine
