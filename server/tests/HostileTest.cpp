/*
 * Sends the server broken JSON, wrong types, forged tokens, SQL inside text fields, a flood and an
 * oversized batch, then compares the answers with what the tables hold. Each test signs in an
 * install of its own and counts rows over whole tables, so it depends on starting from an empty
 * database. Checking the rows as well as the status catches a request that is refused but still
 * leaves something behind.
 */
#include "ServerFixture.h"

namespace huefall::server::test {
namespace {

class HostileTest : public ServerFixture {
protected:
    // A refused batch must not leave a row for itself either, even when none of its events were
    // stored.
    void ExpectNothingStored() {
        EXPECT_EQ(CountRows("events"), 0);
        EXPECT_EQ(CountRows("scores"), 0);
        EXPECT_EQ(CountRows("batches"), 0);
    }
};

TEST_F(HostileTest, MalformedRequestsGetAClearStatusAndStoreNothing) {
    const std::string token = SignIn("install-hostile-1");
    const httplib::Headers auth{{"Authorization", "Bearer " + token}};
    // A hundred nested arrays are well-formed JSON, so depth is the only ground for refusing them.
    // One case sends them bare and another puts them inside an otherwise normal batch.
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "[";
    for (int i = 0; i < 100; ++i) deep += "]";
    const std::string events = "/v1/events";
    const std::string score = "/v1/leaderboards/HFlb_total_level01/scores";
    // This body is acceptable, so the cases that use it can fail only on their Authorization
    // header.
    const std::string valid = Batch("b", {Event(1, "app_open")}).dump();
    struct Case {
        std::string path, body;
        httplib::Headers headers;
        int status;
        const char* code;
    };
    // The expected codes also fix where a value is caught. The score 2000000000000 fits in 64 bits
    // and is out_of_range, but 99999999999999999999 does not fit, is parsed as a floating-point
    // number and so is wrong_type. The last sign-in repeats the install from the top of the test
    // without its token and must get 409.
    const Case cases[] = {
        {events, std::string(2 * 1024 * 1024, ' '), auth, 413, "too_large"},
        {events, deep, auth, 400, "too_deep"},
        {events, R"({"batch":"b","service":"app","events":)" + deep + "}", auth, 400, "too_deep"},
        {events, "{not json", auth, 400, "bad_json"},
        {events, "[]", auth, 400, "bad_request"},
        {events, R"({"batch":7,"service":"app","events":[]})", auth, 400, "wrong_type"},
        {events, R"({"batch":"b","service":"app","events":{}})", auth, 400, "wrong_type"},
        {events, R"({"batch":"b","service":"app","events":[{"id":"1","name":"app_open"}]})", auth, 400, "bad_event_id"},
        {events, R"({"batch":"b","service":"app","events":[{"id":2,"name":"app_open"},{"id":1,"name":"app_open"}]})", auth, 400, "bad_event_order"},
        {events, R"({"batch":"b","service":"app","events":[{"id":1e300}]})", auth, 400, "bad_event_id"},
        {events, R"({"batch":"b","service":"web","events":[]})", auth, 400, "unknown_service"},
        {events, R"({"batch":"b'; DROP TABLE events;--","service":"app","events":[]})", auth, 400, "bad_batch_id"},
        {events, valid, {}, 401, "no_token"},
        {events, valid, {{"Authorization", "Bearer " + std::string(64, '0')}}, 401, "bad_token"},
        {events, valid, {{"Authorization", "Bearer ' OR '1'='1"}}, 401, "bad_token"},
        {events, valid, {{"Authorization", "Basic " + token}}, 401, "no_token"},
        {score, R"({"score":"12"})", auth, 400, "wrong_type"},
        {score, R"({"score":1.5})", auth, 400, "wrong_type"},
        {score, R"({"score":2000000000000})", auth, 400, "out_of_range"},
        {score, R"({"score":99999999999999999999})", auth, 400, "wrong_type"},
        {score, R"({})", auth, 400, "missing_field"},
        {"/v1/leaderboards/HFlb_total_level01'--/scores", R"({"score":1})", auth, 404, "not_found"},
        {"/v1/signin", R"({"installId":"x'; DROP TABLE installs;--","nickname":"n"})", {}, 400, "bad_install_id"},
        {"/v1/signin", R"({"installId":"install-hostile-2","nickname":""})", {}, 400, "bad_value"},
        {"/v1/signin", R"({"installId":"install-hostile-1","nickname":"thief"})", {}, 409, "install_taken"},
    };
    for (const Case& c : cases) {
        const Answer answer = Send("POST", c.path, c.body, c.headers);
        EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.substr(0, 80);
        // Calling value() on JSON that is not an object throws, which would end the loop before
        // the remaining cases ran.
        if (answer.body.is_object()) {
            EXPECT_EQ(answer.body.value("error", ""), c.code) << c.path << " " << c.body.substr(0, 80) << " -> " << answer.body.dump();
        } else {
            ADD_FAILURE() << c.path << " answered no JSON";
        }
    }
    ExpectNothingStored();
    // The one install is from the sign-in at the top; the refused sign-ins added none.
    EXPECT_EQ(CountRows("installs"), 1);
}

TEST_F(HostileTest, QuotesAndSqlInTheFieldsThatAreKeptComeBackVerbatim) {
    // Besides the SQL, the name holds a double quote, the LIKE wildcards % and _ and a backslash,
    // each of which could be altered by escaping.
    const std::string nickname = "Robert'); DROP TABLE scores;-- \"%_\\";
    const std::string token = SignIn("install-quotes", nickname);
    ASSERT_EQ(Post("/v1/leaderboards/HFlb_total_level01/scores", {{"score", 3}}, token).status, 200);
    const Answer board = Get("/v1/leaderboards/HFlb_total_level01", token);
    EXPECT_EQ(board.body["top"][0]["nickname"], nickname);
    const Answer answer = Post("/v1/events", Batch("q", {Event(1, "Theme", {{"themeType", "Space' OR 1=1 --"}}), Event(2, "x' OR '1'='1")}), token);
    // Unknown events are turned down one by one inside an answered batch: none stored, two listed
    // as rejected.
    EXPECT_EQ(answer.body["stored"], 0);
    EXPECT_EQ(answer.body["rejected"].size(), 2u);
    OperatorSignIn();
    EXPECT_EQ(Operator("PUT", "/v1/operator/config/levelA_Val", {{"value", "1; DELETE FROM config_values"}}).status, 400);
    // Decoded, this asks for the experiment a' OR 1=1 and the arm %, which must be taken as plain
    // names that match nothing.
    EXPECT_EQ(Operator("GET", "/v1/operator/figures/levels?experiment=a%27%20OR%201%3D1&arm=%25").body["levels"].size(), 0u);
    EXPECT_EQ(Post("/v1/operator/login", {{"user", "' OR 1=1 --"}, {"password", "' OR 1=1 --"}}).status, 401);
    EXPECT_EQ(CountRows("scores"), 1);
    EXPECT_EQ(CountRows("installs"), 1);
}

TEST_F(HostileTest, AFloodFromOneInstallIsHeldBackAndOnlyWhatWasTakenIsStored) {
    const std::string token = SignIn("install-flood");
    int taken = 0, limited = 0;
    std::int64_t stored = 0;
    // Batch and event ids are new on each turn, so no request repeats an earlier one and each
    // batch taken stores exactly one event. If 30 were taken, 70 would be limited and 30 rows
    // stored.
    for (int i = 1; i <= 100; ++i) {
        const Answer answer = Post("/v1/events", Batch("f" + std::to_string(i), {Event(i, "app_open")}), token);
        if (answer.status == 200) {
            ++taken;
            stored += answer.body["stored"].get<std::int64_t>();
        } else {
            EXPECT_EQ(answer.status, 429);
            ++limited;
        }
    }
    // How many get through is left open; at least one must be held back.
    EXPECT_GT(limited, 0);
    EXPECT_EQ(taken + limited, 100);
    EXPECT_EQ(CountRows("events"), stored);
    EXPECT_EQ(stored, taken);
}

TEST_F(HostileTest, ABatchOfTooManyEventsIsRefusedWhole) {
    const std::string token = SignIn("install-big");
    std::vector<nlohmann::json> many;
    // One event over the limit, with valid names and rising ids, so the count alone is at fault.
    // Storing the part that fits would fail the test.
    for (std::size_t i = 1; i <= settings_.eventsPerBatch + 1; ++i) many.push_back(Event(static_cast<std::int64_t>(i), "app_open"));
    const Answer answer = Post("/v1/events", Batch("big", many), token);
    EXPECT_EQ(answer.status, 413);
    EXPECT_EQ(answer.body["error"], "too_many_events");
    ExpectNothingStored();
}

}  // namespace
}  // namespace huefall::server::test
