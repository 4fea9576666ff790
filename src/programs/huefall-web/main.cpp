#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include <emscripten.h>

#include "engine/DataDir.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SqlitePrefs.h"
#include "launch/CommandLine.h"
#include "launch/GameLauncher.h"
#include "launch/StoreProblem.h"
#include "platform/AnalyticsServices.h"
#include "platform/ServerAccount.h"
#include "programs/huefall-web/PageAddress.h"
#include "programs/huefall-web/PersistedPrefs.h"
#include "programs/huefall-web/WebGame.h"
#include "services/PlayGameScript.h"

// The game in the browser. web/pre.js has mounted the player's store (IndexedDB) on /data and
// read it back before this runs; the packed assets are under /assets. The page hands over its
// address's query and the game server's address (from server.json beside it; empty: none).
namespace {

constexpr const char* kDataDir = "/data";

// The page shows one sentence when the game cannot start (web/page.js).
void TellPage(const std::string& sentence) {
    std::cerr << sentence << '\n';
    EM_ASM({ if (Module.huefallProblem) Module.huefallProblem(UTF8ToString($0)); }, sentence.c_str());
}

std::shared_ptr<huefall::PersistedPrefs> OpenStore(huefall::GameLauncher::Store& store) {
    store.dataDir = kDataDir;
    auto opened = engine::SqlitePrefs::OpenRecovering(engine::DataDir::PrefsFile(store.dataDir));
    if (opened.movedTo) store.notices.push_back(huefall::StoreProblem::SetAside(*opened.movedTo, store.dataDir));
    auto persisted = std::make_shared<huefall::PersistedPrefs>(opened.prefs);
    engine::Prefs::UseBackend(persisted);
    huefall::AnalyticsServices::KeepStoreIn(store.dataDir);  // beside the preferences, in IndexedDB too
    return persisted;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("HUEFALL_ASSETS", "/assets", 0);
    huefall::CommandLine options;
    if (auto problem = huefall::PageAddress::Parse(argc > 1 ? argv[1] : "", options)) {
        TellPage(*problem);
        return 2;
    }
    engine::Settings::LoadDefaults();
    if (argc > 2 && argv[2][0] != '\0') engine::Settings::Set(huefall::ServerAccount::kUrlSetting, argv[2]);
    huefall::ServerAccount::ApplyServerSetting();
    huefall::GameLauncher::Store store;
    std::shared_ptr<huefall::PersistedPrefs> prefs;
    try {
        prefs = OpenStore(store);
    } catch (const engine::PrefsError& e) {
        TellPage(std::string(e.what()) + " Clear this site's data in the browser's settings to start afresh.");
        return 1;
    }
    huefall::PlayGameScript::UseLocalServices(store.dataDir);
    if (const std::string server = engine::Settings::GetString(huefall::ServerAccount::kUrlSetting, ""); !server.empty()) {
        huefall::ServerAccount::Use(std::make_shared<huefall::ServerAccount>(
            server, store.dataDir, engine::Settings::GetNumber(huefall::ServerAccount::kSecondsSetting, 5)));
    }
    if (options.replay) {  // a recorded solution, as fast as it goes: the outcome line is the page's answer
        engine::Random::InitState(options.seed.value_or(1u));
        const int status = huefall::GameLauncher::Play(options, std::cout, std::cerr, store);
        prefs->Persist();
        EM_ASM({ if (Module.huefallDone) Module.huefallDone($0); }, status);
        return status;
    }
    auto* game = new huefall::WebGame(prefs, options.seed.value_or(std::random_device{}()));  // lives as long as the page
    if (auto problem = game->Start()) {
        TellPage(*problem);
        return 1;
    }
    return 0;
}
