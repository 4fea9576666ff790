#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "HuefallServer.h"
#include "ServerCore.h"

namespace huefall::server::test {

// The backend of this run: SQLite in a temporary folder, or, with HUEFALL_TEST_POSTGRES_FILE
// naming the address file of a throwaway PostgreSQL, a fresh database on it for every test.
struct Backend {
    static bool Postgres();
    // Settings for a new, empty store.
    static ServerSettings FreshSettings(const std::filesystem::path& scratch);
};

struct Answer {
    int status = 0;
    nlohmann::json body;
    std::string header(const std::string& name) const { return headers.count(name) ? headers.find(name)->second : ""; }
    httplib::Headers headers;
};

// A real server on 127.0.0.1 (a free port), on a thread of the test, and a client of it.
class ServerFixture : public ::testing::Test {
protected:
    static constexpr const char* kOperatorPassword = "a long operator pass phrase";
    static constexpr const char* kLevels = "HFlb_total_level01";
    static constexpr const char* kRedBalls = "HFlb_red_ball_0001";

    void SetUp() override;
    void TearDown() override;
    // Changes to the settings take effect on the next StartServer().
    void StartServer();
    void StopServer();

    Answer Send(const std::string& method, const std::string& path, const std::string& body, const httplib::Headers& headers = {});
    Answer Post(const std::string& path, const nlohmann::json& body, const std::string& token = "");
    Answer Get(const std::string& path, const std::string& token = "");
    // A new install, signed in; its token.
    std::string SignIn(const std::string& installId, const std::string& nickname = "Player");
    // The operator's cookie and CSRF token, signed in.
    void OperatorSignIn();
    Answer Operator(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr);
    std::int64_t CountRows(const std::string& table);

    static nlohmann::json Event(std::int64_t id, const std::string& name, nlohmann::json parameters = nlohmann::json::object());
    static nlohmann::json Batch(const std::string& id, std::vector<nlohmann::json> events, const std::string& service = "app");

    std::filesystem::path scratch_;
    ServerSettings settings_;
    std::unique_ptr<HuefallServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::string cookie_, csrf_;
};

}  // namespace huefall::server::test
