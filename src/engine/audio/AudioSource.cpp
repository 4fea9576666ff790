/*
 * Starts clips on the current backend and remembers the voices it got back, each with its own
 * scale, so that a volume change or a stop reaches them all. Both kinds of play end in Begin; only
 * Play records its voice as the main one. The stored voices belong to one backend generation, and
 * Forget must bring the list up to date before voices are added or adjusted.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Forget();
    for (const Playing& p : playing_) Audio::Backend().SetVolume(p.voice, volume_ * p.scale);
}

void AudioSource::Play() {
    // Voice ids count from 1 again in a new backend, so an id from an older generation could name
    // someone else's sound and must not be stopped.
    if (main_ != AudioBackend::kNoVoice && generation_ == Audio::Generation()) Audio::Backend().Stop(main_);
    main_ = AudioBackend::kNoVoice;
    Begin(clip, loop, 1.0f, true);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    Begin(oneShot, false, std::clamp(volumeScale, 0.0f, 1.0f), false);
}

void AudioSource::Begin(const std::shared_ptr<AudioClip>& what, bool looping, float scale, bool main) {
    if (!what || !isActiveAndEnabled()) return;
    // Adopts the current generation before the new voice is stored; otherwise Stop and isPlaying
    // would take that voice for a stale one.
    Forget();
    const auto& decoded = what->Decoded();
    if (!decoded) return;
    const AudioBackend::Voice voice = Audio::Backend().Start(decoded, what->length(), looping, volume_ * scale);
    if (voice == AudioBackend::kNoVoice) return;
    playing_.push_back({voice, scale});
    if (main) main_ = voice;
    lastPlayed_ = what;
}

void AudioSource::Stop() {
    if (generation_ == Audio::Generation()) {
        for (const Playing& p : playing_) Audio::Backend().Stop(p.voice);
    }
    playing_.clear();
    main_ = AudioBackend::kNoVoice;
}

bool AudioSource::isPlaying() const {
    if (generation_ != Audio::Generation()) return false;
    return std::any_of(playing_.begin(), playing_.end(), [](const Playing& p) { return Audio::Backend().IsPlaying(p.voice); });
}

void AudioSource::Forget() {
    if (generation_ != Audio::Generation()) {
        generation_ = Audio::Generation();
        playing_.clear();
        main_ = AudioBackend::kNoVoice;
        return;
    }
    std::erase_if(playing_, [](const Playing& p) { return !Audio::Backend().IsPlaying(p.voice); });
}

}  // namespace engine
