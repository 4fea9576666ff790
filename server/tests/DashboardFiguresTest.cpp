/*
 * Checks the figures on the operator's dashboard by sending events as installs would and reading
 * the totals back over HTTP. Events arrive in batches from two sources, the app and the engine,
 * which partly report the same moments, so much of this is about counting each moment once. Other
 * tests cover the comparison of experiment arms, the audience and its retention, the names of
 * advertisement events, the statistics, the difficulty curve, rebuilding figures at start, and who
 * may open the pages. Several tests change settings_ and restart the server, after which the
 * operator signs in again.
 */
#include <cmath>
#include <fstream>
#include <map>

#include "AdEventName.h"
#include "ArmResults.h"
#include "ServerFixture.h"
#include "UtcDay.h"

namespace huefall::server::test {
namespace {

// Tests keep one id counter per install and hand it to PlayLevel, which moves it on, so successive
// plays never reuse an event id.
class DashboardFiguresTest : public ServerFixture {
protected:
    // One install's level events for level 1:<level>, with the app's and the engine's forms.
    void PlayLevel(const std::string& token, const std::string& batch, std::int64_t& id, int level, const char* outcome, int stars = -1) {
        const std::string l = "level_" + std::to_string(level);
        std::vector<nlohmann::json> app{Event(id, "Episode_1", {{l, "levelStart"}}), Event(id + 1, "Episode_1", {{l, outcome}})};
        // Only a failure has a third event, the reason, with the level number at the end of its
        // name.
        if (std::string(outcome) == "levelFailed") app.push_back(Event(id + 2, "failure_reason_1_Time_out_" + std::to_string(level)));
        ASSERT_EQ(Post("/v1/events", Batch(batch, app), token).status, 200);
        // The engine batch repeats the outcome the app already sent, so a finish with stars would
        // count twice if both sources were added up. StarRank names the level but no episode.
        if (stars >= 0) {
            std::vector<nlohmann::json> engine{Event(id, "Episode_1", {{l, outcome}}), Event(id + 1, "StarRank", {{l, stars}})};
            ASSERT_EQ(Post("/v1/events", Batch(batch + "-e", engine, "engine"), token).status, 200);
        }
        // Always three, the most one play uses, even when only two ids were taken: after a play
        // from id 1 the next starts at 4.
        id += 3;
    }
    nlohmann::json Level(int level) {
        // Kept in a variable because the loop refers into the answer; before C++23 a temporary in
        // the loop header would be gone by the first pass.
        const Answer levels = Operator("GET", "/v1/operator/figures/levels");
        for (const auto& entry : levels.body["levels"])
            if (entry["episode"] == 1 && entry["level"] == level) return entry;
        // Null when the level has no figures, so a check on one of its fields fails.
        return nullptr;
    }
};

TEST_F(DashboardFiguresTest, LevelFiguresCountEachMomentOnceAndARetriedBatchNotAgain) {
    OperatorSignIn();
    const std::string ann = SignIn("install-figures-1"), bob = SignIn("install-figures-2");
    std::int64_t annId = 1, bobId = 1;
    PlayLevel(ann, "a1", annId, 1, "levelFailed");
    PlayLevel(ann, "a2", annId, 1, "levelFinish", 2);
    PlayLevel(bob, "b1", bobId, 1, "levelFinish", 3);
    PlayLevel(bob, "b2", bobId, 2, "levelQuit");
    // The same batch again, and a retry under a new id that repeats stored events: nothing counts twice.
    ASSERT_TRUE(Post("/v1/events", Batch("b2", {Event(4, "Episode_1", {{"level_2", "levelStart"}})}), bob).body["repeatedBatch"].get<bool>());
    // Bob's first play moved his counter from 1 to 4, so event 4 is the level 2 start that batch
    // b2 stored. The new batch is accepted but stores nothing.
    ASSERT_EQ(Post("/v1/events", Batch("b3", {Event(4, "Episode_1", {{"level_2", "levelStart"}})}), bob).body["stored"], 0);

    const auto first = Level(1);
    // Ann started twice and Bob once.
    EXPECT_EQ(first["levelStart"], 3);
    // One finish each, although app and engine both reported them.
    EXPECT_EQ(first["levelFinish"], 2);
    EXPECT_EQ(first["levelFailed"], 1);
    EXPECT_EQ(first["timeOut"], 1);
    // Players are distinct installs, so Ann's two tries count as one.
    EXPECT_EQ(first["players"], 2);
    EXPECT_EQ(first["winners"], 2);
    // The index is the number of stars: none with 0 or 1, one play with 2 (Ann) and one with 3
    // (Bob).
    EXPECT_EQ(first["stars"], nlohmann::json({0, 0, 1, 1}));
    const auto second = Level(2);
    EXPECT_EQ(second["levelStart"], 1);
    EXPECT_EQ(second["levelQuit"], 1);
    // Bob only quit level 2, so it has a player but no winner.
    EXPECT_EQ(second["winners"], 0);
    // Days outside the range hold nothing.
    EXPECT_TRUE(Operator("GET", "/v1/operator/figures/levels?to=2000-01-01").body["levels"].empty());
}

TEST_F(DashboardFiguresTest, StarsFindTheirEpisodeInAnEarlierBatch) {
    OperatorSignIn();
    const std::string token = SignIn("install-figures-3");
    ASSERT_EQ(Post("/v1/events", Batch("e1", {Event(1, "Episode_2", {{"level_4", "levelFinish"}})}, "engine"), token).status, 200);
    // This event says level 4 but not which episode, so the server has to take episode 2 from the
    // finish in the batch before.
    ASSERT_EQ(Post("/v1/events", Batch("e2", {Event(2, "StarRank", {{"level_4", 1}})}, "engine"), token).status, 200);
    nlohmann::json found;
    const Answer levels = Operator("GET", "/v1/operator/figures/levels");
    for (const auto& entry : levels.body["levels"])
        if (entry["episode"] == 2 && entry["level"] == 4) found = entry;
    // Stops here if the level is not listed, before its stars are read.
    ASSERT_FALSE(found.is_null());
    // One play with one star, hence a 1 at index 1.
    EXPECT_EQ(found["stars"], nlohmann::json({0, 1, 0, 0}));
}

TEST_F(DashboardFiguresTest, ArmsAreComparedSideBySide) {
    OperatorSignIn();
    ASSERT_EQ(Operator("POST", "/v1/operator/experiments", {{"name", "pace"}, {"key", "levelA_Val"},
                                                            {"arms", {{{"name", "slow"}, {"value", 2}, {"share", 50}}, {{"name", "fast"}, {"value", 4}, {"share", 50}}}}})
                  .status, 201);
    // The server decides the arms, so the test counts them as it goes and compares with its own
    // tally, not with a fixed six and six.
    std::map<std::string, int> players;
    for (int i = 0; i < 12; ++i) {
        const std::string token = SignIn("install-arms-" + std::to_string(i));
        const std::string arm = Get("/v1/config", token).body["arms"]["pace"];
        ++players[arm];
        // All twelve installs use the batch id "x". Batch ids therefore have to be told apart by
        // install, or only the first batch would count.
        auto batch = Batch("x", {Event(1, "AppLaunchEvent"), Event(2, "Episode_1", {{"level_1", "levelStart"}}),
                                 Event(3, "Episode_1", {{"level_1", arm == "slow" ? "levelFinish" : "levelFailed"}}), Event(4, "fbAdEngine_bannerAd_logimpression")});
        // The batch itself says which arm its events belong to; the figures per arm rest on this.
        batch["arms"] = {{"pace", arm}};
        ASSERT_EQ(Post("/v1/events", batch, token).status, 200);
    }
    // The experiment above is the first one made, so its id is 1.
    const Answer result = Operator("GET", "/v1/operator/figures/experiments/1");
    ASSERT_EQ(result.status, 200) << result.body.dump();
    for (const auto& arm : result.body["arms"]) {
        const std::string name = arm["name"];
        EXPECT_EQ(arm["players"], players[name]) << name;
        // Each "slow" player finishes the only level started and each "fast" one fails it, so the
        // rates are exactly 1 and 0.
        EXPECT_DOUBLE_EQ(arm["winRate"]["value"].get<double>(), name == "slow" ? 1.0 : 0.0);
        // One launch and one impression per install give an average of 1 in both arms, whatever
        // the split was.
        EXPECT_DOUBLE_EQ(arm["sessions"]["value"].get<double>(), 1.0);
        EXPECT_DOUBLE_EQ(arm["adShows"]["value"].get<double>(), 1.0);
    }
    // The levels within one arm.
    const auto slow = Operator("GET", "/v1/operator/figures/levels?experiment=pace&arm=slow").body["levels"];
    ASSERT_EQ(slow.size(), 1u);
    // Each slow player finished once, so finishes equal players; the failures of the other arm
    // must not leak in.
    EXPECT_EQ(slow[0]["levelFinish"], players["slow"]);
    EXPECT_EQ(slow[0]["levelFailed"], 0);
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/experiments/9").status, 404);
}

TEST_F(DashboardFiguresTest, TheAudienceCountsInstallsSessionsLanguagesRetentionAndTheShop) {
    OperatorSignIn();
    const std::string token = SignIn("install-audience-1");
    SignIn("install-audience-2");  // signed in, never sent anything
    // Two launches from one install: two sessions, but one active install.
    ASSERT_EQ(Post("/v1/events", Batch("a", {Event(1, "AppLaunchEvent"), Event(2, "AppLaunchEvent"), Event(3, "user_selected_language_Hindi")}), token).status, 200);
    ASSERT_EQ(Post("/v1/events", Batch("e", {Event(1, "TimerCapsule", {{"timerCapsuleStatus", "TimerCapsuleStart"}}),
                                             Event(2, "TimerCapsule", {{"timerCapsuleStatus", "TimerCapsuleFinish"}}),
                                             Event(3, "ThemeBuy_", {{"Space", "Unlock_ThemeError"}})}, "engine"), token).status, 200);
    // An install first seen a week ago and back yesterday and today.
    const std::int64_t today = UnixNow() / 86400;
    auto& db = *server_->core().db;
    // Moves the second install's creation to 100 seconds into the day seven days ago.
    db.Query("UPDATE installs SET created = ?1 WHERE install_id = 'install-audience-2'", {(today - 7) * 86400 + 100});
    // Activity on the first day after that one (today - 6) and on the seventh (today), which are
    // the days d1 and d7 ask about. ?2, the first day, is used by both rows.
    db.Query("INSERT INTO install_days (install_id, day, first_day) VALUES ('install-audience-2', ?1, ?2), ('install-audience-2', ?3, ?2)",
             {today - 6, today - 7, today});

    const auto audience = Operator("GET", "/v1/operator/figures/audience").body;
    // Without a range in the query the answer covers thirty days, the last being today.
    ASSERT_EQ(audience["days"].size(), 30u);
    const auto& last = audience["days"].back();
    // Only the first install; the second was moved a week back.
    EXPECT_EQ(last["newInstalls"], 1);
    // The first is active through its events, the second through the row inserted for today.
    EXPECT_EQ(last["activeInstalls"], 2);
    EXPECT_EQ(last["sessions"], 2);
    // Today is index 29, so seven days earlier is index 22.
    EXPECT_EQ(audience["days"][30 - 8]["newInstalls"], 1);
    EXPECT_EQ(audience["installs"], 2);
    EXPECT_EQ(audience["languages"]["Hindi"], 1);
    // The common prefix is dropped: "TimerCapsuleStart" is counted under "Start", and below
    // "Unlock_ThemeError" under "Error".
    EXPECT_EQ(audience["shop"]["timeCapsule"], nlohmann::json({{"Start", 1}, {"Finish", 1}}));
    EXPECT_EQ(audience["shop"]["theme"]["Error"], 1);
    // The cohort is the one install old enough to have come back a day later; the install created
    // today is left out, which keeps the rate at 1.0 instead of 0.5.
    EXPECT_EQ(audience["retention"]["d1"], nlohmann::json({{"cohort", 1}, {"returned", 1}, {"rate", 1.0}}));
    EXPECT_EQ(audience["retention"]["d7"], nlohmann::json({{"cohort", 1}, {"returned", 1}, {"rate", 1.0}}));
    // No install is thirty days old yet.
    EXPECT_EQ(audience["retention"]["d30"]["cohort"], 0);
    // Refused in turn: a range that ends before it begins, one that spans seven years, and a word
    // in place of a date.
    for (const char* query : {"?from=2027-01-05&to=2027-01-04", "?from=2020-01-01&to=2027-01-04", "?to=tomorrow"})
        EXPECT_EQ(Operator("GET", std::string("/v1/operator/figures/audience") + query).status, 400) << query;
}

TEST_F(DashboardFiguresTest, AdvertisementReportsAreCountedPerNetworkAndSlot) {
    OperatorSignIn();
    const std::string token = SignIn("install-ads-1");
    // One event per stage, so each total below traces back to one name: loading is a request,
    // didload a fill, logimpression a show, no_fill a failure and earnedreward a completion.
    ASSERT_EQ(Post("/v1/events", Batch("a", {Event(1, "mainadengine_bannerad_slotcount"), Event(2, "fbAdEngine_bannerAd_loading"),
                                             Event(3, "fbAdEngine_bannerAd_didload"), Event(4, "fbAdEngine_bannerAd_logimpression"),
                                             Event(5, "fbAdEngine_banner_no_fill"), Event(6, "admobEngine_rewardAd_earnedreward")}), token).status, 200);
    // The engine service hears the same names: they count once.
    ASSERT_EQ(Post("/v1/events", Batch("e", {Event(1, "fbAdEngine_bannerAd_logimpression")}, "engine"), token).status, 200);
    const auto networks = Operator("GET", "/v1/operator/figures/ads").body["networks"];
    std::map<std::string, nlohmann::json> by;
    // Keyed as "network:slot", so the checks do not depend on the order of the list.
    for (const auto& n : networks) by[n["network"].get<std::string>() + ":" + n["slot"].get<std::string>()] = n;
    EXPECT_EQ(by["Facebook:banner"]["requests"], 1);
    EXPECT_EQ(by["Facebook:banner"]["fills"], 1);
    // Still 1 after the engine's report of the same impression.
    EXPECT_EQ(by["Facebook:banner"]["shows"], 1);
    EXPECT_EQ(by["Facebook:banner"]["failures"], 1);
    // The mainadengine names belong to no single network and are listed as "mediation".
    EXPECT_EQ(by["mediation:banner"]["requests"], 1);
    EXPECT_EQ(by["AdMob:reward"]["completions"], 1);
}

TEST(AdEventNameTest, NamesReadAsNetworkSlotAndStage) {
    using S = AdEventName::Stage;
    // The same ending can mean different things: closing an interstitial completes it, while
    // closing a reward ad is Other. The spelling varies too: admobEngine and admobAdEngine are
    // both AdMob, and the slot may end in "Ad" or "ad".
    const struct { const char* name; const char* network; const char* slot; S stage; } cases[] = {
        {"fbAdEngine_interstitialAd_didclose", "Facebook", "interstitial", S::Completion},
        {"fbAdEngine_rewardAd_didclose", "Facebook", "reward", S::Other},
        {"fbAdEngine_video_ad_load_too_frequently", "Facebook", "video", S::Failure},
        {"admobEngine_bannerAd_failedToLoad", "AdMob", "banner", S::Failure},
        {"admobAdEngine_interstitialad_slotcount", "AdMob", "interstitial", S::Request},
        {"unityAdEngine_videoad_start", "Unity", "video", S::Show},
        {"unityAdEngine_rewardad_notFill", "Unity", "reward", S::Failure},
        {"mainadengine_videoad_missedslotcount", "mediation", "video", S::Failure},
        {"fbAdEngine_bannerAd_didclick", "Facebook", "banner", S::Click},
    };
    for (const auto& c : cases) {
        const auto read = AdEventName::Parse(c.name);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->network, c.network) << c.name;
        EXPECT_EQ(read->slot, c.slot) << c.name;
        EXPECT_EQ(read->stage, c.stage) << c.name;
    }
    // An ordinary event, a prefix with nothing after it, an unknown slot, and a slot with an extra
    // letter at the end: none may be taken for an advertisement event.
    for (const char* other : {"MainScreenLaunch", "fbAdEngine_", "fbAdEngine_posterAd_didload", "unityAdEngine_rewardadx_start"})
        EXPECT_FALSE(AdEventName::Parse(other).has_value()) << other;
}

TEST(ArmResultsTest, IntervalsHaveTheKnownBounds) {
    // These are 95 percent Wilson bounds, which stay between 0 and 1 even for small samples.
    const auto half = ArmResults::Proportion(5, 10);
    EXPECT_NEAR(half["low"].get<double>(), 0.2366, 1e-4);
    EXPECT_NEAR(half["high"].get<double>(), 0.7634, 1e-4);
    const auto none = ArmResults::Proportion(0, 20);
    EXPECT_DOUBLE_EQ(none["low"].get<double>(), 0.0);
    // With no successes the upper bound is z² / (n + z²) = 3.8415 / 23.8415 = 0.1611, so 0 of 20
    // does not claim a rate of exactly zero.
    EXPECT_NEAR(none["high"].get<double>(), 0.1611, 1e-4);
    // Nothing observed gives null, not 0, and avoids a division by zero.
    EXPECT_TRUE(ArmResults::Proportion(0, 0)["value"].is_null());
    // 1, 2, 3: mean 2, standard deviation 1.
    const auto mean = ArmResults::Mean(3, 6, 14);
    // Mean was given the count 3, the sum 6 and the sum of squares 14 (1 + 4 + 9). That is enough:
    // the mean is 6 / 3 = 2 and the variance (14 - 3 x 4) / 2 = 1.
    EXPECT_DOUBLE_EQ(mean["value"].get<double>(), 2.0);
    EXPECT_NEAR(mean["high"].get<double>(), 2.0 + 1.959964 / std::sqrt(3.0), 1e-6);
    EXPECT_TRUE(ArmResults::Mean(0, 0, 0)["value"].is_null());
}

TEST_F(DashboardFiguresTest, TheCurvePutsSolutionsBesidePlayersAndMarksTheLevelLostFarMore) {
    const auto file = scratch_ / "solutions.jsonl";
    {
        // The inner block closes the file, so all lines are on disk before the server starts
        // again.
        std::ofstream out(file);
        // The file counts levels from 0 and the events from 1: its level 0 is the players'
        // level_1.
        for (int level = 0; level < 7; ++level)
            out << R"({"episode":0,"level":)" << level << R"(,"won":true,"timeLeft":)" << 150 - level << R"(,"stars":3,"lines":2,"mechanics":[]})" << "\n";
    }
    // Changed before the restart, so that the new server starts with this file.
    settings_.solutionCurve = file;
    StopServer();
    StartServer();
    OperatorSignIn();
    // Levels 1 to 7, twenty tries each; level 4 is lost 18 times, its neighbours 2 to 4 times.
    const int losses[] = {2, 3, 4, 18, 3, 2, 4};
    for (int level = 1; level <= 7; ++level) {
        const std::string token = SignIn("install-curve-" + std::to_string(level));
        std::vector<nlohmann::json> events;
        // The first losses[level - 1] tries fail and the rest finish: for level 4, 18 failures and
        // 2 wins, a loss rate of 0.9 against 0.1 to 0.2 elsewhere.
        for (int t = 0; t < 20; ++t)
            events.push_back(Event(t + 1, "Episode_1", {{"level_" + std::to_string(level), t < losses[level - 1] ? "levelFailed" : "levelFinish"}}));
        ASSERT_EQ(Post("/v1/events", Batch("c", events), token).status, 200);
    }
    const auto curve = Operator("GET", "/v1/operator/figures/curve").body;
    ASSERT_EQ(curve["levels"].size(), 7u);
    EXPECT_EQ(curve["solutions"], 7);
    for (const auto& level : curve["levels"]) {
        const int n = level["level"];
        EXPECT_EQ(level["outlier"].get<bool>(), n == 4) << n;
        // Player level n is file level n - 1, whose time left is 150 - (n - 1) = 151 - n.
        EXPECT_DOUBLE_EQ(level["solution"]["timeLeft"].get<double>(), 151 - n);
        EXPECT_NEAR(level["players"]["lossRate"].get<double>(), losses[n - 1] / 20.0, 1e-9);
    }
    // A plain client again, since the chart is SVG and not JSON; the operator's cookie is sent by
    // hand.
    httplib::Client client("127.0.0.1", port_);
    const auto svg = client.Get("/v1/operator/charts/curve.svg", {{"Cookie", cookie_}});
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->status, 200);
    EXPECT_EQ(svg->get_header_value("Content-Type"), "image/svg+xml");
    EXPECT_NE(svg->body.find("<svg"), std::string::npos);
    EXPECT_NE(svg->body.find("#d0312d"), std::string::npos);  // the outlier's bar
}

