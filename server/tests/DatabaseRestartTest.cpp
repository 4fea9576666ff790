/*
 * Starts a private PostgreSQL through an external script, points a test server at it, restarts the
 * database between requests and counts the requests that fail. The script gets start, restart or
 * stop together with the path of one address file, and the first line of that file becomes the
 * server's database setting.
 */
#include <cstdlib>
#include <fstream>

#include "ServerFixture.h"

namespace huefall::server::test {
namespace {

// A PostgreSQL of this test's own, so restarting it drops no other test's connections.
class DatabaseRestartTest : public ServerFixture {
protected:
    void SetUp() override {
        if (!Backend::Postgres()) GTEST_SKIP() << "PostgreSQL only: SQLite has no connection to lose.";
        scratch_ = std::filesystem::temp_directory_path() / ("huefall-restart-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch_);
        address_ = scratch_ / "postgres.address";
        ASSERT_EQ(Script("start"), 0);
        std::ifstream in(address_);
        settings_ = Backend::FreshSettings(scratch_);
        std::getline(in, settings_.database);
        settings_.scoreBurst = settings_.readBurst = 100;  // the limits are not under test here
        StartServer();
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp. Nothing was started then, so it has to leave
        // by the same condition.
        if (!Backend::Postgres()) return;
        // The server goes first, while the database behind its connections still runs.
        StopServer();
        Script("stop");
        ServerFixture::TearDown();
    }
    int Script(const std::string& action) {
        return std::system((std::string(HUEFALL_THROWAWAY_POSTGRES) + " " + action + " " + address_.string()).c_str());
    }
    std::filesystem::path address_;
};

TEST_F(DatabaseRestartTest, RequestsSucceedAgainAfterAtMostOneFailure) {
    const std::string token = SignIn("install-restart-1");
    ASSERT_EQ(Post("/v1/leaderboards/" + std::string(kLevels) + "/scores", {{"score", 1}}, token).status, 200);
    ASSERT_EQ(Script("restart"), 0);
    int failures = 0;
    const auto count = [&](const Answer& answer) {
        if (answer.status == 200) return;
        ++failures;
        EXPECT_EQ(answer.status, 503) << answer.body.dump();
    };
    // Eleven posts, each followed by a read, make 22 requests after the restart.
    for (int score = 2; score <= 12; ++score) {
        count(Post("/v1/leaderboards/" + std::string(kLevels) + "/scores", {{"score", score}}, token));
        count(Get("/v1/leaderboards/" + std::string(kLevels), token));
    }
    EXPECT_LE(failures, 1);
    // The one failure allowed cannot be the last post, because 12 must have been stored.
    EXPECT_EQ(Get("/v1/leaderboards/" + std::string(kLevels), token).body["me"]["score"], 12);
}

}  // namespace
}  // namespace huefall::server::test
