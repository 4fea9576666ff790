#pragma once
#include <filesystem>
#include <string>

#include "engine/Prefs.h"

namespace huefall {

// What the player reads when the preferences refused a write or could not be read: one sentence
// that names the data dir and says what to do.
class StoreProblem {
public:
    static std::string Sentence(const engine::PrefsFailure& failure, const std::filesystem::path& dataDir);
    // After start-up found the preferences file damaged and set it aside.
    static std::string SetAside(const std::filesystem::path& movedTo, const std::filesystem::path& dataDir);
};

}  // namespace huefall
