/*
 * Plays the effects and the theme music, and carries volumes between the profile's record, the
 * sources and the sliders. UpdateMusicSoundSlider makes the effect sources, so until it has run
 * PlaySoundEffects only notes its requests. The two setters go the other way, from a slider's
 * value to the sources and the record.
 */
#include <algorithm>

#include "data/UserDataModel.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "services/AudioManager.h"

namespace huefall {

void AudioManager::PlaySoundEffects(const std::string& name, int soundIndex, bool soundOn) {
    // Noted before any check, so a manager without clips or sources still records the call.
    requested_.push_back({name, soundIndex, soundOn});
    auto named = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == name; });
    if (named == sounds.end()) return;
    engine::AudioSource* source = named->source.Get();
    if (!source) return;
    source->SetEnabled(soundOn);
    // The name picks the source and the index picks the clip: ("Ball", 1, true) plays the second
    // sound's clip on Ball's source.
    if (!soundOn || soundIndex < 0 || static_cast<size_t>(soundIndex) >= sounds.size()) return;
    source->PlayOneShot(sounds[static_cast<size_t>(soundIndex)].clip);
}

void AudioManager::UpdatingGameMusic() {
    auto profile = Profile();
    engine::AudioSource* music = musicAudioSource.Get();
    if (!profile || !music) return;
    const auto theme = static_cast<int32_t>(profile->CurrentActiveTheme);
    // With three tracks, themes 0 to 2 are taken; 3 or -1 leaves the current music playing.
    if (theme < 0 || static_cast<size_t>(theme) >= gameMusicEffects.size()) return;
    music->clip = gameMusicEffects[static_cast<size_t>(theme)];
    music->Play();
}

void AudioManager::UpdateMusicSoundSlider() {
    for (Sound& sound : sounds) {
        // One source per sound, made the first time; a later call only sets the volume.
        if (!sound.source.Get()) sound.source = gameObject().AddComponent<engine::AudioSource>();
        sound.source->clip = sound.clip;
    }
    if (!GameSound) return;  // no profile yet: the sources keep full volume
    if (engine::AudioSource* music = musicAudioSource.Get()) music->SetVolume(GameSound->GameMusicStatus);
    // Set without notifying, so showing a stored volume does not count as the player moving the
    // slider.
    if (engine::Slider* slider = gameMusicSlider.Get()) slider->SetValueWithoutNotify(GameSound->GameMusicStatus);
    for (Sound& sound : sounds) sound.source->SetVolume(GameSound->GameSoundStatus);
    if (engine::Slider* slider = gameSoundEffectsSlider.Get()) slider->SetValueWithoutNotify(GameSound->GameSoundStatus);
}

void AudioManager::SetMusicVolume(float volume) {
    if (engine::AudioSource* music = musicAudioSource.Get()) music->SetVolume(volume);
    // The record is shared with the profile, so this changes the profile's value as well.
    if (GameSound) GameSound->GameMusicStatus = volume;
}

void AudioManager::SetSoundEffectsVolume(float volume) {
    for (Sound& sound : sounds) {
        if (engine::AudioSource* source = sound.source.Get()) source->SetVolume(volume);
    }
    if (GameSound) GameSound->GameSoundStatus = volume;
}

}  // namespace huefall
