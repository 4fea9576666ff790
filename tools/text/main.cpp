// huefall-text: the translators' tool for the localisation table.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ProgramOptions.h"
#include "data/Json.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "text/CSVFileLoader.h"
#include "text/LocalisationCheck.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

using namespace huefall;

namespace {

constexpr const char* kProgram = "huefall-text";
constexpr int kProblems = ProgramOptions::kFailure;

constexpr const char* kCommands =
    "Commands:\n"
    "  check [CSV]                    list keys missing or empty in any language column (exit 1 if any)\n"
    "  dump --lang CODE [--csv FILE]  print one column's table as a JSON object\n"
    "  lookup --lang CODE KEY         print the text the game shows for KEY (Hindi in legacy encoding)\n"
    "  krutidev                       convert each line of standard input from Unicode Hindi to KrutiDev\n"
    "Without a CSV file the packed assets/localisation.csv is used.\n"
    "\n"
    "Exit status: 0 done, 1 a problem in the table or a file that cannot be read, 2 wrong command line.";

// Prints the problem to standard error and returns the exit status, so a command can refuse its
// arguments with a single return.
int Usage(const std::string& problem) { return ProgramOptions::WrongCommandLine(kProgram, problem, std::cerr); }

std::string LanguageCodes() {
    std::string codes;
    // The list is empty only before the first code, so the separator falls between codes: "a",
    // then "a, b". Making the code a std::string turns the + into joining text.
    for (auto code : LocalisationSystem::ColumnCodes()) codes += (codes.empty() ? "" : ", ") + std::string(code);
    return codes;
}

// The table text: the named file, else the packed resource.
std::optional<std::string> ReadTable(const std::optional<std::string>& file, std::string& source) {
    // In both branches `source` is set before the reading starts, so the caller can name the table
    // in its message even when nothing comes back.
    if (!file) {
        source = (engine::Resources::AssetsDir() / "localisation.csv").string();
        CSVFileLoader loader;
        if (!loader.LoadCSV()) return std::nullopt;
        return loader.csvFile;
    }
    source = *file;
    // Binary mode keeps the file's bytes as they are, line endings included.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing and sets the stream's fail bit, but str() still gives "". The
    // caller thus gets an empty table, not the nullopt of a file that did not open.
    text << in.rdbuf();
    return text.str();
}

std::optional<LocalisationSystem::Language> LanguageOf(const std::string& code) {
    // Tries the enum's values 0 to 10 and returns the first whose column code equals `code`
    // exactly. A language numbered above 10 is not found until this bound is raised.
    for (int value = 0; value <= 10; ++value) {
        auto language = static_cast<LocalisationSystem::Language>(value);
        if (LocalisationSystem::ColumnCode(language) == code) return language;
    }
    return std::nullopt;
}

// An unset lang or csv means the option was not given, which the commands tell apart from one
// given with an empty value.
struct Options {
    std::optional<std::string> lang, csv;
    std::vector<std::string> rest;  // the command's own arguments
};

int Check(const Options& options) {
    const auto& args = options.rest;
    // The table may be named as an argument or with --csv, but not both ways at once.
    if (args.size() > 1 || options.lang || (options.csv && !args.empty())) return Usage("check takes at most one CSV file.");
    std::string source;
    // `check a.csv` and `check --csv a.csv` read the same file; with neither, the empty optional
    // makes ReadTable take the packed table.
    auto text = ReadTable(args.empty() ? options.csv : std::optional(args.front()), source);
    if (!text) {
        std::cerr << "Cannot read " << source << ": check the path and the file's permissions.\n";
        return kProblems;
    }
    LocalisationReport report = LocalisationCheck::Run(*text);
    std::cout << LocalisationCheck::Format(report, source);
    return report.Passed() ? 0 : kProblems;
}

int Dump(const Options& options) {
    if (!options.lang || !options.rest.empty()) return Usage("dump needs --lang CODE and nothing else but --csv FILE.");
    std::string source;
    auto text = ReadTable(options.csv, source);
    if (!text) {
        std::cerr << "Cannot read " << source << ": check the path and the file's permissions.\n";
        return kProblems;
    }
    CSVFileLoader loader;
    // Filling csvFile by hand lets a named file and the packed table go through the same column
    // lookup.
    loader.csvFile = *text;
    // Checked before the values are fetched, so an unknown column ends with a message and status 1
    // instead of a printed table.
    if (loader.ColumnIndex(*options.lang) < 0) {
        std::cerr << "No header field of " << source << " contains \"" << *options.lang << "\".\n";
        return kProblems;
    }
    Json table = Json::object();
    for (const auto& [key, value] : loader.GetDictionaryValues(*options.lang)) table[key] = value;
    // Indents by 2 and leaves non-ASCII text unescaped. With `replace`, bytes that are not valid
    // UTF-8 come out as U+FFFD; the default handler would throw.
    std::cout << table.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return 0;
}

int Lookup(const Options& options) {
    // --csv is refused because the text comes from LocalisationSystem, which is not handed a file
    // here.
    if (!options.lang || options.rest.size() != 1 || options.csv) return Usage("lookup needs --lang CODE and one KEY.");
    auto language = LanguageOf(*options.lang);
    if (!language) return Usage("Unknown language code \"" + *options.lang + "\"; the codes are " + LanguageCodes() + ".");
    // GetLocalisedValue takes only the key, so the shared language has to be set before the call.
    LocalisationSystem::language = *language;
    auto text = LocalisationSystem::GetLocalisedValue(options.rest.front());
    if (!text) {
        std::cerr << "The key \"" << options.rest.front() << "\" has no text in the \"" << *options.lang
                  << "\" column.\n";
        return kProblems;
    }
    std::cout << *text << "\n";
    return 0;
}

int KrutiDev() {
    // getline drops the newline and the loop writes one back, so empty lines are kept and a last
    // line without a newline gains one.
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << ModifyHindiText::UnicodeToKrutiDev(line) << "\n";
    }
    return 0;
}

