// huefall-text: the translators' tool for the localisation table.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/Json.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "text/CSVFileLoader.h"
#include "text/LocalisationCheck.h"
#include "text/LocalisationSystem.h"
#include "text/ModifyHindiText.h"

using namespace huefall;

namespace {

constexpr int kProblems = 1;
constexpr int kUsage = 2;

const char* kUsageText =
    "Usage: huefall-text COMMAND\n"
    "  check [CSV]                    list keys missing or empty in any language column (exit 1 if any)\n"
    "  dump --lang CODE [--csv FILE]  print one column's table as a JSON object\n"
    "  lookup --lang CODE KEY         print the text the game shows for KEY (Hindi in legacy encoding)\n"
    "  krutidev                       convert each line of standard input from Unicode Hindi to KrutiDev\n"
    "Without a CSV file the packed assets/localisation.csv is used. CODE is one of:";

int Usage(const std::string& problem = "") {
    if (!problem.empty()) std::cerr << problem << "\n";
    std::cerr << kUsageText;
    for (auto code : LocalisationSystem::ColumnCodes()) std::cerr << ' ' << code;
    std::cerr << "\n";
    return kUsage;
}

// The table text: the named file, else the packed resource.
std::optional<std::string> ReadTable(const std::optional<std::string>& file, std::string& source) {
    if (!file) {
        source = (engine::Resources::AssetsDir() / "localisation.csv").string();
        CSVFileLoader loader;
        if (!loader.LoadCSV()) return std::nullopt;
        return loader.csvFile;
    }
    source = *file;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<LocalisationSystem::Language> LanguageOf(const std::string& code) {
    for (int value = 0; value <= 10; ++value) {
        auto language = static_cast<LocalisationSystem::Language>(value);
        if (LocalisationSystem::ColumnCode(language) == code) return language;
    }
    return std::nullopt;
}

struct Options {
    std::optional<std::string> lang, csv;
    std::vector<std::string> rest;
};

std::optional<Options> Parse(const std::vector<std::string>& args, std::string& problem) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--lang" || args[i] == "--csv") {
            if (i + 1 >= args.size()) {
                problem = args[i] + " needs a value.";
                return std::nullopt;
            }
            auto& target = args[i] == "--lang" ? options.lang : options.csv;
            target = args[++i];
        } else {
            options.rest.push_back(args[i]);
        }
    }
    return options;
}

int Check(const std::vector<std::string>& args) {
    if (args.size() > 1) return Usage("check takes at most one CSV file.");
    std::string source;
    auto text = ReadTable(args.empty() ? std::nullopt : std::optional(args.front()), source);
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
    loader.csvFile = *text;
    if (loader.ColumnIndex(*options.lang) < 0) {
        std::cerr << "No header field of " << source << " contains \"" << *options.lang << "\".\n";
        return kProblems;
    }
    Json table = Json::object();
    for (const auto& [key, value] : loader.GetDictionaryValues(*options.lang)) table[key] = value;
    std::cout << table.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return 0;
}

int Lookup(const Options& options) {
    if (!options.lang || options.rest.size() != 1 || options.csv) return Usage("lookup needs --lang CODE and one KEY.");
    auto language = LanguageOf(*options.lang);
    if (!language) return Usage("Unknown language code \"" + *options.lang + "\".");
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
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << ModifyHindiText::UnicodeToKrutiDev(line) << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args.front() == "--help" || args.front() == "-h") return Usage();
    const std::string command = args.front();
    args.erase(args.begin());
    engine::Debug::SetSink([](bool, const std::string& line) { std::cerr << line << "\n"; });
    if (command == "check") return Check(args);
    if (command == "krutidev") return args.empty() ? KrutiDev() : Usage("krutidev reads standard input only.");
    std::string problem;
    auto options = Parse(args, problem);
    if (!options) return Usage(problem);
    if (command == "dump") return Dump(*options);
    if (command == "lookup") return Lookup(*options);
    return Usage("Unknown command \"" + command + "\".");
}
