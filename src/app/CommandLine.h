#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace huefall {

// What the player or a script asked of build/huefall.
struct CommandLine {
    bool help = false;
    bool headless = false;
    std::filesystem::path dataDir;  // empty: the default data dir
    std::filesystem::path settingsFile;
    std::optional<std::uint32_t> seed;

    // Parses argv; on a mistake returns the sentence to show and leaves `out` partly filled.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
    static std::string Usage();
};

}  // namespace huefall
