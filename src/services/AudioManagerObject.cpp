#include "services/AudioManagerObject.h"

#include <map>
#include <memory>
#include <set>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "services/AudioManager.h"

namespace huefall {
namespace {

// Each problem is told once per run, not at every main-screen load.
void TellOnce(const std::string& sentence) {
    static std::set<std::string> told;
    if (told.insert(sentence).second) engine::Debug::LogError(sentence);
}

// Every main-screen load brings a copy of the manager: it shares the clips the first one holds
// instead of reading the files again.
std::shared_ptr<engine::AudioClip> LoadSound(const std::string& name) {
    static std::map<std::string, std::weak_ptr<engine::AudioClip>> loaded;
    if (auto held = loaded[name].lock()) return held;
    const std::string relative = "sounds/" + name + ".wav";
    auto file = engine::Resources::FindBuilt(relative);
    if (!file) {
        TellOnce("The sound " + relative + " is missing (the build makes it): that sound stays silent.");
        return nullptr;
    }
    std::string error;
    auto clip = engine::AudioClip::Load(*file, error);
    if (!clip) TellOnce("The sound " + file->string() + " cannot be used (" + error + "): that sound stays silent.");
    loaded[name] = clip;
    return clip;
}

}  // namespace

AudioManager* CreateAudioManager(const std::string& name, engine::GameObject* parent, engine::Slider* musicSlider,
                                 engine::Slider* effectsSlider) {
    engine::GameObject* object = engine::CreateGameObject(name, parent);
    object->SetActive(false);  // wired before it wakes, as a scene loads it
    auto* music = object->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* manager = object->AddComponent<AudioManager>();
    manager->musicAudioSource = music;
    manager->gameMusicSlider = musicSlider;
    manager->gameSoundEffectsSlider = effectsSlider;
    for (const char* effect : GameSoundFiles::kEffects) manager->sounds.push_back({effect, LoadSound(effect), {}});
    for (const char* track : GameSoundFiles::kMusic) manager->gameMusicEffects.push_back(LoadSound(track));
    object->SetActive(true);
    return manager;
}

}  // namespace huefall
