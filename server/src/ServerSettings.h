#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace huefall::server {

// Every number and choice the server runs with. Defaults here; a settings file (JSON) may
// change any of them, and a few have command-line options.
struct ServerSettings {
    std::string listen = "127.0.0.1";
    int port = 8080;
    int threads = 16;
    int databaseConnections = 8;  // PostgreSQL only
    std::filesystem::path dataDir = ".";
    std::string database;  // postgresql://...; empty: SQLite in dataDir
    std::filesystem::path catalogue;
    std::filesystem::path dashboardDir;   // the dashboard's pages; empty: not served
    std::filesystem::path solutionCurve;  // huefall-levelcheck --json lines; empty or missing: players only
    std::string tlsCertificate, tlsKey;  // both set: HTTPS served directly
    bool accessLog = false;
    std::filesystem::path webDir;  // the built page (build-web/), served at /play/; empty: none

    std::string operatorUser = "operator";
    std::string operatorPasswordHash;  // Argon2id, encoded; empty: the operator cannot sign in
    bool secureCookies = false;        // set behind an HTTPS proxy too

    std::size_t maxBodyBytes = 1024 * 1024;
    int maxJsonDepth = 8;
    std::size_t eventsPerBatch = 1000;
    double batchesPerSecond = 10, batchBurst = 30;           // per install
    double eventsPerSecond = 500, eventBurst = 5000;         // per install
    double scorePostsPerSecond = 2, scoreBurst = 10;         // per install
    double readsPerSecond = 10, readBurst = 50;              // per install: config, boards, ads
    double signInsPerSecond = 20, signInBurst = 200;         // per address
    double operatorLoginsPerSecond = 0.5, operatorLoginBurst = 5;  // per address

    // Reads `file` over the defaults; throws std::runtime_error naming what is wrong.
    void Load(const std::filesystem::path& file);
};

}  // namespace huefall::server
