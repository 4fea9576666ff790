/*
 * Checks the remote configuration at three levels: the key table with its value checks, the split
 * of installs into arms, and the HTTP interface where operators change values and games fetch
 * them. The first two call ConfigKeys and Experiments directly and need no server. The API tests
 * sign in an install for its token and an operator for the changes, then read /v1/config to see
 * what the game would get. Values may arrive as JSON numbers, booleans or text, but are served as
 * text.
 */
#include <map>
#include <set>

#include "ConfigKeys.h"
#include "Experiments.h"
#include "ServerFixture.h"
#include "analytics/RemoteConfigDefaults.h"

namespace huefall::server::test {
namespace {

TEST(ConfigKeysTest, EveryKeyTheGameRegistersHasAKindAndItsDefault) {
    const auto defaults = huefall::RemoteConfigDefaults::AsMap();
    // Fixed on purpose: adding or removing a key makes this fail until the number is changed as
    // well.
    ASSERT_EQ(ConfigKeys::All().size(), 31u);
    for (const auto& key : ConfigKeys::All()) {
        // at() throws for a key the game does not have, which fails the test. The opposite
        // direction, a default without a served key, is covered by
        // TheDocumentHoldsEveryKeyWithTheGamesDefaults.
        EXPECT_EQ(key.defaultValue, defaults.at(key.name)) << key.name;
        // The default itself passes the key's own check, unchanged.
        const auto checked = ConfigKeys::Check(key, key.defaultValue);
        // ASSERT rather than EXPECT, because the next line dereferences the text.
        ASSERT_TRUE(checked.text) << key.name << ": " << checked.reason;
        EXPECT_EQ(*checked.text, key.defaultValue) << key.name;
    }
}

TEST(ConfigKeysTest, ValuesAreCheckedByTheKeysKind) {
    struct Case {
        const char* key;
        nlohmann::json value;
        const char* served;  // nullptr: refused
    };
    // The same value may be text or JSON: "7" and 7 both serve "7". Booleans are read in either
    // case and come out as "True" or "False", but 1 is no boolean. 2147483648 is one more than a
    // 32-bit int holds, and the forty ones go far beyond it. A leading space or an empty text is
    // refused, not trimmed or read as zero.
    const Case cases[] = {
        {"levelA_Val", "7", "7"},          {"levelA_Val", 7, "7"},             {"levelA_Val", "-3", "-3"},
        {"levelA_Val", "x", nullptr},      {"levelA_Val", "7.5", nullptr},     {"levelA_Val", "2147483648", nullptr},
        {"levelA_Val", " 7", nullptr},     {"levelA_Val", "", nullptr},        {"levelA_Val", nlohmann::json::object(), nullptr},
        {"banner_Ad_Configurable", "true", "True"}, {"banner_Ad_Configurable", false, "False"},
        {"banner_Ad_Configurable", "FALSE", "False"}, {"banner_Ad_Configurable", "yes", nullptr},
        {"banner_Ad_Configurable", 1, nullptr},
        {"gameLayoutLevelConfigChangeVersion", "5.7", "5.7"}, {"gameLayoutLevelConfigChangeVersion", "6", "6"},
        {"gameLayoutLevelConfigChangeVersion", "5.7.1", nullptr}, {"gameLayoutLevelConfigChangeVersion", "five", nullptr},
        {"default_Ad_Engine", 3, "3"},     {"default_Ad_Engine", "4", nullptr}, {"default_Ad_Engine", -1, nullptr},
        {"CurrentActiveTheme", "2", "2"},  {"CurrentActiveTheme", "3", nullptr},
        {"levelA_Val", std::string(40, '1'), nullptr},
    };
    for (const Case& c : cases) {
        // Find's result is dereferenced unchecked, so a case must name a key that exists.
        const auto checked = ConfigKeys::Check(*ConfigKeys::Find(c.key), c.value);
        if (c.served) {
            ASSERT_TRUE(checked.text) << c.key << " " << c.value.dump() << ": " << checked.reason;
            EXPECT_EQ(*checked.text, c.served) << c.key << " " << c.value.dump();
        } else {
            EXPECT_FALSE(checked.text) << c.key << " " << c.value.dump() << " was taken";
            // The reason has to name the key, so the operator can tell which value was refused.
            EXPECT_NE(checked.reason.find(c.key), std::string::npos) << checked.reason;
        }
    }
}

// Shares are in ten-thousandths here, so {9000, 1000} means 90 and 10 percent. Arm i is called
// "arm<i>" and has i as its value, which lets the tests find an arm from its index.
Experiments::Experiment Split(std::vector<int> shares) {
    Experiments::Experiment e;
    e.name = "split";
    for (std::size_t i = 0; i < shares.size(); ++i) e.arms.push_back({"arm" + std::to_string(i), std::to_string(i), shares[i], false});
    return e;
}

TEST(ArmsTest, InstallsFallIntoArmsByTheirShares) {
    for (const auto& shares : {std::vector<int>{5000, 5000}, std::vector<int>{9000, 1000}, std::vector<int>{2000, 3000, 5000}}) {
        const auto experiment = Split(shares);
        std::map<std::string, int> counts;
        constexpr int kInstalls = 20000;
        // The install names are a fixed series, not random ones, so each run puts the same
        // question to ArmOf.
        for (int i = 0; i < kInstalls; ++i) ++counts[Experiments::ArmOf(experiment, "install-" + std::to_string(i))->name];
        for (std::size_t a = 0; a < shares.size(); ++a) {
            // Scaled to the unit of the shares: 10000 of 20000 installs give 5000.
            const double share = counts["arm" + std::to_string(a)] * 10000.0 / kInstalls;
            // 150 is 1.5 percentage points, or 300 installs. For an even split the standard
            // deviation is about 71 installs, so a fair spread stays well inside.
            EXPECT_NEAR(share, shares[a], 150) << "arm " << a << " of " << shares.size();
        }
    }
}

TEST(ArmsTest, StoppingAnArmMovesOnlyItsInstalls) {
    auto experiment = Split({3000, 3000, 4000});
    std::map<std::string, std::string> before;
    // Arms are remembered by name, because the experiment itself is changed below and asked again.
    for (int i = 0; i < 3000; ++i) before["i" + std::to_string(i)] = Experiments::ArmOf(experiment, "i" + std::to_string(i))->name;
    experiment.arms[1].stopped = true;
    int moved = 0;
    for (const auto& [install, arm] : before) {
        const std::string now = Experiments::ArmOf(experiment, install)->name;
        EXPECT_NE(now, "arm1");
        // Installs outside the stopped arm must stay where they were; otherwise stopping one arm
        // would mix up the groups that are still being compared.
        if (arm != "arm1") {
            EXPECT_EQ(now, arm) << install;
        }
        // Adds 1 when the arm changed. With the checks above that means exactly the installs that
        // were in arm1: at 3000 of 10000, about 900 of the 3000.
        moved += arm != now;
    }
    EXPECT_GT(moved, 700);  // about a third of them were in the stopped arm
    EXPECT_LT(moved, 1100);
}

class ConfigApiTest : public ServerFixture {};

TEST_F(ConfigApiTest, TheDocumentHoldsEveryKeyWithTheGamesDefaults) {
    const std::string token = SignIn("install-config-1");
    const Answer answer = Get("/v1/config", token);
    ASSERT_EQ(answer.status, 200);
    // Goes through the game's own map, not the server's key table, so a key the server forgot
    // shows up here.
    for (const auto& [key, value] : huefall::RemoteConfigDefaults::AsMap()) EXPECT_EQ(answer.body[key], value) << key;
    // Without an experiment "arms" is an empty object, not missing or null.
    EXPECT_EQ(answer.body["arms"], nlohmann::json::object());
    // The document is only given to a signed-in install.
    EXPECT_EQ(Get("/v1/config").status, 401);
}

TEST_F(ConfigApiTest, ARefusedValueIsNeverServedAndAnAcceptedOneIs) {
    const std::string token = SignIn("install-config-2");
    OperatorSignIn();
    const Answer refused = Operator("PUT", "/v1/operator/config/levelA_Val", {{"value", "seven"}});
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body["error"], "bad_value");
    EXPECT_NE(refused.body["message"].get<std::string>().find("levelA_Val"), std::string::npos);
    // The refused PUT must leave the served value alone, here still the default "2".
    EXPECT_EQ(Get("/v1/config", token).body["levelA_Val"], "2");