TEST_F(DashboardFiguresTest, ADatabaseWithEventsFromBeforeTheFiguresGetsThemAtStart) {
    OperatorSignIn();
    const std::string token = SignIn("install-backfill-1");
    std::int64_t id = 1;
    PlayLevel(token, "p1", id, 3, "levelFinish", 2);
    PlayLevel(token, "p2", id, 3, "levelFailed");
    // Remembered whole, so that the rebuilt figures can be compared in every field.
    const auto before = Operator("GET", "/v1/operator/figures/levels").body;
    // Empties the tables the figures are read from, and the marks with them, but leaves the
    // events. That is the state of a database that had events before it had figures.
    for (const char* table : {"rollups", "install_days", "level_players", "arm_installs", "rollup_marks"})
        server_->core().db->Query(std::string("DELETE FROM ") + table);
    StopServer();
    // The start has to notice this and work the figures out again from the stored events.
    StartServer();
    OperatorSignIn();
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/levels").body, before);
    // The days installs were active come back too, not just the level totals.
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/audience").body["days"].back()["activeInstalls"], 1);
}

TEST_F(DashboardFiguresTest, PagesAreGivenOnlyToTheSignedInOperator) {
    // The real dashboard directory of the source tree, so the page names below have to exist
    // there.
    settings_.dashboardDir = std::filesystem::path(HUEFALL_SERVER_SOURCE) / "dashboard";
    StopServer();
    StartServer();
    httplib::Client client("127.0.0.1", port_);
    const auto redirected = client.Get("/v1/operator/dashboard/index.html");
    ASSERT_TRUE(redirected);
    // The client does not follow redirects unless told to, so the 302 itself can be checked.
    EXPECT_EQ(redirected->status, 302);
    EXPECT_EQ(redirected->get_header_value("Location"), "/v1/operator/dashboard/login.html");
    // These must open without signing in, or the operator could not see the login page that leads
    // to it.
    for (const char* open : {"login.html", "login.js", "dashboard.css"})
        EXPECT_EQ(client.Get(std::string("/v1/operator/dashboard/") + open)->status, 200) << open;
    EXPECT_EQ(client.Get("/dashboard")->get_header_value("Location"), "/v1/operator/dashboard/");
    OperatorSignIn();
    // Built after OperatorSignIn, because that is what gives cookie_ its value.
    const httplib::Headers signedIn{{"Cookie", cookie_}};
    const auto page = client.Get("/v1/operator/dashboard/", signedIn);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("levels.js"), std::string::npos);
    EXPECT_NE(page->get_header_value("Content-Security-Policy").find("frame-ancestors 'none'"), std::string::npos);
    // Files outside the directory answer 404 even to a signed-in operator, whether the dots and
    // slashes are plain or percent-encoded, and look no different from a file that does not exist.
    for (const char* outside : {"../src/main.cpp", "..%2Fsrc%2Fmain.cpp", "%2e%2e/CMakeLists.txt", "nothing.html"})
        EXPECT_EQ(client.Get(std::string("/v1/operator/dashboard/") + outside, signedIn)->status, 404) << outside;
}

}  // namespace
}  // namespace huefall::server::test
