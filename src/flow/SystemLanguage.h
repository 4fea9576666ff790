#pragma once
#include <optional>

#include "data/GameEnums.h"

namespace huefall {

// The language the system's locale names (LC_ALL, else LC_MESSAGES, else LANG, as gettext reads
// them) when it is one of the game's eleven: "es_MX.UTF-8" is Spanish. Nothing for another
// language, or for "C" and "POSIX".
class SystemLanguage {
public:
    static std::optional<GameEnums::Language> FromEnvironment();
};

}  // namespace huefall
