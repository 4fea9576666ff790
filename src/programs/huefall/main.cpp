/*
 * Runs the desktop program from its arguments to its exit status. Settings are built up first,
 * then the level tools and scenarios branch off before a data directory is chosen. Other runs lock
 * that directory, open the preferences in it, set up the services and the server account, and
 * either print a report or go on to Run. The order matters: the account reads the settings, and
 * the services and the game rely on the store. Problems on the way go to the error stream and end
 * the program with a nonzero status.
 */
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/ProgramOptions.h"
#include "editor/LevelTools.h"
#include "engine/DataDir.h"
#include "engine/Debug.h"
#include "engine/DataDirLock.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SettingsFiles.h"
#include "engine/SqlitePrefs.h"
#include "engine/StopSignals.h"
#include "launch/CommandLine.h"
#include "launch/GameLauncher.h"
#include "launch/ScenarioRun.h"
#include "launch/StartupReport.h"
#include "launch/StoreProblem.h"
#include "platform/HouseCreatives.h"
#include "platform/ServerAccount.h"
#include "platform/SettingBounds.h"
#include "services/PlayGameScript.h"

namespace {

// A requested screen comes before a level: with both given, the tour runs and the level is not
// played.
int Run(const huefall::CommandLine& options, const huefall::GameLauncher::Store& store) {
    if (options.screen) return huefall::GameLauncher::Tour(options, std::cout, std::cerr, store);
    if (options.PlaysALevel()) return huefall::GameLauncher::Play(options, std::cout, std::cerr, store);
    return huefall::GameLauncher::Start(options, std::cout, std::cerr, store);
}

}  // namespace

int main(int argc, char** argv) {
    huefall::CommandLine options;
    if (auto error = huefall::CommandLine::Parse({argv + 1, argv + argc}, options)) {
        return huefall::ProgramOptions::WrongCommandLine("huefall", *error, std::cerr);
    }
    // Answered before settings or the store are read, so a broken settings file or a locked
    // directory cannot get in the way. Help wins when both are asked for.
    if (options.help || options.version) {
        std::cout << (options.help ? huefall::CommandLine::Usage() : huefall::CommandLine::Version());
        return 0;
    }
    engine::Debug::SetVerbose(options.verbose || engine::Debug::VerboseFromEnvironment());
    engine::Settings::LoadDefaults();
    huefall::SettingBounds::Declare();
    // Collects warnings from both the standard settings files and the one named on the command
    // line, so they are printed together once both have been read.
    std::vector<std::string> ignored;
    if (auto error = engine::SettingsFiles::Apply(ignored)) {
        std::cerr << *error << '\n';
        return 1;
    }
    if (!options.settingsFile.empty()) {
        if (auto error = engine::Settings::Overlay(options.settingsFile, ignored)) {
            std::cerr << *error << '\n';
            return 2;
        }
    }
    for (const std::string& warning : ignored) std::cerr << warning << '\n';
    // Set after the files, so the server given on the command line replaces one they name, and
    // before ApplyServerSetting, which must see the final value.
    if (!options.server.empty()) engine::Settings::Set(huefall::ServerAccount::kUrlSetting, options.server);
    huefall::ServerAccount::ApplyServerSetting();
    // Done before the branches below, so a seed holds for the level tools and scenarios as well as
    // for play.
    if (options.seed) engine::Random::InitState(*options.seed);
    // The editor, shared levels and scenarios never touch the player's progress.
    if (options.UsesLevelTools()) return huefall::LevelTools::Run(options, std::cout, std::cerr);
    if (options.scenario) return huefall::ScenarioRun::Run(options, std::cout, std::cerr);
    huefall::GameLauncher::Store store;
    try {
        store.dataDir = options.dataDir.empty() ? engine::DataDir::Default() : options.dataDir;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    // Taken before the preferences are opened, so a second copy of the game stops here without
    // touching the database. As a local of main it is released only after the final wait for the
    // server.
    const engine::DataDirLock guard(store.dataDir);  // held until the game ends
    if (guard.state() == engine::DataDirLock::State::HeldElsewhere) {
        std::cerr << "The game is already running with the data dir " << store.dataDir.string()
                  << "; quit that one first, or start this one with another --data-dir.\n";
        return 1;
    }
    try {
        auto opened = engine::SqlitePrefs::OpenRecovering(engine::DataDir::PrefsFile(store.dataDir));
        engine::Prefs::UseBackend(opened.prefs);
        if (opened.movedTo) {
            // The notice goes into the store for the game to use, and is also printed here
            // together with the reason the old file was moved.
            store.notices.push_back(huefall::StoreProblem::SetAside(*opened.movedTo, store.dataDir));
            std::cerr << opened.problem << ' ' << store.notices.back() << '\n';
        }
    } catch (const engine::PrefsError& e) {
        std::cerr << e.what() << " Choose another place with --data-dir.\n";
        return 1;
    }
    huefall::PlayGameScript::UseLocalServices(store.dataDir);
    // An empty address means no server: no account is installed, and the check for an active
    // account at the end has nothing from here to wait for.
    if (const std::string server = engine::Settings::GetString(huefall::ServerAccount::kUrlSetting, ""); !server.empty()) {
        huefall::ServerAccount::Use(std::make_shared<huefall::ServerAccount>(
            server, store.dataDir, engine::Settings::GetNumber(huefall::ServerAccount::kSecondsSetting, 5)));
        // A report only describes the installation, so it starts no fetching of boards or
        // advertisements.
        if (!options.report) {
            // An install that signed in on an earlier run has the server's boards before the panel opens.
            if (huefall::ServerAccount::Active()->SignedIn()) huefall::PlayGameScript::FetchServerBoards();
            // The operator's own advertisements, for the local networks' slots once they arrive.
            huefall::HouseCreatives::Use(std::make_shared<huefall::HouseCreatives>(huefall::ServerAccount::Shared()));
            huefall::HouseCreatives::Active()->Refresh();
        }
    }
    if (options.report) {
        std::cout << huefall::StartupReport::Describe(store.dataDir);
        // Asked after the report is printed, so a store failure met while describing also turns
        // the status into 1.
        if (auto failure = engine::Prefs::Failure()) {
            std::cerr << huefall::StoreProblem::Sentence(*failure, store.dataDir) << '\n';
            return 1;
        }
        return 0;
    }
    // Installed only now, so during the setup above a stop signal still has its usual effect.
    engine::StopSignals::Install();
    const int status = Run(options, store);
    // The line is printed only for a run that ended well; a failed run keeps its own messages. The
    // status stays 0 in spite of the signal.
    if (const int signal = engine::StopSignals::Received(); signal && status == 0) {
        std::cerr << "Stopped by " << engine::StopSignals::Name(signal) << "; the progress is saved.\n";
    }
    // The last won level's score may still be on its way to the server.
    if (auto* account = huefall::ServerAccount::Active()) account->WaitForWork(std::chrono::seconds(2));
    return status;
}
