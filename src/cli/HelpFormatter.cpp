/*
 * Adapts CLI11's stock help text through its formatter hooks.
 */
#include "cli/HelpFormatter.h"

#include <sstream>

namespace huefall {

HelpFormatter::HelpFormatter() {
    column_width(kNameColumn);
    label("OPTIONS", "options");
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
    // The column takes 26 of the 100 characters, which leaves 74 for each description line.
    return Wrap(CLI::Formatter::make_option_desc(option), kLineWidth - kNameColumn);
}

std::string HelpFormatter::make_option_usage(const CLI::Option* option) const {
    if (option->get_positional()) return option->get_type_name();
    return CLI::Formatter::make_option_usage(option);
}

std::string HelpFormatter::make_positionals(const CLI::App*) const { return {}; }

std::string HelpFormatter::Wrap(const std::string& text, std::size_t width) {
    std::istringstream words(text);
    std::string out, line;
    for (std::string word; words >> word;) {
        // The 1 counts the joining space: at width 10, "abcde" and "fghi" share a line, 5 + 1 + 4.
        // A word longer than the width stays whole on its own line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

}  // namespace huefall
