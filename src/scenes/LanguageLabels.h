#pragma once
#include <string>

#include "data/GameEnums.h"

namespace huefall {

// How a language names itself, as a player looks for it on a language panel.
class LanguageLabels {
public:
    LanguageLabels() = delete;
    // In the language's own script; Hindi in Unicode (its buttons show the legacy encoding).
    static std::string OwnName(GameEnums::Language language);
};

}  // namespace huefall
