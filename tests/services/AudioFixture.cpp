/*
 * Prepares what an audio manager reads when it is created: a profile with theme, country and
 * volumes, placed in the run's settings, and two sliders on a canvas. Create has to come before
 * SourceOf, which searches the sounds of the current AudioManager instance.
 */
#include "AudioFixture.h"

#include <stdexcept>

#include "engine/Objects.h"
#include "engine/audio/AudioSource.h"
#include "services/AudioManagerObject.h"

namespace huefall::test {

AudioFixture::AudioFixture(GameEnums::ThemeType theme, float music, float effects, std::optional<std::string> country) {
    profile->CurrentActiveTheme = theme;
    profile->UserCountry = std::move(country);
    profile->Music = std::make_shared<GameMusic>(GameMusic{music, effects});
    game().UserDataModelInstance = profile;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    musicSlider = engine::CreateGameObject("GameMusicSlider", canvas)->AddComponent<engine::Slider>();
    effectsSlider = engine::CreateGameObject("GameSoundEffectsSlider", canvas)->AddComponent<engine::Slider>();
}

AudioManager* AudioFixture::Create() { return CreateAudioManager("AudioManager", nullptr, musicSlider, effectsSlider); }

engine::AudioSource& AudioFixture::SourceOf(const std::string& sound) const {
    for (const Sound& s : AudioManager::Instance()->sounds) {
        if (s.name == sound && s.source.Get()) return *s.source.Get();
    }
    // An unknown name and a sound without a source both end here, so a test stops with a message
    // instead of using a null source.
    throw std::runtime_error("no source for " + sound);
}

}  // namespace huefall::test
