/*
 * Keeps one audio manager alive across scenes and ties it to the player's profile, the current
 * scene and the advertisement level. Awake decides whether this object becomes the shared instance
 * or goes; Update then waits for a late profile and acts once for each new scene serial. The
 * volume record is shared with the profile, so it must be set before the sliders and sources are
 * refreshed. Country decides which of two advertisement levels is asked for and applied.
 */
#include "services/AudioManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "analytics/FirebaseCustomAnalytics.h"
#include "data/GameConstants.h"
#include "data/ServiceSettings.h"
#include "data/UserDataModel.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"

namespace huefall {
namespace {

constexpr std::array<std::string_view, 7> kLatinAmerica = {GameConstants::Brazil, GameConstants::Mexico, GameConstants::Argentina,
                                                            GameConstants::Peru,   GameConstants::Ecuador, GameConstants::Colombia,
                                                            GameConstants::Chile};

}  // namespace

std::shared_ptr<UserDataModel> AudioManager::Profile() {
    ServiceSettings* game = ServiceSettings::Current();
    return game ? game->UserDataModelInstance : nullptr;
}

bool AudioManager::InLatinAmerica(const UserDataModel* profile) {
    if (!profile || !profile->UserCountry) return false;
    return std::find(kLatinAmerica.begin(), kLatinAmerica.end(), *profile->UserCountry) != kLatinAmerica.end();
}

void AudioManager::Awake() {
    // Read before instance_ is assigned below; afterwards the test could no longer tell the first
    // manager from a copy.
    const bool first = !instance_.Get();
    // A copy is removed within this frame: music started on it would only click.
    if (first) UpdatingGameMusic();
    // A null record is allowed here: Update keeps trying until the profile brings one.
    auto profile = Profile();
    InitializeMusic(profile ? profile->Music : nullptr);
    if (first) {
        instance_ = this;
        engine::DontDestroyOnLoad(&gameObject());
    } else {
        engine::Destroy(&gameObject());
    }
    // Runs for a copy too, after Destroy, because the copy holds the handles to the new screen's
    // sliders.
    UpdateMusicSoundSlider();
    AskRemoteAdLevel();
}

// Each main-screen start (the first included) applies the country rule, once the screen has
// started. A manager made before the profile was read takes the profile as soon as there is one.
void AudioManager::Update() {
    // Once a record is held this stops, so the music is not restarted on later frames.
    if (!GameSound) AdoptProfile();
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    // The name alone could not tell a second start of the main screen from the first.
    if (scene.serial == seenSceneSerial_) return;
    seenSceneSerial_ = scene.serial;
    if (scene.name == GameConstants::MainScreen) OnMainScreenStarted();
}

void AudioManager::OnDestroy() {
    // A copy going away must leave the surviving manager registered.
    if (instance_.Get() == this) instance_.Reset();
}

void AudioManager::AdoptProfile() {
    auto profile = Profile();
    if (!profile || !profile->Music) return;
    InitializeMusic(profile->Music);
    UpdatingGameMusic();
    UpdateMusicSoundSlider();
}

void AudioManager::OnMainScreenStarted() {
    AskRemoteAdLevel();
    ApplyAdLevel();
}

void AudioManager::AskRemoteAdLevel() const {
    FirebaseCustomAnalytics* remote = FirebaseCustomAnalytics::Instance();
    if (!remote) return;
    if (InLatinAmerica(Profile().get())) {
        remote->SettingDelayedMinimumAdForLatamFromFireBase();
    } else {
        remote->SettingMinimumAdPlayingValueFromFireBase();
    }
}

void AudioManager::ApplyAdLevel() const {
    ServiceSettings* game = ServiceSettings::Current();
    if (!game) return;
    // Copies the level held at this moment; no profile or no country counts as outside the list.
    game->AdPlayingLevel = InLatinAmerica(Profile().get()) ? game->DelayedAdMinimumPlayingLevel : game->MinimumAdPlayingLevel;
}

}  // namespace huefall
