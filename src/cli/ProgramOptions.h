#pragma once
#include <CLI/CLI.hpp>
#include <iosfwd>
#include <string>
#include <vector>

namespace huefall {

// The one command-line shape of the game and its tools: `--opt value` and `--opt=value`, --help and
// --version alike everywhere, and a mistake told in one sentence.
class ProgramOptions {
public:
    enum class Outcome { Run, Help, Version, Mistake };

    ProgramOptions(std::string program, const std::string& description, const std::string& footer);
    ProgramOptions(const ProgramOptions&) = delete;  // the parser holds references into it
    ProgramOptions& operator=(const ProgramOptions&) = delete;

    CLI::App& App() { return app_; }
    // Parses the arguments after the program's name; on Mistake, `problem` is the sentence to show.
    Outcome Parse(const std::vector<std::string>& args, std::string& problem);
    std::string Help() const { return app_.help(); }
    std::string Version() const;
    // Prints what a Help, Version or Mistake outcome shows and returns the program's exit status.
    int Finish(Outcome outcome, const std::string& problem, std::ostream& out, std::ostream& err) const;

    // The one way every program tells a wrong command line: its name, the sentence, a pointer to --help.
    static int WrongCommandLine(const std::string& program, const std::string& problem, std::ostream& err);

    static constexpr int kFailure = 1;
    static constexpr int kWrongCommandLine = 2;

private:
    std::string MissingValue(const std::string& message) const;

    std::string program_;
    CLI::App app_;
    bool version_ = false;
};

}  // namespace huefall
