// The location lookup of a first start against hostile servers and settings, in the real game:
// the start never waits past the lookup's limit, and limits that could never end are refused.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "support/TrickleServer.h"
#include "support/LocalServer.h"

namespace huefall::test {
namespace {

// Runs the game as a process of its own against slow or unusable location servers and settings,
// and checks that the level is still won and the trouble is named on the error stream. FirstStart
// writes the settings, clears the data directory and plays one level, and the tests read the exit
// status and both outputs from the GameRun it returns. The servers run on the test's side and must
// stay alive until that call is over.
class LookupLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps tests that run at the same time out of each other's directory.
        dir_ = std::filesystem::temp_directory_path() / ("huefall-lookup-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code given, a failed removal does not throw out of the clean-up.
        std::filesystem::remove_all(dir_, ec);
    }
    GameRun FirstStart(const std::string& location) {
        // The location is pasted in as it stands, so it must be a complete JSON object. The
        // temporary stream closes at the end of the statement, before the game reads the file.
        std::ofstream(dir_ / "settings.json") << R"({"network":{"reachable":true},"location":)" << location << "}";
        // Without this, a second call in the same test would find saved progress and no longer be
        // a first start.
        std::filesystem::remove_all(dir_ / "data");
        // The lookup's failures are detail, told on the terminal only when asked for.
        return RunGame({"--verbose", "--headless", "--accept-terms", "--play-next", "1", "--data-dir", (dir_ / "data").string(),
                        "--settings", (dir_ / "settings.json").string()});
    }
    std::filesystem::path dir_;
};

// At a byte a second the 71 bytes of header alone take over a minute, and something keeps arriving
// all the while. A limit on silence would therefore not trigger; only one on the whole lookup,
// here 2 seconds, ends it.
TEST_F(LookupLimitsTest, AServerThatSendsItsHeaderAByteASecondDelaysTheStartOnlyByTheLimit) {
    TrickleServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 40\r\n\r\n"
                         "{\"status\":\"success\",\"country\":\"India\"}",
                         std::chrono::milliseconds(1000));
    const auto start = std::chrono::steady_clock::now();
    const GameRun run = FirstStart(R"({"url":")" + server.Url() + R"(","timeoutSeconds":2})");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(12));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"outcome\":\"won\""), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.err.find("no answer within 2 s"), std::string::npos) << run.err;
}

TEST_F(LookupLimitsTest, AnAnswerThatIsNotJsonIsToldAndTheStartGoesOn) {
    LocalServer html({"<html><body>\n<h1>Blocked by the proxy</h...</html>", false, "text/html"}, 0);
    const GameRun run = FirstStart(R"({"url":")" + html.Url("/json") + R"("})");
    EXPECT_EQ(run.status, 0) << run.err;
    // The line break in the page is shown as a space, which keeps the message on one line.
    EXPECT_NE(run.err.find("The location lookup answered something other than a JSON object (it begins "
                           "\"<html><body> <h1>Blocked by the proxy</h...\"); check location.url."),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("\"outcome\":\"won\""), std::string::npos) << run.out;
}

TEST_F(LookupLimitsTest, LimitsThatCouldNeverEndAreRefusedAndTheDefaultsServe) {
    struct Case {
        const char* setting;
        // The name the refusal must mention, so that a message about the other setting does not
        // pass.
        const char* shown;
    } cases[] = {{R"("timeoutSeconds":-1)", "location.timeoutSeconds"},
                 {R"("timeoutSeconds":1e300)", "location.timeoutSeconds"},
                 {R"("maxBytes":-1,"timeoutSeconds":1)", "location.maxBytes"},
                 {R"("maxBytes":1e30,"timeoutSeconds":1)", "location.maxBytes"}};
    // The header is never completed, so each run depends on a working time limit. The maxBytes
    // cases set it to 1 second; the others need the default to step in.
    TrickleServer server("HTTP/1.1 200 OK\r\n", std::chrono::milliseconds(1000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        const auto start = std::chrono::steady_clock::now();
        const GameRun run = FirstStart(R"({"url":")" + server.Url() + R"(",)" + c.setting + "}");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.err.find(std::string("The setting ") + c.shown), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("the default stays."), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("\"outcome\":\"won\""), std::string::npos) << run.out << run.err;
    }
}

}  // namespace
}  // namespace huefall::test
