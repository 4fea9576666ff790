/*
 * Turns the argument list into a CommandLine, or into one sentence that tells the user what is
 * wrong. Parse walks the arguments once: plain switches set a flag directly, while options that
 * HasValue knows pass their next argument to Take, which converts and stores it. The first mistake
 * ends the walk, and an empty result means success. An option with a value has to appear in both
 * HasValue and Take, and the text in Usage is kept by hand beside them.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace huefall {
namespace {

std::optional<std::string> NeedsValue(const std::string& flag) { return "The option " + flag + " needs a value."; }

// Accepts the text only if the number uses all of it and fits the type. "12x" stops before the end
// and is refused, and 4294967296 overflows a 32-bit seed and is refused as well. from_chars skips
// no leading spaces and takes no plus sign, so " 5" and "+5" fail too.
template <class T>
bool WholeNumber(const std::string& text, T& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Options with a value; returns a sentence for a value that is not right.
std::optional<std::string> Take(const std::string& flag, const std::string& v, CommandLine& out) {
    if (flag == "--data-dir") {
        out.dataDir = v;
    } else if (flag == "--settings") {
        out.settingsFile = v;
    } else if (flag == "--seed") {
        // Parsed into a local first, so a bad seed leaves the one in out untouched.
        std::uint32_t seed = 0;
        if (!WholeNumber(v, seed)) return "The seed must be a whole number from 0 to 4294967295, not \"" + v + "\".";
        out.seed = seed;
    } else if (flag == "--level") {
        // Stored before it is tested, so a level that does not parse also clears one given
        // earlier.
        out.level = LevelId::Parse(v);
        if (!out.level) return "The level is written E:L with the episode and level counted from 0, like 0:3, not \"" + v + "\".";
    } else if (flag == "--frames") {
        long long frames = 0;
        // A parsed 0 or negative number is refused here, since WholeNumber checks only the form
        // and the type's range.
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
    } else if (flag == "--play-next") {
        int count = 0;
        if (!WholeNumber(v, count) || count < 1) return "The number of levels to play must be a whole number from 1 on, not \"" + v + "\".";
        out.playNext = count;
    }
    // Reached after every value that was stored, but also for a flag that no branch matches. A
    // name added to HasValue and forgotten here would be swallowed with its value and no message.
    return std::nullopt;
}

// Decides whether Parse consumes the next argument. A name missing from this list is reported as
// unknown, even if Take has a branch for it.
bool HasValue(const std::string& flag) {
    for (const char* f : {"--data-dir", "--settings", "--seed", "--level", "--frames", "--screenshot", "--record", "--replay", "--play-next",
                          "--export-level", "--play-code", "--edit", "--catalogue"}) {
        if (flag == f) return true;
    }
    return false;
}

}  // namespace

// Expects the arguments without the program name, which would be refused as an unknown option.
// When an option is repeated, the later value replaces the earlier one.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // The walk goes on after a help request, so a mistake further along is still returned.
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--report") {
            out.report = true;
        } else if (a == "--accept-terms") {
            out.acceptTerms = true;
        } else if (HasValue(a)) {
            if (i + 1 >= args.size()) return NeedsValue(a);
            // The next argument is the value whatever it looks like, and the increment keeps the
            // loop from reading it again as an option. With "--record --headless" the file is
            // named "--headless" and the headless flag stays off.
            if (auto problem = Take(a, args[++i], out)) return problem;
        } else {
            return "Unknown option \"" + a + "\". Run huefall --help for the options.";
        }
    }
    // Tested after the loop because the options may come in any order, and a conflict shows only
    // once all of them are read.
    if (out.playNext && out.PlaysALevel()) return std::string("--play-next plays from the start scene; leave out --level, --replay, --record and --screenshot.");
    return std::nullopt;
}

std::string CommandLine::Usage() {
    return "Usage: huefall [options]\n"
           "  (no level)         start the game at its start scene, in a window\n"
           "  --report           print what start-up loads (catalogue, profile, update flags) and exit\n"
           "  --play-next N      headless autoplay: play the next N levels with their recorded solutions,\n"
           "                     one JSON line per level; progress is saved as on quit\n"
           "  --accept-terms     autoplay: agree to the terms when they are asked\n"
           "  --level E:L        play that level (episode and level from 0, like 0:3) in a window\n"
           "  --headless         run without a window, as fast as the machine allows\n"
           "  --replay FILE      play a recorded input back (its level unless --level says so)\n"
           "  --record FILE      write the input of the level to FILE when it ends\n"
           "  --screenshot FILE  save the level as a PNG once it has settled, then exit\n"
           "  --frames N         headless: the frames to run (the screenshot is of the last)\n"
           "  --export-level E:L print the level's share code (one line) and exit\n"
           "  --play-code CODE   play the level of a share code (headless without a display, like --level)\n"
           "  --edit E:L|new     open the level editor on a level, or on the first level without a layout\n"
           "  --catalogue FILE   the catalogue the editor and --export-level use (default: the packed one)\n"
           "  --data-dir DIR     where the player's progress is kept (default: $XDG_DATA_HOME/huefall)\n"
           "  --settings FILE    deployment settings over the packed defaults (JSON)\n"
           "  --seed N           seed of the game's random numbers (default: 1 headless, fresh in a window)\n"
           "  --help             this text\n"
           "Without a display the game runs headless: the autoplay of --play-next (1 level unless told).\n";
}

}  // namespace huefall
