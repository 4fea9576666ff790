#include "RecordsOptions.h"

#include <cstdlib>
#include <map>

#include "ToolError.h"
#include "engine/DataDir.h"

namespace huefall::records {
namespace {

// Each command and how many arguments it takes.
const std::map<std::string, std::size_t>& Commands() {
    static const std::map<std::string, std::size_t> commands = {
        {"list", 0}, {"show", 1}, {"decrypt", 0}, {"encrypt", 0}, {"export", 1}, {"import", 1}, {"format", 2}};
    return commands;
}

std::string ValueOf(int argc, char** argv, int& i, const std::string& option) {
    if (i + 1 >= argc) throw UsageError(option + " needs a value");
    return argv[++i];
}

void Check(const RecordsOptions& options) {
    if (options.help) return;
    if (options.command.empty()) throw UsageError("no command given");
    auto found = Commands().find(options.command);
    if (found == Commands().end()) throw UsageError("unknown command \"" + options.command + "\"");
    if (options.arguments.size() != found->second) {
        throw UsageError(options.command + " takes " + std::to_string(found->second) + " argument" +
                         (found->second == 1 ? "" : "s") + ", not " + std::to_string(options.arguments.size()));
    }
}

}  // namespace

RecordsOptions RecordsOptions::Parse(int argc, char** argv) {
    RecordsOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--data-dir") {
            options.dataDir = ValueOf(argc, argv, i, arg);
        } else if (arg.rfind("--data-dir=", 0) == 0) {
            options.dataDir = arg.substr(11);
        } else if (arg == "--pass-phrase") {
            options.passPhrase = ValueOf(argc, argv, i, arg);
        } else if (arg.rfind("--pass-phrase=", 0) == 0) {
            options.passPhrase = arg.substr(14);
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.arguments.push_back(arg);
        }
    }
    if (!options.passPhrase) {
        if (const char* env = std::getenv("HUEFALL_PASS_PHRASE"); env && *env) options.passPhrase = env;
    }
    if (options.dataDir.empty()) options.dataDir = engine::DataDir::Default();
    Check(options);
    return options;
}

std::filesystem::path RecordsOptions::PrefsFile() const { return engine::DataDir::PrefsFile(dataDir); }

const char* RecordsOptions::Usage() {
    return "Usage: huefall-records [options] COMMAND [ARGUMENTS]\n"
           "Reads and writes the encrypted records of a Huefall data dir, and formats record files.\n"
           "\n"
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
           "Options:\n"
           "  --data-dir DIR      the data dir (default $XDG_DATA_HOME/huefall, else\n"
           "                      ~/.local/share/huefall); the preferences are DIR/prefs.sqlite3\n"
           "  --pass-phrase P     the store's pass phrase (default: the environment variable\n"
           "                      HUEFALL_PASS_PHRASE, else the setting store.passPhrase); prefer\n"
           "                      the variable, which other users cannot see in the process list\n"
           "  --help              this text\n"
           "\n"
           "Exit status: 0 done, 1 a value or file could not be read or written, 2 wrong command line.\n";
}

}  // namespace huefall::records
