#include <iostream>
#include <string>
#include <vector>

#include "LevelCheck.h"
#include "cli/ProgramOptions.h"
#include "engine/Debug.h"

using huefall::ProgramOptions;

namespace {

constexpr const char* kProgram = "huefall-levelcheck";

int CheckLevels(std::vector<huefall::LevelId> levels, bool json, bool report) {
    engine::Debug::logEnabled = false;  // the game's own log lines would mix with the results
    if (levels.empty()) levels = huefall::LevelCheck::LevelsWithSolutions();
    if (levels.empty()) {
        std::cerr << kProgram << ": No level has a recorded solution: check that the game's assets are installed.\n";
        return ProgramOptions::kFailure;
    }
    if (json && report) {
        return ProgramOptions::WrongCommandLine(kProgram, "--json and --report are two forms of the same output: choose one.", std::cerr);
    }
    bool allWon = true;
    if (report) std::cout << huefall::LevelCheckResult::ReportHeader() << std::endl;
    for (const auto& level : levels) {
        huefall::LevelCheckResult result = huefall::LevelCheck::Play(level);
        allWon = allWon && result.won;
        std::cout << (json ? result.ToJson() : report ? result.ToReportRow() : result.ToLine()) << std::endl;
    }
    return allWon ? 0 : ProgramOptions::kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    ProgramOptions options(kProgram,
                           "Plays levels headless with their recorded solutions (assets/solutions/E-L.json) and "
                           "prints won or lost, the time left and the stars. Without --level: every level that has "
                           "a solution.",
                           "Exit status: 0 every level checked was won, 1 a level was lost or cannot be played, "
                           "2 wrong command line.");
    std::vector<std::string> levelTexts;
    bool json = false;
    options.App()
        .add_option("--level", levelTexts, "check that level (episode and level from 0, like 0:3); may be repeated")
        ->type_name("E:L")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    bool report = false;
    options.App().add_flag("--json", json, "print one JSON object per level instead of a line, with the lines the solution drew and the level's mechanics");
    options.App().add_flag("--report", report, "print the same as a table, one row per level");
    std::string problem;
    auto outcome = options.Parse({argv + 1, argv + argc}, problem);
    if (outcome != ProgramOptions::Outcome::Run) return options.Finish(outcome, problem, std::cout, std::cerr);
    std::vector<huefall::LevelId> levels;
    for (const std::string& text : levelTexts) {
        auto id = huefall::LevelId::Parse(text);
        if (!id) {
            return ProgramOptions::WrongCommandLine(
                kProgram, "A level is written E:L with numbers from 0, like 0:3, not \"" + text + "\".", std::cerr);
        }
        levels.push_back(*id);
    }
    return CheckLevels(std::move(levels), json, report);
}
