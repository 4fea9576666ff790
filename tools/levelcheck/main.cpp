#include <iostream>
#include <string>
#include <vector>

#include "LevelCheck.h"
#include "engine/Debug.h"

namespace {
constexpr const char* kUsage =
    "Usage: huefall-levelcheck [--level E:L]... [--json | --report]\n"
    "Plays levels headless with their recorded solutions (assets/solutions/E-L.json) and prints\n"
    "won or lost, the time left and the stars. Without --level: every level that has a solution.\n"
    "--json: one JSON line per level, with the lines the solution drew and the level's mechanics.\n"
    "--report: the same as a table, one row per level.\n"
    "Exit status 1 when any level checked is lost or cannot be played.\n";
}

int main(int argc, char** argv) {
    std::vector<huefall::LevelId> levels;
    bool json = false;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--report") {
            report = true;
        } else if (a == "--level" && i + 1 < argc) {
            auto id = huefall::LevelId::Parse(argv[++i]);
            if (!id) {
                std::cerr << "A level is written E:L with numbers from 0, like 0:3, not \"" << argv[i] << "\".\n";
                return 2;
            }
            levels.push_back(*id);
        } else {
            std::cerr << "Unknown option \"" << a << "\".\n" << kUsage;
            return 2;
        }
    }
    engine::Debug::logEnabled = false;  // the game's own log lines would mix with the results
    if (levels.empty()) levels = huefall::LevelCheck::LevelsWithSolutions();
    if (levels.empty()) {
        std::cerr << "No level has a recorded solution.\n";
        return 1;
    }
    if (json && report) {
        std::cerr << "--json and --report are two forms of the same output: choose one.\n";
        return 2;
    }
    bool allWon = true;
    if (report) std::cout << huefall::LevelCheckResult::ReportHeader() << std::endl;
    for (const auto& level : levels) {
        huefall::LevelCheckResult result = huefall::LevelCheck::Play(level);
        allWon = allWon && result.won;
        std::cout << (json ? result.ToJson() : report ? result.ToReportRow() : result.ToLine()) << std::endl;
    }
    return allWon ? 0 : 1;
}
