#pragma once
#include <CLI/CLI.hpp>
#include <string>

namespace huefall {

// --help as the programs show it: descriptions wrapped to a terminal's width under their column,
// and the words after the options named by their type (COMMAND [ARGUMENTS]) on the usage line,
// described in the footer rather than in a list of their own.
class HelpFormatter : public CLI::Formatter {
public:
    static constexpr std::size_t kNameColumn = 26;
    static constexpr std::size_t kLineWidth = 100;

    HelpFormatter();
    std::string make_option_desc(const CLI::Option* option) const override;
    std::string make_option_usage(const CLI::Option* option) const override;
    std::string make_positionals(const CLI::App* app) const override;

    // Breaks `text` at spaces into lines of at most `width` characters, joined by '\n'.
    static std::string Wrap(const std::string& text, std::size_t width);
};

}  // namespace huefall
