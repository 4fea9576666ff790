/*
 * Turns the command line into an action and, for a normal run, the complete settings. Parse lets
 * CLI11 fill a Given with just what was typed, returns early for help, version, mistakes and
 * password hashing, and otherwise layers defaults, settings file and options in that order. The
 * two Default functions look for installed files beside the running program before falling back to
 * other places.
 */
#include "ServerOptions.h"

#include <filesystem>
#include <optional>

#include "cli/ProgramOptions.h"
#include "engine/Resources.h"

namespace huefall::server {
namespace {
constexpr const char* kFooter =
    "Without --database the server keeps everything in DIR/huefall-server.sqlite3 (--data, default the\n"
    "current folder). The operator signs in with operatorUser and the password whose Argon2id hash is\n"
    "operatorPasswordHash in the settings file; make the hash with --hash-password, which reads the\n"
    "password from standard input. With --web the game's page is at /play/ and plays against this\n"
    "server. The HTTP API is described in docs/server.md.\n"
    "\n"
    "Exit status: 0 stopped, 1 the storage, the catalogue or the port failed, 2 wrong command line.";

// Goes up two levels from the executable: a program at /opt/huefall/bin/huefall-server looks in
// /opt/huefall/share/huefall-server. The link /proc/self/exe exists on Linux; where it cannot be
// read, or the file is absent, the assets folder is used. That last path is returned without
// checking that the file exists.
std::filesystem::path DefaultCatalogue() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto own = exe.parent_path().parent_path() / "share" / "huefall-server" / "DefaultGameState.json";
        if (std::filesystem::is_regular_file(own, error)) return own;
    }
    return engine::Resources::AssetsDir() / "DefaultGameState.json";
}

// The installed pages, else those of the source tree this server was built from.
std::filesystem::path DefaultDashboard() {
    // The overloads that take an error code report failure through it instead of throwing, so an
    // unreadable link simply leads to the next candidate.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto own = exe.parent_path().parent_path() / "share" / "huefall-server" / "dashboard";
        if (std::filesystem::is_directory(own, error)) return own;
    }
    // The build has to define this macro as a path string.
    const std::filesystem::path source = HUEFALL_DASHBOARD_SOURCE;
    // An empty path means that neither folder exists.
    return std::filesystem::is_directory(source, error) ? source : std::filesystem::path();
}

// Holds only what was typed: an empty string, an empty optional or false means the option was not
// given, so Parse can leave the earlier setting alone.
struct Given {
    std::string settingsFile, data, database, listen, catalogue, dashboard, solutions, web;
    // Optional instead of plain numbers because 0 is a meaningful port, asking for a free one, and
    // has to differ from an absent option.
    std::optional<int> port, threads;
    bool hashPassword = false, accessLog = false;
};

// CLI11 keeps references to these fields and writes to them during parsing, so `given` must
// outlive the parse.
void Define(CLI::App& app, Given& given) {
    app.add_option("--settings", given.settingsFile, "a JSON file of settings (limits, operator login, TLS); options below win")->type_name("FILE");
    app.add_option("--data", given.data, "the folder of the SQLite database (default: the current folder)")->type_name("DIR");
    app.add_option("--database", given.database, "keep everything in PostgreSQL instead, e.g. postgresql://huefall@/huefall?host=/run/postgresql")
        ->type_name("URL");
    app.add_option("--listen", given.listen, "the address to listen on (default 127.0.0.1)")->type_name("ADDR");
    app.add_option("--port", given.port, "the port to listen on (default 8080; 0 picks a free one and prints it)")->type_name("N");
    app.add_option("--threads", given.threads, "request threads (default 16)")->type_name("N");
    app.add_option("--catalogue", given.catalogue, "the game's level catalogue the scores and events are checked against")->type_name("FILE");
    app.add_option("--dashboard", given.dashboard, "the folder of the operator's dashboard pages (default: the installed ones)")->type_name("DIR");
    app.add_option("--solutions", given.solutions, "the recorded solutions' results (huefall-levelcheck --json) the difficulty curve shows")
        ->type_name("FILE");
    app.add_option("--web", given.web, "serve the game's browser build in DIR (scripts/web makes build-web/) at /play/")->type_name("DIR");
    app.add_flag("--access-log", given.accessLog, "log each request's address, method, path and status (never its headers or body)");
    app.add_flag("--hash-password", given.hashPassword, "read a password from standard input, print its Argon2id hash and exit");
}
}  // namespace

ServerOptions ServerOptions::Parse(int argc, char** argv) {
    ServerOptions out;
    huefall::ProgramOptions parser("huefall-server",
                                   "Serves the Huefall game's remote configuration, analytics ingest, leaderboards and house "
                                   "advertisements, and the operator's JSON API.",
                                   kFooter);
    Given given;
    Define(parser.App(), given);
    // Skips argv[0], the program's name. The three cases that return leave the settings as
    // constructed, so the caller has to look at the action before using them.
    switch (parser.Parse({argv + 1, argv + argc}, out.text)) {
        case huefall::ProgramOptions::Outcome::Mistake: out.action = Action::Mistake; return out;
        case huefall::ProgramOptions::Outcome::Help: out.action = Action::Help; out.text = parser.Help(); return out;
        case huefall::ProgramOptions::Outcome::Version: out.action = Action::Version; out.text = parser.Version(); return out;
        case huefall::ProgramOptions::Outcome::Run: break;
    }
    // Returns before the settings file is opened, so a hash can be made while that file is still
    // missing or incomplete.
    if (given.hashPassword) {
        out.action = Action::HashPassword;
        return out;
    }
    // From here on, later assignments win: defaults first, then whatever the settings file sets,
    // then the options. Moving Load below the options would let the file override the command
    // line.
    out.settings.catalogue = DefaultCatalogue();
    out.settings.dashboardDir = DefaultDashboard();
    if (!given.settingsFile.empty()) out.settings.Load(given.settingsFile);
    if (!given.data.empty()) out.settings.dataDir = given.data;
    if (!given.database.empty()) out.settings.database = given.database;
    if (!given.listen.empty()) out.settings.listen = given.listen;
    if (!given.catalogue.empty()) out.settings.catalogue = given.catalogue;
    if (!given.dashboard.empty()) out.settings.dashboardDir = given.dashboard;
    if (!given.solutions.empty()) out.settings.solutionCurve = given.solutions;
    if (!given.web.empty()) out.settings.webDir = given.web;
    // Tests whether the option was given, not its value, so --port 0 does replace the earlier
    // port.
    if (given.port) out.settings.port = *given.port;
    if (given.threads) out.settings.threads = *given.threads;
    // The flag can only switch the log on; leaving it out keeps what the settings file says.
    out.settings.accessLog = out.settings.accessLog || given.accessLog;
    return out;
}

}  // namespace huefall::server
