/*
 * Starts the server as a separate process, lets an EventSink send it events logged on a second
 * thread, kills it partway and starts it again on the same port and store. The test then polls the
 * database directly, not through the server, until the count is complete or time runs out. Total
 * rows and distinct client ids must both equal the number logged, which rules out gaps and
 * duplicates alike.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Database.h"
#include "ServerFixture.h"
#include "ServerProcess.h"
#include "platform/EventSink.h"

namespace huefall::server::test {
namespace {

std::int64_t Count(Database& db, const char* sql) { return AsInt(db.ReadQuery(sql).rows.at(0).at(0)); }

std::unique_ptr<Database> OpenStore(const ServerSettings& settings) {
    if (!settings.database.empty()) return Database::OpenPostgres(settings.database, 1);
    return Database::OpenSqlite((settings.dataDir / "huefall-server.sqlite3").string());
}

// The game's own event sink sends while the server is killed mid-ingest and started again:
// every event the game logged is stored exactly once.
TEST(KillTest, AKilledServerLosesNoAcknowledgedBatchAndRetriesFillTheGap) {
    // The process id keeps runs at the same time out of each other's folders.
    const auto scratch = std::filesystem::temp_directory_path() / ("huefall-kill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const ServerSettings settings = Backend::FreshSettings(scratch);
    const int port = ServerProcess::FreePort();
    auto server = std::make_unique<ServerProcess>(settings, port);
    ASSERT_TRUE(server->WaitUntilServing());

    httplib::Client client("127.0.0.1", port);
    const auto signIn = client.Post("/v1/signin", R"({"installId":"install-kill-test","nickname":"K"})", "application/json");
    ASSERT_TRUE(signIn);
    const std::string token = nlohmann::json::parse(signIn->body)["token"];

    constexpr int kEvents = 3000;
    EventSink::Config config;
    config.service = "app";
    config.store = scratch / "analytics.sqlite3";
    config.collectorUrl = "http://127.0.0.1:" + std::to_string(port) + "/v1/events";
    config.requestSeconds = 2;
    config.batchSize = 40;
    // Short waits between retries let the sink find the restarted server soon.
    config.firstRetry = std::chrono::milliseconds(20);
    config.longestRetry = std::chrono::milliseconds(300);
    auto sink = std::make_unique<EventSink>(config);
    sink->SetBatchFields([token] { return EventSink::BatchFields{"Bearer " + token, nlohmann::json::object(), "", ""}; });

    std::atomic<int> logged{0};
    std::thread game([&] {
        for (int i = 0; i < kEvents; ++i) {
            sink->Log("Episode_1", {{"level_" + std::to_string(1 + i % 10), "levelStart", false}});
            logged = i + 1;
            // A 3 ms pause at every tenth event spreads the 3000 over at least 900 ms, so the kill
            // after 1000 falls while logging goes on.
            if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    while (logged < kEvents / 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server->Kill();
    const auto store = OpenStore(settings);
    // No server is writing now, so this count stays put until the restart.
    const std::int64_t atKill = Count(*store, "SELECT COUNT(*) FROM events");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    server = std::make_unique<ServerProcess>(settings, port);
    ASSERT_TRUE(server->WaitUntilServing());
    game.join();

    std::int64_t stored = 0;
    // Up to 300 polls of 100 ms give the retries about 30 seconds; the loop ends early once all
    // rows are in.
    for (int i = 0; i < 300 && stored < kEvents; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stored = Count(*store, "SELECT COUNT(*) FROM events");
    }
    // The sink's own store lies in the scratch folder, so the sink goes before the folder does.
    sink.reset();
    EXPECT_GT(atKill, 0) << "the server was killed before it stored anything";
    EXPECT_LT(atKill, kEvents) << "the server was killed after it stored everything";
    EXPECT_EQ(stored, kEvents);
    EXPECT_EQ(Count(*store, "SELECT COUNT(DISTINCT client_id) FROM events"), kEvents);
    server.reset();
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
}

}  // namespace
}  // namespace huefall::server::test
