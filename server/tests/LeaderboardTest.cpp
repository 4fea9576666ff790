/*
 * Posts scores as signed-in installs and checks what the boards keep, refuse and show. The limits
 * come from the same catalogue the server is started with, through GameBounds, so the expected
 * numbers follow the game data. The red-ball board depends on the level board: a player's won
 * levels set how many balls are accepted. The last two tests use up the posting allowance, first
 * on one server and then on two that share a database.
 */
#include "ServerCore.h"
#include "ServerFixture.h"

namespace huefall::server::test {
namespace {

class LeaderboardTest : public ServerFixture {
protected:
    Answer Score(const std::string& token, std::int64_t score, const std::string& board = kLevels) {
        return Post("/v1/leaderboards/" + board + "/scores", {{"score", score}}, token);
    }
};

TEST_F(LeaderboardTest, AScoreNeverGoesDownNorPastTheCatalogue) {
    const std::string token = SignIn("install-board-1");
    const int levels = GameBounds::FromCatalogue(settings_.catalogue).levels;
    EXPECT_EQ(Score(token, 4).body["score"], 4);
    const Answer lower = Score(token, 2);
    EXPECT_EQ(lower.status, 200);
    // A lower post is no error: the answer gives the standing score, still 4 after 2 was posted,
    // with raised false.
    EXPECT_EQ(lower.body["score"], 4);
    EXPECT_FALSE(lower.body["raised"].get<bool>());
    EXPECT_EQ(Score(token, levels).body["score"], levels);
    const Answer impossible = Score(token, levels + 1);
    EXPECT_EQ(impossible.status, 400);
    EXPECT_EQ(impossible.body["error"], "impossible_score");
    EXPECT_EQ(Score(token, -1).status, 400);
    EXPECT_EQ(Get("/v1/leaderboards/" + std::string(kLevels), token).body["me"]["score"], levels);
}

// Red balls come only with won levels: a catch-up of several levels won offline arrives in
// one post and is taken, a jump past what the won levels hold is refused.
TEST_F(LeaderboardTest, RedBallsAreHeldToWhatTheWonLevelsTakeIn) {
    const std::string token = SignIn("install-board-2");
    const GameBounds bounds = GameBounds::FromCatalogue(settings_.catalogue);
    // The last case needs more balls in the whole catalogue than six levels hold, so there must be
    // more than six levels.
    ASSERT_GT(bounds.levels, 6);
    struct Case {
        const char* what;
        std::int64_t levels;  // posted first, when above 0
        std::int64_t red;
        int status;
        std::int64_t standing;  // the red-ball score afterwards
    };
    const std::int64_t three = bounds.RedBallsWithin(3), six = bounds.RedBallsWithin(6);
    // The rows run in order for one install and build on each other: once three levels are posted
    // the ceiling is three, so three + 1 gets 422 and the score stays at three until six levels
    // are posted.
    const Case cases[] = {
        {"no level won yet", 0, 1, 422, 0},
        {"three levels won offline, posted at once", 3, three, 200, three},
        {"one ball past what three levels hold", 0, three + 1, 422, three},
        {"a lower post", 0, 1, 200, three},
        {"three more levels, all their balls in one post", 6, six, 200, six},
        {"a forged jump to the whole catalogue's worth", 0, bounds.RedBallsWithin(bounds.levels), 422, six},
    };
    for (const Case& c : cases) {
        if (c.levels > 0) {
            ASSERT_EQ(Score(token, c.levels).status, 200) << c.what;
        }
        const Answer answer = Score(token, c.red, kRedBalls);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body.dump();
        if (c.status == 422) {
            EXPECT_EQ(answer.body["error"], "too_many_red_balls") << c.what;
        }
        const auto me = Get("/v1/leaderboards/" + std::string(kRedBalls), token).body["me"];
        // For an install without an entry on this board me is no object, which counts as 0; that
        // is the state after the first case.
        EXPECT_EQ(me.is_object() ? me["score"].get<std::int64_t>() : 0, c.standing) << c.what;
    }
    EXPECT_LT(six, bounds.RedBallsWithin(bounds.levels));
    EXPECT_EQ(Score(token, 1, "HFlb_made_up").status, 404);
}

TEST_F(LeaderboardTest, TheBoardShowsTheTopHundredAndThePlayerAmongNeighbours) {
    constexpr int kPlayers = 120;
    const int levels = GameBounds::FromCatalogue(settings_.catalogue).levels;
    std::vector<std::string> tokens;
    for (int i = 0; i < kPlayers; ++i) {
        tokens.push_back(SignIn("install-rank-" + std::to_string(1000 + i), "P" + std::to_string(i)));
        // The remainder keeps each score between 0 and levels, whatever the catalogue's size, so
        // none is refused as impossible.
        ASSERT_EQ(Score(tokens.back(), i % (levels + 1)).status, 200);
    }
    // Player 0 scored 0: last on the board.
    const Answer view = Get("/v1/leaderboards/" + std::string(kLevels), tokens[0]);
    ASSERT_EQ(view.status, 200);
    EXPECT_EQ(view.body["top"].size(), 100u);
    EXPECT_EQ(view.body["players"], kPlayers);
    for (std::size_t i = 1; i < view.body["top"].size(); ++i) {
        EXPECT_GE(view.body["top"][i - 1]["score"], view.body["top"][i]["score"]);
        // Ranks run on even between equal scores: index 1 has rank 2, index 2 rank 3.
        EXPECT_EQ(view.body["top"][i]["rank"], i + 1);
    }
    const auto& me = view.body["me"];
    EXPECT_EQ(me["score"], 0);
    const auto& neighbours = me["neighbours"];
    ASSERT_FALSE(neighbours.empty());
    EXPECT_LE(neighbours.size(), 11u);
    bool found = false;
    for (const auto& entry : neighbours)
        if (entry.value("me", false)) {
            found = true;
            EXPECT_EQ(entry["rank"], me["rank"]);
        }
    EXPECT_TRUE(found);
    // Below the player stand five entries or as many as are left: at rank 117 of 120 the list ends
    // at 117 + 3 = 120, at rank 120 with the player.
    EXPECT_EQ(neighbours.back()["rank"], me["rank"].get<int>() + std::min(5, kPlayers - me["rank"].get<int>()));

    // The operator removes the top entry; the next player moves up.
    OperatorSignIn();
    const Answer page = Operator("GET", "/v1/operator/leaderboards/" + std::string(kLevels) + "?limit=2");
    ASSERT_EQ(page.body["entries"].size(), 2u);
    const std::string top = page.body["entries"][0]["installId"];
    EXPECT_EQ(Operator("DELETE", "/v1/operator/leaderboards/" + std::string(kLevels) + "/entries/" + top).status, 200);
    EXPECT_EQ(Operator("GET", "/v1/operator/leaderboards/" + std::string(kLevels) + "?limit=1").body["entries"][0]["installId"],
              page.body["entries"][1]["installId"]);
    EXPECT_EQ(Operator("DELETE", "/v1/operator/leaderboards/" + std::string(kLevels) + "/entries/" + top).status, 404);
}

TEST_F(LeaderboardTest, ScorePostsAreRateLimitedPerInstall) {
    const std::string token = SignIn("install-board-flood");
    int taken = 0, refused = 0;
    for (int i = 0; i < 40; ++i) {
        const Answer answer = Score(token, 1);
        if (answer.status == 200) ++taken;
        if (answer.status == 429) {
            ++refused;
            EXPECT_FALSE(answer.header("Retry-After").empty());
        }
    }
    // The allowance may refill a little during the loop, so the burst is a lower bound here.
    EXPECT_GE(taken, static_cast<int>(settings_.scoreBurst));
    EXPECT_LT(taken, 40);
    EXPECT_EQ(taken + refused, 40);
    // Another install is not held back by the first one's flood.
    EXPECT_EQ(Score(SignIn("install-board-calm"), 1).status, 200);
}

// Two servers on one database, as behind a proxy: a client spreading its posts over both gets
// no more than the one burst.
TEST_F(LeaderboardTest, ScorePostLimitsHoldAcrossServersOnOneDatabase) {
    StopServer();
    settings_.scorePostsPerSecond = 0.01;  // next to nothing refills during the test
    StartServer();
    // Built from the same settings, so it opens the same database; port 0 gives it a port of its
    // own.
    HuefallServer second(settings_, [](const std::string&) {});
    const int ports[] = {port_, second.Bind()};
    std::thread serving([&] { second.Run(); });
    while (!second.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string token = SignIn("install-board-spread");
    int taken = 0;
    for (int i = 0; i < 30; ++i) {
        // Score posts to port_, so switching it sends even posts to the first server and odd ones
        // to the second.
        port_ = ports[i % 2];
        taken += Score(token, i).status == 200;
    }
    port_ = ports[0];
    // Stop makes Run return; the thread has to be joined before second, which it uses by
    // reference, is destroyed.
    second.Stop();
    serving.join();
    // At 0.01 posts a second one more would take 100 seconds, so the count can be exact.
    EXPECT_EQ(taken, static_cast<int>(settings_.scoreBurst));
}

}  // namespace
}  // namespace huefall::server::test
