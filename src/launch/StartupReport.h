#pragma once
#include <filesystem>
#include <string>

namespace huefall {

// Loads the records the way start-up does (stored, else packed) and describes them in a few lines:
// the episodes and levels, the profile, the update flags and where they live.
class StartupReport {
public:
    static std::string Describe(const std::filesystem::path& dataDir);
};

}  // namespace huefall
