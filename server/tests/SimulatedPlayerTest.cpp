#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    // What the game's own prefs hold: the sum of the plain int values whose key starts so.
    std::int64_t GamePrefsSum(const std::string& prefix) {
        auto prefs = Database::OpenSqlite((scratch_ / "game" / "prefs.sqlite3").string());
        const auto rows = prefs->ReadQuery("SELECT value FROM prefs WHERE substr(key, 1, length(?1)) = ?1", {prefix});
        std::int64_t sum = 0;
        for (const auto& row : rows.rows) sum += AsInt(row.at(0));
        return sum;
    }
    std::int64_t ServerScore(const char* board) {
        const auto rows = server_->core().db->ReadQuery("SELECT score FROM scores WHERE board = ?1", {std::string(board)});
        return rows.rows.empty() ? -1 : AsInt(rows.rows.at(0).at(0));
    }
    std::string ServerNickname() {
        return AsText(server_->core().db->ReadQuery("SELECT nickname FROM installs").rows.at(0).at(0));
    }
    // Renames the player as the profile panel would, through the records tool on the data dir.
    void RenameInProfile(const std::string& nickname) {
        const auto records = scratch_ / "records";
        const std::string tool = std::string(HUEFALL_RECORDS) + " --data-dir " + (scratch_ / "game").string();
        ASSERT_EQ(std::system((tool + " export " + records.string() + " >/dev/null").c_str()), 0);
        const auto file = records / "UserDataModelState.json";
        std::ifstream in(file);
        nlohmann::json profile = nlohmann::json::parse(in);
        in.close();
        profile["UserNickName"] = nickname;
        std::ofstream(file) << profile.dump();
        ASSERT_EQ(std::system((tool + " import " + records.string() + " >/dev/null").c_str()), 0);
        std::filesystem::remove_all(records);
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
    EXPECT_EQ(CountRows("scores"), 2);
    EXPECT_EQ(ServerScore(kLevels), 2);
    // The red balls the game counted in its won levels, posted after the levels won.
    EXPECT_EQ(ServerScore(kRedBalls), GamePrefsSum("BestRedBalls_"));
    EXPECT_GT(ServerScore(kRedBalls), 0) << "the first levels have red buckets";
    EXPECT_EQ(ServerNickname(), "Player");

    // A second run is the same install, signed in with its kept token.
    std::ifstream id(scratch_ / "game" / "install-id");
    std::string installId;
    std::getline(id, installId);
    Play(1);
    EXPECT_EQ(CountRows("installs"), 1);
    EXPECT_EQ(AsText(server_->core().db->ReadQuery("SELECT install_id FROM installs").rows.at(0).at(0)), installId);
    EXPECT_EQ(CountRows("events"), GameRows("WHERE sent = 1"));
    EXPECT_GE(CountRows("events"), logged) << "what the first run kept was not sent by the second";
    EXPECT_EQ(ServerScore(kLevels), 3);
    EXPECT_EQ(ServerScore(kRedBalls), GamePrefsSum("BestRedBalls_"));

    // A name changed in the profile reaches the server with the next run.
    RenameInProfile("Robin \u00e9\u00e9");
    Play(1);
    EXPECT_EQ(ServerNickname(), "Robin \u00e9\u00e9");
    EXPECT_EQ(CountRows("installs"), 1);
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
