#include <cstdio>
#include <fstream>

#include "Database.h"
#include "ServerFixture.h"

namespace huefall::server::test {
namespace {

// The game itself, headless with --server, as a script fills a server with real traffic.
class SimulatedPlayerTest : public ServerFixture {
protected:
    std::string Play(int levels) {
        const std::string command = std::string(HUEFALL_GAME) + " --headless --accept-terms --play-next " + std::to_string(levels) +
                                    " --server http://127.0.0.1:" + std::to_string(port_) + " --data-dir " + (scratch_ / "game").string() +
                                    " 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
        EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << output;
        return output;
    }
    std::int64_t GameRows(const char* where) {
        auto store = Database::OpenSqlite((scratch_ / "game" / "analytics.sqlite3").string());
        return AsInt(store->ReadQuery(std::string("SELECT COUNT(*) FROM analytics_events ") + where).rows.at(0).at(0));
    }
};

TEST_F(SimulatedPlayerTest, APlayedRunSendsEveryEventAndItsScore) {
    Play(2);
    // What the game sent was taken: none refused by the catalogue, none doubled. The last few,
    // logged as the game quits, may wait for the next run.
    const std::int64_t logged = GameRows("");
    EXPECT_GT(GameRows("WHERE sent = 1"), logged / 2);
    EXPECT_EQ(CountRows("events"), GameRows("WHERE sent = 1"));
    EXPECT_EQ(CountRows("installs"), 1);
    const auto scores = server_->core().db->ReadQuery("SELECT board, score FROM scores");
    ASSERT_EQ(scores.rows.size(), 1u);
    EXPECT_EQ(AsText(scores.rows[0][0]), kLevels);
    EXPECT_EQ(AsInt(scores.rows[0][1]), 2);

    // A second run is the same install, signed in with its kept token.
    std::ifstream id(scratch_ / "game" / "install-id");
    std::string installId;
    std::getline(id, installId);
    Play(1);
    EXPECT_EQ(CountRows("installs"), 1);
    EXPECT_EQ(AsText(server_->core().db->ReadQuery("SELECT install_id FROM installs").rows.at(0).at(0)), installId);
    EXPECT_EQ(CountRows("events"), GameRows("WHERE sent = 1"));
    EXPECT_GE(CountRows("events"), logged) << "what the first run kept was not sent by the second";
}

TEST_F(SimulatedPlayerTest, WithTheServerAwayTheGamePlaysAndKeepsItsEvents) {
    const int port = port_;
    StopServer();
    port_ = port;  // nobody listens there now
    const std::string output = Play(1);
    EXPECT_NE(output.find("\"outcome\":\"won\""), std::string::npos) << output;
    const std::int64_t kept = GameRows("WHERE sent = 0");
    EXPECT_EQ(kept, GameRows("")) << "events were marked sent with nobody to take them";
    // The server back: the next runs send what the first one kept. A run sends for at most a second
    // after its level ends, so on a busy machine the rest goes with the run after it.
    settings_.port = port;
    StartServer();
    auto store = Database::OpenSqlite((scratch_ / "game" / "analytics.sqlite3").string());
    const auto oldest = AsInt(store->ReadQuery("SELECT MIN(id) FROM analytics_events WHERE service = 'app'").rows.at(0).at(0));
    auto oldestOnServer = [&] {
        return AsInt(server_->core().db->ReadQuery("SELECT MIN(client_id) FROM events WHERE service = 'app'").rows.at(0).at(0));
    };
    for (int run = 0; run < 3 && oldestOnServer() != oldest; ++run) Play(1);
    EXPECT_EQ(CountRows("events"), GameRows("WHERE sent = 1"));
    // The oldest event of the first run, kept while the server was away, is on the server now.
    EXPECT_EQ(oldestOnServer(), oldest) << "what the first run kept was not sent by the runs after it";
}

}  // namespace
}  // namespace huefall::server::test
