/*
 * Turns the argument list into a CommandLine, or into one sentence saying what is wrong with it.
 * Define registers the options with the CLI11 app, the parser fills plain strings, and Take
 * converts and checks each given value before storing it. Checks on combinations of options run
 * last, once every value is in place. The table kValueOptions drives both the registration and the
 * later pass over the values, and the help text comes from the same definitions.
 */
#include "launch/CommandLine.h"

#include <charconv>
#include <map>
#include <string_view>

#include "autoplay/AutoPlay.h"
#include "autoplay/ScreenTour.h"
#include "cli/ProgramOptions.h"
#include "data/EnumNames.h"
#include "launch/scenarios/ScenarioRegistry.h"

namespace huefall {
namespace {

// Accepts the text only when the number uses all of it. For "12x" from_chars stops at the x, so
// end is not the end of the text; a value too large for T sets ec, and "-1" fails for an unsigned
// T. A leading space or plus sign is refused as well.
template <class T>
bool WholeNumber(const std::string& text, T& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::string LanguageList() {
    std::string list;
    for (std::string_view name : EnumNames<GameEnums::Language>::names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Options with a value; returns a sentence for a value that is not right.
std::optional<std::string> Take(const std::string& flag, const std::string& v, CommandLine& out) {
    // A flag that matches no branch falls through to the final return and counts as fine, so a new
    // row in kValueOptions needs a branch here or its value is dropped without a word.
    if (flag == "--data-dir") {
        out.dataDir = v;
    } else if (flag == "--settings") {
        out.settingsFile = v;
    } else if (flag == "--server") {
        if (!v.starts_with("http://") && !v.starts_with("https://")) return "The server is an http or https address, like http://127.0.0.1:8080, not \"" + v + "\".";
        out.server = v;
    } else if (flag == "--seed") {
        std::uint32_t seed = 0;
        if (!WholeNumber(v, seed)) return "The seed must be a whole number from 0 to 4294967295, not \"" + v + "\".";
        out.seed = seed;
    } else if (flag == "--level") {
        out.level = LevelId::Parse(v);
        if (!out.level) return "The level is written E:L with the episode and level counted from 0, like 0:3, not \"" + v + "\".";
    } else if (flag == "--frames") {
        long long frames = 0;
        // At least 1, because the headless loop runs while the frames done are below this number:
        // 0 would open the level and never advance it.
        if (!WholeNumber(v, frames) || frames < 1) return "The number of frames must be a whole number from 1 on, not \"" + v + "\".";
        out.frames = frames;
    } else if (flag == "--screenshot") {
        out.screenshot = v;
    } else if (flag == "--record") {
        out.record = v;
    } else if (flag == "--replay") {
        out.replay = v;
    } else if (flag == "--export-level") {
        out.exportLevel = LevelId::Parse(v);
        if (!out.exportLevel) return "The level to export is written E:L, like 0:3, not \"" + v + "\".";
    } else if (flag == "--play-code") {
        out.playCode = v;
    } else if (flag == "--edit") {
        out.edit = v;
    } else if (flag == "--catalogue") {
        out.catalogue = v;
    } else if (flag == "--screen") {
        // Unknown gives the finished sentence itself, so it is passed on as it stands.
        if (auto unknown = ScreenTour::Unknown(v)) return unknown;
        out.screen = v;
    } else if (flag == "--language") {
        if (!ScreenTour::LanguageNamed(v)) return "There is no language called \"" + v + "\"; the languages are " + LanguageList() + ".";
        out.language = v;
    } else if (flag == "--scenario") {
        // "list" is a request for the names and not a scenario, so it skips the lookup in the
        // registry.
        if (v != "list" && !ScenarioRegistry::Game().Find(v)) {
            return "There is no scenario \"" + v + "\"; the scenarios are " + ScenarioRegistry::Game().Names() + ".";
        }
        out.scenario = v;
    } else if (flag == "--play-as") {
        // GameLauncher::Start dereferences the result of the same PlayAs call without testing it.
        // This check and the default "solver" are what that relies on.
        if (!AutoPlay::PlayAs(v)) return "--play-as is solver, loser or quitter, not \"" + v + "\".";
        out.playAs = v;
    } else if (flag == "--play-next") {
        int count = 0;
        if (!WholeNumber(v, count) || count < 1) return "The number of levels to play must be a whole number from 1 on, not \"" + v + "\".";
        out.playNext = count;
    }
    return std::nullopt;
}

// --screen walks from the start scene to one picture.
std::optional<std::string> ScreenMistake(const CommandLine& out) {
    // Tested before the early return below, which would otherwise let a --language without
    // --screen go by unnoticed.
    if (out.language && !out.screen) return std::string("--language picks the language of a --screen walk; add --screen NAME.");
    if (!out.screen) return std::nullopt;
    // GameLauncher::Tour dereferences both the screen and the screenshot, so a walk without a file
    // for its picture has to stop here.
    if (!out.screenshot) return std::string("--screen needs --screenshot FILE, the picture to save.");
    if (out.level || out.record || out.replay || out.playNext) {
        return std::string("--screen walks from the start scene; leave out --level, --replay, --record and --play-next.");
    }
    return std::nullopt;
}

// A scenario lays out a level of its own.
std::optional<std::string> ScenarioMistake(const CommandLine& out) {
    if (!out.scenario) return std::nullopt;
    // --screenshot, --frames and --seed are not in this list: a scenario can be combined with
    // them.
    if (out.level || out.record || out.replay || out.playNext || out.screen || out.UsesLevelTools()) {
        return std::string("--scenario lays out its own level; leave out --level, --replay, --record, --screen, --play-next and the editor's options.");
    }
    return std::nullopt;
}

// One row of the option table. The flag is also the key under which the value is stored and the
// name Take compares with, so its spelling must match in all three places.
struct ValueOption {
    const char* flag;
    const char* value;
    const char* help;
};

// In the order --help lists them.
constexpr ValueOption kValueOptions[] = {
    {"--play-next", "N", "headless autoplay: play the next N levels with their recorded solutions, one JSON line per level; progress is saved as on quit"},
    {"--play-as", "NAME", "how autoplay plays the last of those levels: solver (its solution, the default), loser (draws nothing) or quitter (leaves it from the pause panel after 4 s)"},
    {"--level", "E:L", "play that level (episode and level from 0, like 0:3) in a window"},
    {"--replay", "FILE", "play a recorded input back (its level unless --level says so)"},
    {"--record", "FILE", "write the input of the level to FILE when it ends"},
    {"--screenshot", "FILE", "save the level (or the --screen) as a PNG once it has settled, then exit"},
    {"--screen", "NAME", "headless: walk to a screen as a player would and save --screenshot of it, then exit; NAME is one of: "},
    {"--language", "NAME", "the language a --screen walk picks on the language panel (like Hindi or Tamil; a first start only)"},
    {"--scenario", "NAME", "show one mechanic alone on the level screen, started at once (a window, or headless with --screenshot); NAME is list or one of: "},
    {"--frames", "N", "headless: the frames to run (the screenshot is of the last)"},
    {"--export-level", "E:L", "print the level's share code (one line) and exit"},
    {"--play-code", "CODE", "play the level of a share code (headless without a display, like --level)"},
    {"--edit", "E:L|new", "open the level editor on a level, or on the first level without a layout"},
    {"--catalogue", "FILE", "the catalogue the editor and --export-level use (default: the packed one)"},
    {"--data-dir", "DIR", "where the player's progress is kept (default: $XDG_DATA_HOME/huefall)"},
    {"--settings", "FILE", "deployment settings over the packed defaults (JSON)"},
    {"--server", "URL", "the operator's huefall-server for remote configuration, analytics and leaderboards (the setting server.url)"},
    {"--seed", "N", "seed of the game's random numbers (default: 1 headless, fresh in a window)"},
};

// Parse, Usage and Version each build their options from here, so they share one name, description
// and closing text.
ProgramOptions GameOptions() {
    return ProgramOptions("huefall",
                           "A colour-ball physics puzzle game. Without a level named it starts at its start scene, "
                           "in a window.",
                           "Without a display the game runs headless: the autoplay of --play-next (1 level unless told).\n"
                           "Exit status: 0 done, 1 a level was lost or a file could not be read or written, "
                           "2 wrong command line.");
}

// The options of build/huefall; values land in `values` by flag, flags straight in `out`.
void Define(ProgramOptions& options, CommandLine& out, std::map<std::string, std::string>& values) {
    // The app keeps references to the fields of `out` and to the strings in `values`, so both must
    // outlive it. A std::map suits this because adding a key does not move the strings already
    // bound.
    CLI::App& app = options.App();
    app.add_flag("--report", out.report, "print what start-up loads (catalogue, profile, update flags) and exit");
    app.add_flag("--accept-terms", out.acceptTerms, "autoplay: agree to the terms when they are asked");
    app.add_flag("--headless", out.headless, "run without a window, as fast as the machine allows");
    app.add_flag("--verbose", out.verbose, "tell on standard error what the game is doing, not only its problems (or HUEFALL_VERBOSE=1)");
    for (const ValueOption& option : kValueOptions) {
        std::string help = option.help;
        // The help texts of --screen and --scenario end in "one of: " and are completed here with
        // the names known at run time, which a constexpr table cannot hold.
        if (std::string_view(option.flag) == "--screen") {
            for (const std::string& name : ScreenTour::Names()) help += (name == ScreenTour::Names().front() ? "" : ", ") + name;
        }
        if (std::string_view(option.flag) == "--scenario") help += ScenarioRegistry::Game().Names();
        app.add_option(option.flag, values[option.flag], help)->type_name(option.value);
    }
}

}  // namespace

// The returned sentence means failure and nullopt means success, which includes help and version;
// those two return before any value is checked. The boolean flags are written to `out` by the
// parser itself, the valued options by Take afterwards.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    std::map<std::string, std::string> values;
    ProgramOptions options = GameOptions();
    Define(options, out, values);
    std::string problem;
    switch (options.Parse(args, problem)) {
        case ProgramOptions::Outcome::Mistake: return problem;
        case ProgramOptions::Outcome::Help: out.help = true; return std::nullopt;
        case ProgramOptions::Outcome::Version: out.version = true; return std::nullopt;
        case ProgramOptions::Outcome::Run: break;
    }
    // Values are checked in table order and not in the order typed, and the first mistake ends the
    // pass: with both --seed x and --level y wrong, the sentence is about --level, whose row comes
    // first.
    for (const ValueOption& option : kValueOptions) {
        // Define has made an empty string for every valued option, given or not. Without this skip
        // an absent --play-next would reach Take as "" and be refused as no whole number.
        if (options.App().count(option.flag) == 0) continue;
        if (auto mistake = Take(option.flag, values[option.flag], out)) return mistake;
    }
    if (auto mistake = ScreenMistake(out)) return mistake;
    if (auto mistake = ScenarioMistake(out)) return mistake;
    // The count is asked because out.playAs cannot tell: it holds "solver" both by default and
    // when the player typed it.
    if (options.App().count("--play-as") && !out.playNext) return std::string("--play-as tells how autoplay plays: add --play-next N.");
    // PlaysALevel also counts a --screenshot without --screen. A --screen beside --play-next has
    // already been refused by ScreenMistake.
    if (out.playNext && out.PlaysALevel()) return std::string("--play-next plays from the start scene; leave out --level, --replay, --record and --screenshot.");
    return std::nullopt;
}

// The options are bound to throwaway storage just so that the help can list them. That storage is
// declared before `options` and so outlives it.
std::string CommandLine::Usage() {
    CommandLine ignored;
    std::map<std::string, std::string> values;
    ProgramOptions options = GameOptions();
    Define(options, ignored, values);
    return options.Help();
}

std::string CommandLine::Version() { return GameOptions().Version(); }

}  // namespace huefall
