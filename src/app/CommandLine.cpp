#include "app/CommandLine.h"

#include <charconv>

namespace huefall {
namespace {
std::optional<std::string> NeedsValue(const std::string& flag) { return "The option " + flag + " needs a value."; }
}  // namespace

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--data-dir") {
            const std::string* v = value();
            if (!v) return NeedsValue(a);
            out.dataDir = *v;
        } else if (a == "--settings") {
            const std::string* v = value();
            if (!v) return NeedsValue(a);
            out.settingsFile = *v;
        } else if (a == "--seed") {
            const std::string* v = value();
            if (!v) return NeedsValue(a);
            std::uint32_t seed = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
            if (ec != std::errc() || end != v->data() + v->size()) {
                return "The seed must be a whole number from 0 to 4294967295, not \"" + *v + "\".";
            }
            out.seed = seed;
        } else {
            return "Unknown option \"" + a + "\". Run huefall --help for the options.";
        }
    }
    return std::nullopt;
}

std::string CommandLine::Usage() {
    return "Usage: huefall [options]\n"
           "  --headless         run without a window\n"
           "  --data-dir DIR     where the player's progress is kept (default: $XDG_DATA_HOME/huefall)\n"
           "  --settings FILE    deployment settings over the packed defaults (JSON)\n"
           "  --seed N           seed of the game's random numbers\n"
           "  --help             this text\n";
}

}  // namespace huefall