    // Sent as the number 9, served as the text "9".
    EXPECT_EQ(Operator("PUT", "/v1/operator/config/levelA_Val", {{"value", 9}}).status, 200);
    EXPECT_EQ(Get("/v1/config", token).body["levelA_Val"], "9");
    const Answer view = Operator("GET", "/v1/operator/config");
    // Without this flag the test would pass if the key were missing from the list, since the
    // checks in the loop would not run.
    bool seen = false;
    for (const auto& key : view.body["keys"])
        if (key["key"] == "levelA_Val") {
            seen = true;
            EXPECT_EQ(key["kind"], "integer");
            EXPECT_EQ(key["default"], "2");
            EXPECT_EQ(key["value"], "9");
        }
    EXPECT_TRUE(seen);
    // Deleting removes the operator's value, not the key: the default is served again.
    EXPECT_EQ(Operator("DELETE", "/v1/operator/config/levelA_Val").status, 200);
    EXPECT_EQ(Get("/v1/config", token).body["levelA_Val"], "2");
    // An unknown key is a missing resource (404), unlike a bad value for a known key (400).
    EXPECT_EQ(Operator("PUT", "/v1/operator/config/no_such_key", {{"value", 1}}).status, 404);
}

// Shares in the API are percentages, 50 and 50, not the ten-thousandths that Split uses.
TEST_F(ConfigApiTest, AnExperimentKeepsEachInstallInOneArmUntilItEnds) {
    OperatorSignIn();
    const Answer made = Operator("POST", "/v1/operator/experiments",
                                 {{"name", "rating"}, {"key", "ratingPanel_Shown_In_Level"},
                                  {"arms", {{{"name", "early"}, {"value", "5"}, {"share", 50}}, {{"name", "late"}, {"value", 20}, {"share", 50}}}}});
    ASSERT_EQ(made.status, 201) << made.body.dump();
    std::map<std::string, int> arms;
    for (int i = 0; i < 20; ++i) {
        const std::string token = SignIn("install-exp-" + std::to_string(i));
        const Answer first = Get("/v1/config", token);
        const std::string arm = first.body["arms"]["rating"];
        // One value was posted as the text "5", the other as the number 20; the game gets text for
        // both.
        EXPECT_EQ(first.body["ratingPanel_Shown_In_Level"], arm == "early" ? "5" : "20");
        EXPECT_EQ(Get("/v1/config", token).body["arms"]["rating"], arm);  // the same arm on the next fetch
        ++arms[arm];
    }
    // With even shares, twenty installs all landing in one arm would be about a one in 500000
    // chance, so an empty arm points to a broken split.
    EXPECT_GT(arms["early"], 0);
    EXPECT_GT(arms["late"], 0);

    const std::string id = std::to_string(made.body["id"].get<int>());
    // Ending with a winner makes its value the one everybody gets: the new install below is served
    // "20" and belongs to no arm.
    EXPECT_EQ(Operator("POST", "/v1/operator/experiments/" + id + "/stop", {{"winner", "late"}}).status, 200);
    const std::string token = SignIn("install-exp-after");
    const Answer after = Get("/v1/config", token);
    EXPECT_EQ(after.body["ratingPanel_Shown_In_Level"], "20");
    EXPECT_EQ(after.body["arms"], nlohmann::json::object());
}

TEST_F(ConfigApiTest, ExperimentsThatCannotRunAreRefusedWithTheReason) {
    OperatorSignIn();
    // json::array keeps the pair a list whatever it holds; plain braces become an object when
    // every element is a two-item list that starts with a string.
    const auto arms = [](nlohmann::json a, nlohmann::json b) { return nlohmann::json::array({a, b}); };
    const nlohmann::json good = arms({{"name", "a"}, {"value", "1"}, {"share", 90}}, {{"name", "b"}, {"value", "2"}, {"share", 10}});
    struct Case {
        nlohmann::json body;
        int status;
        const char* code;
    };
    // Each body has one flaw. In x1 the shares add up to 90, not 100; in x2 one arm's value fails
    // the key's own check; x5 has a single arm and x6 the same arm twice; in x7 a share is text,
    // which is refused even though "50" could be read as a number.
    const Case cases[] = {
        {{{"name", "x1"}, {"key", "levelB_Val"}, {"arms", arms({{"name", "a"}, {"value", "1"}, {"share", 60}}, {{"name", "b"}, {"value", "2"}, {"share", 30}})}}, 400, "bad_share"},
        {{{"name", "x2"}, {"key", "levelB_Val"}, {"arms", arms({{"name", "a"}, {"value", "one"}, {"share", 50}}, {{"name", "b"}, {"value", "2"}, {"share", 50}})}}, 400, "bad_value"},
        {{{"name", "x3"}, {"key", "nope"}, {"arms", good}}, 400, "unknown_key"},
        {{{"name", "x 4"}, {"key", "levelB_Val"}, {"arms", good}}, 400, "bad_name"},
        {{{"name", "x5"}, {"key", "levelB_Val"}, {"arms", nlohmann::json::array({good[0]})}}, 400, "bad_arms"},
        {{{"name", "x6"}, {"key", "levelB_Val"}, {"arms", arms(good[0], good[0])}}, 400, "bad_arms"},
        {{{"name", "x7"}, {"key", "levelB_Val"}, {"arms", arms({{"name", "a"}, {"value", "1"}, {"share", "50"}}, {{"name", "b"}, {"value", "2"}, {"share", 50}})}}, 400, "bad_share"},
    };
    for (const Case& c : cases) {
        const Answer answer = Operator("POST", "/v1/operator/experiments", c.body);
        EXPECT_EQ(answer.status, c.status) << c.body.dump();
        EXPECT_EQ(answer.body["error"], c.code) << c.body.dump() << " " << answer.body.dump();
    }
    // The same arms are now accepted, so the refusals above came from the flaw in each body and
    // not from the arms they share.
    EXPECT_EQ(Operator("POST", "/v1/operator/experiments", {{"name", "ok"}, {"key", "levelB_Val"}, {"arms", good}}).status, 201);
    // A key can be in only one running experiment, or two would compete for its value.
    EXPECT_EQ(Operator("POST", "/v1/operator/experiments", {{"name", "ok2"}, {"key", "levelB_Val"}, {"arms", good}}).body["error"], "key_busy");
    // levelA_Val is free, so only the repeated name can be the cause.
    EXPECT_EQ(Operator("POST", "/v1/operator/experiments", {{"name", "ok"}, {"key", "levelA_Val"}, {"arms", good}}).body["error"], "name_taken");
    // None of the refused requests left a row behind.
    EXPECT_EQ(CountRows("experiments"), 1);
}

TEST_F(ConfigApiTest, AStoppedArmSendsItsInstallsToTheArmsLeft) {
    OperatorSignIn();
    const Answer made = Operator("POST", "/v1/operator/experiments",
                                 {{"name", "theme"}, {"key", "CurrentActiveTheme"},
                                  {"arms", {{{"name", "basic"}, {"value", 0}, {"share", 50}}, {{"name", "space"}, {"value", 1}, {"share", 50}}}}});
    const std::string id = std::to_string(made.body["id"].get<int>());
    const Answer stopped = Operator("POST", "/v1/operator/experiments/" + id + "/arms/space/stop");
    ASSERT_EQ(stopped.status, 200) << stopped.body.dump();
    // Arms come back in the order they were posted, so index 1 is "space".
    EXPECT_TRUE(stopped.body["arms"][1]["stopped"].get<bool>());
    // Half of these installs would be expected in "space"; with it stopped, all ten must get
    // "basic".
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Get("/v1/config", SignIn("install-stop-" + std::to_string(i))).body["arms"]["theme"], "basic");
    // The last running arm cannot be stopped by itself, since its installs would have no arm to go
    // to; ending the whole experiment is a separate request.
    EXPECT_EQ(Operator("POST", "/v1/operator/experiments/" + id + "/arms/basic/stop").body["error"], "last_arm");
    EXPECT_EQ(Operator("POST", "/v1/operator/experiments/" + id + "/arms/none/stop").status, 404);
    EXPECT_EQ(Operator("POST", "/v1/operator/experiments/999/stop").status, 404);
}

}  // namespace
}  // namespace huefall::server::test
