// The game itself, run headless as a bot would, leaves its reports in the data dir's analytics
// file and sends them to a collector when one is set.
#include <gmock/gmock.h>

#include <fstream>

#include "platform/AnalyticsEventStore.h"
#include "support/AnalyticsTable.h"
#include "support/LocalServer.h"
#include "support/ToolRunner.h"

namespace huefall::test {
namespace {
using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::IsSupersetOf;

// Starts the game program as a separate process and judges it from outside, by its exit status, by
// the event table in its data dir and by what a local collector receives. Each call of Autoplay
// within a test uses the same data dir, so a second run continues the first one's profile and
// event file. A settings file passed as an extra argument points the run at a collector.
class AutoplayAnalyticsTest : public ::testing::Test {
protected:
    ToolRun Autoplay(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"--headless", "--accept-terms", "--play-next", "1", "--data-dir", (dir_.path() / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // The counter gives each run a directory of its own, run1, run2 and so on, while the data
        // dir in the arguments stays shared.
        return RunTool("../huefall", args, "", dir_.path() / ("run" + std::to_string(++runs_)));
    }
    std::vector<AnalyticsRow> Table() const { return ReadAnalyticsTable(dir_.path() / "data" / AnalyticsEventStore::kFileName); }
    std::string SettingsWithCollector(int port) {
        const auto file = dir_.path() / "settings.json";
        // The port is written between two raw strings, which lets the JSON quotes stand without
        // escapes.
        std::ofstream(file) << R"({"analytics":{"collectorUrl":"http://127.0.0.1:)" << port << R"(/collect"}})";
        return file.string();
    }

    // GoogleTest builds a new fixture for each test, so each test begins without a profile and its
    // first run is that of a new player.
    TempDir dir_;
    int runs_ = 0;
};

TEST_F(AutoplayAnalyticsTest, ARunLeavesTheStartUpAndLevelEventsOfBothServicesInTheDataDir) {
    const ToolRun run = Autoplay();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Table();
    // A superset is asked for, so other events of a run do no harm; only a missing one fails.
    EXPECT_THAT(NamesOf(rows, "app"), IsSupersetOf({"app_open", "AppLaunchEvent", "New_Users", "LoginSuccess", "Episode_1",
                                                    "Episode_1_levelStart_1", "Episode_1_levelFinish_1"}));
    EXPECT_THAT(NamesOf(rows, "engine"), IsSupersetOf({"AppLaunchEvent", "New_Users", "LoginSuccess", "Episode_1", "StarRank"}));
    for (const char* service : {"app", "engine"}) {
        EXPECT_THAT(NamesOf(rows, service), IsSupersetOf({"MainScreenLaunch", "mainadengine_bannerAd_requested", "mainadengine_bannerad_slotcount"}))
            << service;
    }
    std::vector<std::string> levelParameters;
    for (const AnalyticsRow& row : rows) {
        // The service is put in front of the parameters, so one list can show that start and
        // finish of level 1 reached both services.
        if (row.name == "Episode_1") levelParameters.push_back(row.service + " " + row.parameters);
    }
    EXPECT_THAT(levelParameters, IsSupersetOf({R"(app {"level_1":"levelStart"})", R"(app {"level_1":"levelFinish"})",
                                               R"(engine {"level_1":"levelStart"})", R"(engine {"level_1":"levelFinish"})"}));

    // Same data dir, second start: the player now counts as returning, and the next level to play
    // is the second.
    const ToolRun again = Autoplay();
    ASSERT_EQ(again.status, 0) << again.err;
    const auto later = Table();
    EXPECT_THAT(NamesOf(later, "app"), Contains("Returning_Users"));
    EXPECT_THAT(NamesOf(later, "app"), Contains("Episode_1_levelFinish_2"));
    EXPECT_GT(later.size(), rows.size()) << "the first run's events are kept";
}

TEST_F(AutoplayAnalyticsTest, EventsOfARunWhileTheCollectorWasDownAreSentByTheNextRun) {
    // Reserved as a number only; nothing listens on it during the first run, which must still exit
    // with status 0.
    const int port = LocalServer::FreePort();
    const std::string settings = SettingsWithCollector(port);
    const ToolRun offline = Autoplay({"--settings", settings});
    ASSERT_EQ(offline.status, 0) << offline.err;
    const auto kept = Table();
    ASSERT_FALSE(kept.empty());
    // The rows are in the file but marked unsent, and that mark is what leaves them for the next
    // run.
    EXPECT_TRUE(std::none_of(kept.begin(), kept.end(), [](const AnalyticsRow& r) { return r.sent; }));

    // Has to take the same port, because the settings file already names it.
    LocalServer collector({}, port);
    ASSERT_EQ(collector.Port(), port);
    const ToolRun online = Autoplay({"--settings", settings});
    ASSERT_EQ(online.status, 0) << online.err;
    // Waits for as many events as the first run left behind; the second run adds its own to these.
    ASSERT_TRUE(collector.WaitForEvents(kept.size(), 10s));
    // The second run starts as a returning player and has no new user to report, so this name can
    // only come from the stored rows.
    EXPECT_THAT(collector.Names("app"), Contains("New_Users")) << "from the run without the collector";
    EXPECT_THAT(collector.Names("app"), Contains("Returning_Users"));
}

}  // namespace
}  // namespace huefall::test
