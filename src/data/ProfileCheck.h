#pragma once
#include <cstddef>

#include "data/UserDataModel.h"

namespace huefall {

// What the screens need of a player profile that came from storage, where anyone may have forged
// it. Like CatalogueCheck: run once on every loaded profile before play. No profile is refused:
// members a profile lacks read as null and the screens cope with that; values out of range are
// clamped on the loaded copy:
//   - CurrentActiveTheme, UserLanguage and Avatar outside their enumerations become the first
//     member (Basic, English, Funny);
//   - music and sound volumes are kept within 0 to 1;
//   - a nickname longer than the name field takes is cut to its first kNickNameCharacters.
class ProfileCheck {
public:
    static constexpr size_t kNickNameCharacters = 16;

    // Clamps as described above; returns how many values it changed.
    static int ClampForPlay(UserDataModel& profile);
};

}  // namespace huefall
