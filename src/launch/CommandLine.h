#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/LevelId.h"

namespace huefall {

// What the player or a script asked of build/huefall.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::filesystem::path dataDir;  // empty: the default data dir
    std::filesystem::path settingsFile;
    std::string server;  // the operator's server (the setting server.url)
    std::optional<std::uint32_t> seed;
    std::optional<LevelId> level;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    std::optional<long long> frames;
    bool report = false;       // print what start-up loads and exit
    bool verbose = false;      // the running detail on stderr as well as the problems
    bool acceptTerms = false;  // headless: agree to the terms when the panel shows
    std::optional<int> playNext;  // headless: play this many next levels with their solutions
    std::string playAs = "solver";  // how autoplay plays the last of them: solver, loser, quitter
    std::optional<LevelId> exportLevel;       // print the level's share code and exit
    std::optional<std::string> playCode;      // play the level of a share code
    std::optional<std::string> edit;          // "E:L" or "new": open the level editor
    std::optional<std::filesystem::path> catalogue;  // the catalogue file the editor and export use
    std::optional<std::string> screen;        // headless: walk to this screen and save --screenshot of it
    std::optional<std::string> language;      // the language a --screen walk answers the language panel with
    std::optional<std::string> scenario;      // show one mechanic alone ("list": name them)

    // Whether the level editor or its share codes are asked for (src/editor runs them).
    bool UsesLevelTools() const { return exportLevel || playCode || edit; }

    // Whether one level is played straight away (else the game starts at its start scene).
    bool PlaysALevel() const { return level || (screenshot && !screen) || record || replay; }

    // Parses argv; on a mistake returns the sentence to show and leaves `out` partly filled.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
    static std::string Usage();
    static std::string Version();
};

}  // namespace huefall
