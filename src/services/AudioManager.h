#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/GameMusic.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "services/Sound.h"

namespace engine {
class AudioClip;
class AudioSource;
class Slider;
}  // namespace engine

namespace huefall {

struct UserDataModel;

// The game's sound player: the music of the current theme and the four effects ("Ball" 0,
// "Won" 1, "Lose" 2, "Button" 3), at the profile's two volumes. The first instance survives
// scene changes; a later copy (each main-screen load brings one) shows the stored volumes on
// that screen's sliders, asks for the advertisement level and goes.
//
// Built by CreateAudioManager (services/AudioManagerObject.h) with its clips and sources, or
// bare (no clips: it plays nothing and only notes the requests).
class AudioManager : public engine::Behaviour {
public:
    struct Request {
        std::string name;
        int index = 0;
        bool soundOn = false;
        bool operator==(const Request&) const = default;
    };

    static AudioManager* Instance() { return instance_.Get(); }

    std::shared_ptr<GameMusic> GameSound;  // the profile's record, shared
    std::vector<Sound> sounds;             // "Ball", "Won", "Lose", "Button", in that order
    engine::Handle<engine::AudioSource> musicAudioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> gameMusicEffects;  // Basic, Space, Beach
    // The main screen's volume sliders, when the scene has them.
    engine::Handle<engine::Slider> gameMusicSlider;
    engine::Handle<engine::Slider> gameSoundEffectsSlider;

    // soundOn: switch on the source of the first sound named `name` and play clip `soundIndex`
    // once on it. Off: switch that source off until the next call with true.
    void PlaySoundEffects(const std::string& name, int soundIndex, bool soundOn);
    // Starts the music of the profile's theme from the beginning; another theme number leaves it.
    void UpdatingGameMusic();
    // Volumes from GameSound onto the music source, one source per sound, and the sliders.
    void UpdateMusicSoundSlider();
    void InitializeMusic(std::shared_ptr<GameMusic> gameSound) { GameSound = std::move(gameSound); }
    // What the volume sliders do: the sources' volume, stored in the profile's record.
    void SetMusicVolume(float volume);
    void SetSoundEffectsVolume(float volume);

    // Every PlaySoundEffects call, in order, for checks.
    const std::vector<Request>& Requested() const { return requested_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<UserDataModel> Profile();
    static bool InLatinAmerica(const UserDataModel* profile);
    void AskRemoteAdLevel() const;
    void ApplyAdLevel() const;
    void AdoptProfile();
    void OnMainScreenStarted();

    static inline engine::Handle<AudioManager> instance_;
    std::vector<Request> requested_;
    int seenSceneSerial_ = 0;
};

}  // namespace huefall
