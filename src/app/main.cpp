/*
 * Prepares the program step by step and hands over to the launcher, whose result becomes the exit
 * code. Bad options or settings end with 2, a preferences store that cannot be opened with 1, help
 * and the report with 0.
 */
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLauncher.h"
#include "app/StartupReport.h"
#include "engine/DataDir.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SqlitePrefs.h"
#include "services/PlayGameScript.h"

int main(int argc, char** argv) {
    huefall::CommandLine options;
    if (auto error = huefall::CommandLine::Parse({argv + 1, argv + argc}, options)) {
        std::cerr << *error << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << huefall::CommandLine::Usage();
        return 0;
    }
    engine::Settings::LoadDefaults();
    // The file is laid over the defaults, so these must be loaded first. Entries it could not use
    // only bring warnings.
    if (!options.settingsFile.empty()) {
        std::vector<std::string> ignored;
        if (auto error = engine::Settings::Overlay(options.settingsFile, ignored)) {
            std::cerr << *error << '\n';
            return 2;
        }
        for (const std::string& warning : ignored) std::cerr << warning << '\n';
    }
    if (options.seed) engine::Random::InitState(*options.seed);
    auto dataDir = options.dataDir.empty() ? engine::DataDir::Default() : options.dataDir;
    try {
        engine::Prefs::UseBackend(std::make_shared<engine::SqlitePrefs>(engine::DataDir::PrefsFile(dataDir)));
    } catch (const engine::PrefsError& e) {
        std::cerr << e.what() << " Choose another place with --data-dir.\n";
        return 1;
    }
    huefall::PlayGameScript::UseLocalServices(dataDir);
    // Comes after the preferences are opened, so an unusable data directory ends with 1 and no
    // report.
    if (options.report) {
        std::cout << huefall::StartupReport::Describe(dataDir);
        return 0;
    }
    if (options.PlaysALevel()) return huefall::GameLauncher::Play(options, std::cout, std::cerr);
    return huefall::GameLauncher::Start(options, std::cout, std::cerr);
}