// Fills `options` from the command line, or returns the exit status of --help, --version or a mistake.
std::optional<int> ParseOptions(int argc, char** argv, std::string& command, Options& options) {
    ProgramOptions parser(kProgram, "The translators' tool for the localisation table.", kCommands);
    std::string lang, csv;
    std::vector<std::string> words;
    parser.App().add_option("--lang", lang, "the language column, one of " + LanguageCodes())->type_name("CODE");
    parser.App().add_option("--csv", csv, "the table to read instead of the packed one")->type_name("FILE");
    // Takes the words that belong to no option: `lookup --lang CODE KEY` gives "lookup" and "KEY".
    parser.App().add_option("command", words, "the command and its arguments, below")->type_name("COMMAND [ARGUMENTS]");
    std::string problem;
    auto outcome = parser.Parse({argv + 1, argv + argc}, problem);
    if (outcome != ProgramOptions::Outcome::Run) return parser.Finish(outcome, problem, std::cout, std::cerr);
    if (words.empty()) return Usage("no command given");
    // The count, not the text, decides whether the option was given, so `--lang ""` still sets
    // options.lang.
    if (parser.App().count("--lang") > 0) options.lang = lang;
    if (parser.App().count("--csv") > 0) options.csv = csv;
    command = words.front();
    options.rest.assign(words.begin() + 1, words.end());
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command;
    Options options;
    // Tests whether a status is present, not its value: a status of 0 ends the program too.
    if (auto status = ParseOptions(argc, argv, command, options)) return *status;
    // Set before a command runs, so lines sent to this sink go to standard error and do not mix
    // with output such as dump's JSON.
    engine::Debug::SetSink([](bool, const std::string& line) { std::cerr << line << "\n"; });
    if (command == "check") return Check(options);
    if (command == "krutidev") {
        bool bare = options.rest.empty() && !options.lang && !options.csv;
        return bare ? KrutiDev() : Usage("krutidev reads standard input only.");
    }
    if (command == "dump") return Dump(options);
    if (command == "lookup") return Lookup(options);
    return Usage("unknown command \"" + command + "\"");
}
