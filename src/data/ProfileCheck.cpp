/*
 * Brings out-of-range profile values into range in place and counts the changes, so a result of 0
 * means the profile was left as it was.
 */
#include "data/ProfileCheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "data/store/Utf8.h"

namespace huefall {
namespace {

using C = GameEnums;

// Needs enumerators numbered from 0 without gaps, with last the highest. A member added after it
// is reset to the first until the caller's argument is updated.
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

// Cut at a character boundary, so a name in any script stays valid UTF-8.
int ClipNickName(std::optional<std::string>& name) {
    if (!name) return 0;
    // Counts code points, not bytes: 16 two-byte letters fill 32 bytes and are kept whole, while a
    // 17th is dropped.
    const std::vector<char32_t> characters = Utf8::CodePoints(*name);
    if (characters.size() <= ProfileCheck::kNickNameCharacters) return 0;
    std::string kept;
    for (size_t i = 0; i < ProfileCheck::kNickNameCharacters; ++i) Utf8::Append(kept, characters[i]);
    name = std::move(kept);
    return 1;
}

}  // namespace

int ProfileCheck::ClampForPlay(UserDataModel& profile) {
    int changed = ClampEnum(profile.CurrentActiveTheme, C::ThemeType::Beach);
    changed += ClampEnum(profile.UserLanguage, C::Language::Spanish);
    changed += ClampEnum(profile.Avatar, C::UserAvatar::Confident);
    changed += ClipNickName(profile.UserNickName);
    // Only negative ranks are changed; there is no upper limit here.
    if (profile.Rank < 0) {
        profile.Rank = 0;
        ++changed;
    }
    if (profile.Music) {
        changed += ClampVolume(profile.Music->GameMusicStatus);
        changed += ClampVolume(profile.Music->GameSoundStatus);
    }
    return changed;
}

}  // namespace huefall
