/*
 * Wraps a CLI11 parser so that a program can register its options, parse, and turn the result into
 * output and an exit status. The constructor sets up the shared flags, the program adds its own
 * through App() before calling Parse, and Finish takes the outcome and problem Parse gave. CLI11's
 * exceptions are caught in Parse and become outcomes.
 */
#include "cli/ProgramOptions.h"

#include <memory>
#include <ostream>
#include <utility>

#include "cli/HelpFormatter.h"
#include "data/store/StoreFormat.h"

namespace huefall {

// app_ reads the member program_, not the moved-from parameter, which works because program_ is
// declared before app_.
ProgramOptions::ProgramOptions(std::string program, const std::string& description, const std::string& footer)
    : program_(std::move(program)), app_(description, program_) {
    app_.set_help_flag("-h,--help", "print this help and exit");
    app_.add_flag("--version", version_, "print the version and the store format, and exit");
    app_.footer(footer);
    app_.allow_extras();  // unknown words are told in our own sentence, below
    // A repeated option keeps its last value, as the hand-written parsers did.
    app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.formatter(std::make_shared<HelpFormatter>());
}

ProgramOptions::Outcome ProgramOptions::Parse(const std::vector<std::string>& args, std::string& problem) {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    // The handlers go from narrow to broad: the help request and the argument mismatch both derive
    // from ParseError, which would swallow them if caught first.
    try {
        app_.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return Outcome::Help;
    } catch (const CLI::ArgumentMismatch& e) {
        problem = MissingValue(e.what());
        return Outcome::Mistake;
    } catch (const CLI::ParseError& e) {
        problem = e.what();
        return Outcome::Mistake;
    }
    // Comes before the check for leftover words, so --version together with an unknown option
    // still gives Version.
    if (version_) return Outcome::Version;
    if (auto extra = app_.remaining(); !extra.empty()) {
        problem = "Unknown option \"" + extra.front() + "\".";
        return Outcome::Mistake;
    }
    return Outcome::Run;
}

// CLI11 names the option at the start of its message; the longest name found there is the one.
std::string ProgramOptions::MissingValue(const std::string& message) const {
    std::string name;
    for (const CLI::Option* option : app_.get_options()) {
        for (const std::string& longName : option->get_lnames()) {
            std::string flag = "--" + longName;
            // With options --data and --data-dir, a message about the second contains both flags;
            // keeping the longer one picks --data-dir.
            if (message.find(flag) != std::string::npos && flag.size() > name.size()) name = flag;
        }
    }
    // With no long name in the message, CLI11's own wording is passed on.
    if (name.empty()) return message;
    return "The option " + name + " needs a value.";
}

std::string ProgramOptions::Version() const {
#ifndef HUEFALL_VERSION
#error "HUEFALL_VERSION comes from the project's version in CMakeLists.txt"
#endif
    return program_ + " " + HUEFALL_VERSION + "\nstore format " + std::to_string(kStoreFormat) + "\n";
}

int ProgramOptions::Finish(Outcome outcome, const std::string& problem, std::ostream& out, std::ostream& err) const {
    switch (outcome) {
        case Outcome::Help: out << Help(); return 0;
        case Outcome::Version: out << Version(); return 0;
        case Outcome::Mistake: return WrongCommandLine(program_, problem, err);
        // Run prints nothing and yields 0.
        case Outcome::Run: break;
    }
    return 0;
}

int ProgramOptions::WrongCommandLine(const std::string& program, const std::string& problem, std::ostream& err) {
    err << program << ": " << problem << "\nTry " << program << " --help.\n";
    return kWrongCommandLine;
}

}  // namespace huefall
