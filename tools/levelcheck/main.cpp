/*
 * Reads the command line, plays the levels asked for and prints a verdict on each, with the exit
 * status summing them up. The same program has two roles: started by a user it runs CheckLevels,
 * which plays the levels itself or hands them to a WorkerPool; started with --worker it answers
 * level names through AnswerJob. Both ways a check yields the same JSON text from CheckOne, and
 * Tell turns that text into the chosen output. Printing, the overall verdict and the plot
 * therefore stay in the parent process.
 */
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CurvePlot.h"
#include "LevelCheck.h"
#include "PuzzleCheck.h"
#include "WorkerPool.h"
#include "cli/ProgramOptions.h"
#include "engine/Debug.h"

using huefall::ProgramOptions;

namespace {

constexpr const char* kProgram = "huefall-levelcheck";

// The command line in parsed form. The levels, json, report, jobs and plot matter only to the
// parent; puzzle and probe also decide how a level is played, so WorkerArguments passes those two
// on.
struct Request {
    std::vector<huefall::LevelId> levels;
    bool json = false;
    bool report = false;
    bool puzzle = false;
    bool probe = false;
    int jobs = 0;  // 0: one worker per processor
    // Path of the picture; no picture is drawn when it is not set.
    std::optional<std::string> plot;
};

// One level's check as the JSON line a worker answers with.
std::string CheckOne(const Request& request, huefall::LevelId level) {
    if (request.puzzle) return huefall::PuzzleCheck::Check(level, request.probe).ToJson();
    return huefall::LevelCheck::Play(level).ToJson();
}

// Runs in the worker for each job line, which is a level in the E:L form that CheckLevels wrote
// with ToString.
std::string AnswerJob(const Request& request, const std::string& job) {
    auto id = huefall::LevelId::Parse(job);
    if (!id) return "";
    return CheckOne(request, *id);
}

// Prints one level's answer in the form asked for; returns whether the level passed.
bool Tell(const Request& request, huefall::LevelId level, const std::string& answer,
          std::vector<huefall::LevelCheckResult>& plotted) {
    if (request.puzzle) {
        huefall::PuzzleResult result = huefall::PuzzleResult::FromJson(answer);
        // The level is set from the request, because the answer for a worker that died carries
        // none, and the output must still name the level.
        result.solution.level = level;
        // The solution is kept even when the level fails, so the plot covers every level told.
        plotted.push_back(result.solution);
        std::cout << (request.json ? result.ToJson() : request.report ? result.ToReportRow() : result.ToLines()) << std::endl;
        return result.Holds();
    }
    huefall::LevelCheckResult result = huefall::LevelCheckResult::FromJson(answer);
    result.level = level;
    plotted.push_back(result);
    std::cout << (request.json ? result.ToJson() : request.report ? result.ToReportRow() : result.ToLine()) << std::endl;
    // A level passes here only when it was won and no problem was noted; the margin of seconds
    // counts only in the puzzle check.
    return result.won && result.problem.empty();
}

std::vector<std::string> WorkerArguments(const Request& request) {
    // The first entry is only the name the worker sees as argv[0]; the pool starts the running
    // executable itself.
    std::vector<std::string> arguments{kProgram, "--worker"};
    if (request.puzzle) arguments.push_back("--puzzle");
    if (request.probe) arguments.push_back("--probe");
    return arguments;
}

int CheckLevels(Request request) {
    engine::Debug::logEnabled = false;  // the game's own log lines would mix with the results
    // Without --level, every level with a recorded solution is taken; if there is none, that is a
    // failure and not an empty success.
    if (request.levels.empty()) request.levels = huefall::LevelCheck::LevelsWithSolutions();
    if (request.levels.empty()) {
        std::cerr << kProgram << ": No level has a recorded solution: check that the game's assets are installed.\n";
        return ProgramOptions::kFailure;
    }
    if (request.report) {
        std::cout << (request.puzzle ? huefall::PuzzleResult::ReportHeader() : huefall::LevelCheckResult::ReportHeader())
                  << std::endl;
    }
    bool allPassed = true;
    std::vector<huefall::LevelCheckResult> plotted;
    // A number given with --jobs wins over the processor count, even when it is larger.
    const int workers = request.jobs > 0 ? request.jobs : huefall::WorkerPool::AvailableProcessors();
    // With one worker or one level there is nothing to play side by side, so no process is
    // started.
    if (workers == 1 || request.levels.size() == 1) {
        // Tell stands before the && so that it runs for every level; the other way round, the
        // first failure would silence the rest.
        for (const auto& level : request.levels) allPassed = Tell(request, level, CheckOne(request, level), plotted) && allPassed;
    } else {
        std::vector<std::string> jobs;
        // Jobs are built in the order of request.levels, so the index in the callback below finds
        // the level for its answer.
        for (const auto& level : request.levels) jobs.push_back(level.ToString());
        // Run calls back on this thread before it returns, so the callback may use these locals by
        // reference and needs no lock.
        huefall::WorkerPool(WorkerArguments(request), workers).Run(jobs, [&](std::size_t i, const std::string& answer) {
            allPassed = Tell(request, request.levels[i], answer, plotted) && allPassed;
        });
    }
    if (request.plot) {
        // The plot is written after the last result is printed, so a failed write costs only the
        // picture and the exit status.
        if (auto problem = huefall::CurvePlot::Write(*request.plot, plotted)) {
            std::cerr << kProgram << ": " << *problem << '\n';
            return ProgramOptions::kFailure;
        }
    }
    // One failed level is enough for the failure status, however many passed.
    return allPassed ? 0 : ProgramOptions::kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    ProgramOptions options(kProgram,
                           "Plays levels headless with their recorded solutions (assets/solutions/E-L.json) and "
                           "prints won or lost, the time left and the stars. Without --level: every level that has "
                           "a solution, several at once (one process per processor).",
                           "Exit status: 0 every level checked was won (with --puzzle: holds as a puzzle), 1 a level "
                           "was lost, fails the puzzle check or cannot be played, 2 wrong command line.");
    std::vector<std::string> levelTexts;
    Request request;
    // Each --level takes exactly one value and repeats add up: --level 0:3 --level 1:2 gives two
    // texts in that order.
    options.App()
        .add_option("--level", levelTexts, "check that level (episode and level from 0, like 0:3); may be repeated")
        ->type_name("E:L")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    options.App().add_flag("--json", request.json, "print one JSON object per level instead of a line, with the lines the solution drew and the level's mechanics");
    options.App().add_flag("--report", request.report, "print the same as a table, one row per level");
    options.App().add_flag("--puzzle", request.puzzle,
                           "check that each level is a puzzle: its solution wins on seeds 1 to 6 with 10 s left or "
                           "more, and its opening taps with nothing drawn lose; a level that fails is named with "
                           "the reason, one line each");
    options.App().add_flag("--probe", request.probe,
                           "with --puzzle: also try single obvious strokes (straight lines across the screen, a V "
                           "under the spawn pipes) and name the levels that fall to one");
    options.App().add_option("--jobs", request.jobs, "levels played at once (default: one per processor)")
        ->type_name("N")
        ->check(CLI::Range(1, 256));
    options.App().add_option("--plot", request.plot, "also draw time left, stars and lines per level into an SVG picture")
        ->type_name("FILE.svg");
    bool worker = false;
    options.App().add_flag("--worker", worker, "answer level names on standard input (used by the program itself)")->group("");
    std::string problem;
    // The program's own name in argv[0] is left out of what is parsed.
    auto outcome = options.Parse({argv + 1, argv + argc}, problem);
    // Anything other than a plain run ends here, before a level is touched.
    if (outcome != ProgramOptions::Outcome::Run) return options.Finish(outcome, problem, std::cout, std::cerr);
    if (request.json && request.report) {
        return ProgramOptions::WrongCommandLine(kProgram, "--json and --report are two forms of the same output: choose one.", std::cerr);
    }
    // --probe alone means --puzzle too. This has to be settled before the request is used, as
    // CheckOne looks at probe only in a puzzle check.
    if (request.probe) request.puzzle = true;
    // All level texts are parsed before the first play, so a typing error in the last one stops
    // the run with nothing printed.
    for (const std::string& text : levelTexts) {
        auto id = huefall::LevelId::Parse(text);
        if (!id) {
            return ProgramOptions::WrongCommandLine(
                kProgram, "A level is written E:L with numbers from 0, like 0:3, not \"" + text + "\".", std::cerr);
        }
        request.levels.push_back(*id);
    }
    // This comes after parsing, so the worker's request already holds the --puzzle and --probe it
    // was started with; its levels come from standard input.
    if (worker) {
        engine::Debug::logEnabled = false;
        huefall::WorkerPool::Serve([&](const std::string& job) { return AnswerJob(request, job); });
        return 0;
    }
    return CheckLevels(std::move(request));
}
