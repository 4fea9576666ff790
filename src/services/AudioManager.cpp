#include "services/AudioManager.h"

#include "engine/GameObject.h"
#include "engine/Objects.h"

namespace huefall {

void AudioManager::Awake() {
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AudioManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void AudioManager::PlaySoundEffects(const std::string& name, int index, bool oneShot) {
    requested_.push_back({name, index, oneShot});
}

// ---- Main screen ----
void AudioManager::UpdatingGameMusic(GameConstants::ThemeType theme) {
    requested_.push_back({"Music", static_cast<int>(theme), false});
}
// ---- end main screen ----

}  // namespace huefall
