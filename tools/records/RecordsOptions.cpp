/*
 * Turns the command line into a RecordsOptions that the commands can rely on. Parse registers the
 * options on a ProgramOptions parser, lets it fill local variables, splits the positional words
 * into a command and its arguments, and fills in what was left out from the environment and the
 * default data dir. Check then compares the command with the table of known ones. Usage and
 * Version build the same parser but read no arguments.
 */
#include "RecordsOptions.h"

#include <cstdlib>
#include <map>

#include "ToolError.h"
#include "cli/ProgramOptions.h"
#include "engine/DataDir.h"

namespace huefall::records {
namespace {

// Shown by the help as it stands. A change to Commands() or to the exit statuses in main has to be
// made here too, as nothing ties the texts together.
constexpr const char* kCommands =
    "Commands:\n"
    "  list          every stored key with its kind (text or int) and size\n"
    "  show KEY      decrypt the record stored under KEY and print its JSON, indented\n"
    "  decrypt       read one stored (Base64) value on standard input, print its plaintext\n"
    "  encrypt       read plaintext on standard input, print it as a stored (Base64) value\n"
    "  export DIR    write every record as DIR/<key>, plain JSON, and every other value with\n"
    "                its kind in DIR/plain-values.json: a backup that import takes back\n"
    "  import DIR    store every file DIR/<key> as the encrypted record <key> (the game's plain\n"
    "                keys as plain values) and the values of DIR/plain-values.json; every file\n"
    "                is checked first, and all of it is written in one go or nothing is\n"
    "  format KIND FILE\n"
    "                rewrite FILE, plain JSON of a record, in the form the game writes it\n"
    "                (indented, members in order, the views of the property bags filled\n"
    "                in); KIND is catalogue, presets, profile or updates; no data dir is used\n"
    "\n"
    "Exit status: 0 done, 1 a value or file could not be read or written, 2 wrong command line.";

// Each command and how many arguments it takes.
const std::map<std::string, std::size_t>& Commands() {
    // A new command needs an entry here and a branch in Dispatch in main.cpp, which sends a name
    // it does not test for to import.
    static const std::map<std::string, std::size_t> commands = {
        {"list", 0}, {"show", 1}, {"decrypt", 0}, {"encrypt", 0}, {"export", 1}, {"import", 1}, {"format", 2}};
    return commands;
}

void Check(const RecordsOptions& options) {
    if (options.help) return;
    if (options.command.empty()) throw UsageError("no command given");
    auto found = Commands().find(options.command);
    if (found == Commands().end()) throw UsageError("unknown command \"" + options.command + "\"");
    // The count must match exactly, which lets a command read its arguments without testing for
    // them. "show" alone gives "show takes 1 argument, not 0".
    if (options.arguments.size() != found->second) {
        throw UsageError(options.command + " takes " + std::to_string(found->second) + " argument" +
                         (found->second == 1 ? "" : "s") + ", not " + std::to_string(options.arguments.size()));
    }
}

// Shared by Parse, Usage and Version, so that all three show the same program name and
// description.
huefall::ProgramOptions MakeOptions() {
    return ProgramOptions("huefall-records",
                          "Reads and writes the encrypted records of a Huefall data dir, and formats record files.",
                          kCommands);
}

// The parser keeps references to out.dataDir, passPhrase and words and writes to them while
// parsing, so they must outlive its use. The pass phrase goes to a plain string first; Parse
// decides afterwards whether it was given.
void Define(huefall::ProgramOptions& options, RecordsOptions& out, std::string& passPhrase, std::vector<std::string>& words) {
    CLI::App& app = options.App();
    app.add_option("--data-dir", out.dataDir,
                   "the data dir (default $XDG_DATA_HOME/huefall, else ~/.local/share/huefall); the "
                   "preferences are DIR/prefs.sqlite3")
        ->type_name("DIR");
    app.add_option("--pass-phrase", passPhrase,
                   "the store's pass phrase (default: the environment variable HUEFALL_PASS_PHRASE, else "
                   "the setting store.passPhrase); prefer the variable, which other users cannot see in the "
                   "process list")
        ->type_name("P");
    // A positional option bound to a vector, so it collects the command and whatever follows it,
    // such as "export" and "backup".
    app.add_option("command", words, "the command and its arguments, below")->type_name("COMMAND [ARGUMENTS]");
}

}  // namespace

RecordsOptions RecordsOptions::Parse(int argc, char** argv) {
    RecordsOptions options;
    std::vector<std::string> words;
    std::string passPhrase;
    ProgramOptions parser = MakeOptions();
    Define(parser, options, passPhrase, words);
    std::string problem;
    // argv + 1 leaves out the program name.
    switch (parser.Parse({argv + 1, argv + argc}, problem)) {
        case ProgramOptions::Outcome::Mistake: throw UsageError(problem);
        // Help and version return before Check, so neither needs a command.
        case ProgramOptions::Outcome::Help: options.help = true; return options;
        case ProgramOptions::Outcome::Version: options.version = true; return options;
        case ProgramOptions::Outcome::Run: break;
    }
    if (!words.empty()) {
        options.command = words.front();
        options.arguments.assign(words.begin() + 1, words.end());
    }
    // Asks whether the option was given, not whether its text is empty: a pass phrase on the
    // command line goes before the environment in either case.
    if (parser.App().count("--pass-phrase") > 0) options.passPhrase = passPhrase;
    if (!options.passPhrase) {
        // A variable that is set but empty counts as not set. With neither source, passPhrase
        // stays without a value, which tells the user of these options that none was given.
        if (const char* env = std::getenv("HUEFALL_PASS_PHRASE"); env && *env) options.passPhrase = env;
    }
    if (options.dataDir.empty()) options.dataDir = engine::DataDir::Default();
    // Comes last because it needs the command and arguments already split out of the words.
    Check(options);
    return options;
}

std::filesystem::path RecordsOptions::PrefsFile() const { return engine::DataDir::PrefsFile(dataDir); }

std::string RecordsOptions::Usage() {
    // The help lists only options that have been defined, and defining them needs variables to
    // bind to. These three are never read.
    RecordsOptions ignored;
    std::vector<std::string> words;
    std::string passPhrase;
    ProgramOptions parser = MakeOptions();
    Define(parser, ignored, passPhrase, words);
    return parser.Help();
}

std::string RecordsOptions::Version() { return MakeOptions().Version(); }

}  // namespace huefall::records
