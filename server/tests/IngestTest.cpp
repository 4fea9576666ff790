/*
 * Posts batches of analytics events to a running server and compares the counts in its answers
 * with the rows left in the events table. Each test signs in an install of its own and picks the
 * batch and event ids itself, so it decides what counts as a repeat. The last test goes further
 * and reads the operator's figures worked out from the rows it has just stored.
 */
#include "ServerFixture.h"

namespace huefall::server::test {
namespace {

class IngestTest : public ServerFixture {};

TEST_F(IngestTest, ABatchSentTwiceIsStoredOnce) {
    const std::string token = SignIn("install-ingest-1");
    const auto batch = Batch("b-1", {Event(1, "app_open"), Event(2, "AppLaunchEvent"), Event(3, "Episode_1", {{"level_1", "levelStart"}})});
    const Answer first = Post("/v1/events", batch, token);
    ASSERT_EQ(first.status, 200) << first.body.dump();
    EXPECT_EQ(first.body["stored"], 3);
    // The same batch under the same id is answered with 200 rather than an error, so a client that
    // missed the first answer can stop sending it.
    const Answer again = Post("/v1/events", batch, token);
    EXPECT_EQ(again.status, 200);
    EXPECT_TRUE(again.body["repeatedBatch"].get<bool>());
    EXPECT_EQ(again.body["stored"], 0);
    EXPECT_EQ(CountRows("events"), 3);
}

TEST_F(IngestTest, ARetryThatOverlapsWhatWasStoredAddsOnlyTheNewEvents) {
    const std::string token = SignIn("install-ingest-2");
    Post("/v1/events", Batch("first", {Event(1, "app_open"), Event(2, "New_Users")}), token);
    // The answer was lost: the game sends the same rows with a newer one, under another id.
    const Answer retry = Post("/v1/events", Batch("second", {Event(1, "app_open"), Event(2, "New_Users"), Event(3, "MainScreenLaunch")}), token);
    // The batch id is new, so only the events' own ids can show the overlap: 1 and 2 are repeats
    // and 3 is stored, which makes 2 + 1 = 3 rows.
    EXPECT_EQ(retry.body["stored"], 1);
    EXPECT_EQ(retry.body["repeats"], 2);
    EXPECT_EQ(CountRows("events"), 3);
    // Another service of the same install counts its ids on its own.
    EXPECT_EQ(Post("/v1/events", Batch("third", {Event(1, "app_open")}, "engine"), token).body["stored"], 1);
    // Another install may use the same batch id and event ids.
    EXPECT_EQ(Post("/v1/events", Batch("first", {Event(1, "app_open")}), SignIn("install-ingest-3")).body["stored"], 1);
    EXPECT_EQ(CountRows("events"), 5);
}

TEST_F(IngestTest, EventsOutsideTheCatalogueAreListedAndTheRestStored) {
    const std::string token = SignIn("install-ingest-4");
    auto badTime = Event(4, "app_open");
    badTime["time"] = "yesterday";
    // Events 2, 3 and 4 are refused and 1 and 5 stored; the refusals keep the order of the batch,
    // so index 2 is event 4.
    const Answer answer = Post("/v1/events", Batch("mixed", {Event(1, "app_open"), Event(2, "Made_Up_Event"), Event(3, "Episode_99", {{"level_1", "levelStart"}}),
                                                            badTime, Event(5, "StarRank", {{"level_1", 3}})}), token);
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body["stored"], 2);
    ASSERT_EQ(answer.body["rejected"].size(), 3u);
    EXPECT_EQ(answer.body["rejected"][0]["id"], 2);
    EXPECT_EQ(answer.body["rejected"][2]["id"], 4);
    EXPECT_EQ(CountRows("events"), 2);
}

TEST_F(IngestTest, ArmsAreKeptOnlyForRunningExperiments) {
    OperatorSignIn();
    Operator("POST", "/v1/operator/experiments", {{"name", "swap"}, {"key", "level_AB_Testing_On"},
                                                  {"arms", {{{"name", "off"}, {"value", 0}, {"share", 50}}, {{"name", "on"}, {"value", 1}, {"share", 50}}}}});
    const std::string token = SignIn("install-ingest-5");
    // With equal shares the install may land in either arm, so the test reads its arm from the
    // config instead of assuming one.
    const std::string arm = Get("/v1/config", token).body["arms"]["swap"];
    auto batch = Batch("armed", {Event(1, "Episode_1", {{"level_2", "levelStart"}}), Event(2, "Episode_1", {{"level_2", "levelFinish"}})});
    // No experiment is called gone, so that entry has to be dropped while swap is kept.
    batch["arms"] = {{"swap", arm}, {"gone", "x"}};
    ASSERT_EQ(Post("/v1/events", batch, token).status, 200);
    // Both events carry the same arms, so DISTINCT leaves one row.
    const auto stored = server_->core().db->ReadQuery("SELECT DISTINCT arms FROM events");
    ASSERT_EQ(stored.rows.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(AsText(stored.rows[0][0])), nlohmann::json({{"swap", arm}}));

    // The per-level figures, for everybody and within the arm.
    const Answer all = Operator("GET", "/v1/operator/figures/levels");
    ASSERT_EQ(all.body["levels"].size(), 1u);
    EXPECT_EQ(all.body["levels"][0]["levelStart"], 1);
    EXPECT_EQ(all.body["levels"][0]["levelFinish"], 1);
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/levels?experiment=swap&arm=" + arm).body["levels"].size(), 1u);
    // Only this install has events, so the arm it isn't in must come out empty; that shows the
    // filter is applied.
    const std::string other = arm == "on" ? "off" : "on";
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/levels?experiment=swap&arm=" + other).body["levels"].size(), 0u);
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/levels?from=2000-01-01&to=2999-12-31").body["levels"].size(), 1u);
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/levels?from=2999-01-01").body["levels"].size(), 0u);
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/levels?from=soon").status, 400);

    const Answer player = Operator("GET", "/v1/operator/figures/players/install-ingest-5");
    EXPECT_EQ(player.body["events"], 2);
    EXPECT_EQ(player.body["levelsWon"], 1);
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/players/nobody-at-all").status, 404);
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/players").body["players"], 1);
}

}  // namespace
}  // namespace huefall::server::test
