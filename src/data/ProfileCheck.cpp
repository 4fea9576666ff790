#include "data/ProfileCheck.h"

#include <algorithm>
#include <cstdint>

#include "data/GameEnums.h"

namespace huefall {
namespace {

using C = GameEnums;

template <class E>
int ClampEnum(E& value, E last) {
    const auto number = static_cast<int32_t>(value);
    if (number >= 0 && number <= static_cast<int32_t>(last)) return 0;
    value = static_cast<E>(0);
    return 1;
}

int ClampVolume(float& volume) {
    const float kept = std::clamp(volume, 0.0f, 1.0f);
    if (kept == volume) return 0;
    volume = kept;
    return 1;
}

}  // namespace

int ProfileCheck::ClampForPlay(UserDataModel& profile) {
    int changed = ClampEnum(profile.CurrentActiveTheme, C::ThemeType::Beach);
    changed += ClampEnum(profile.UserLanguage, C::Language::Spanish);
    changed += ClampEnum(profile.Avatar, C::UserAvatar::Confident);
    if (profile.Music) {
        changed += ClampVolume(profile.Music->GameMusicStatus);
        changed += ClampVolume(profile.Music->GameSoundStatus);
    }
    return changed;
}

}  // namespace huefall
