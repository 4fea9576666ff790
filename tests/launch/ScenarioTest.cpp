// Each scenario shows its mechanic at work on the real level screen, and the registry refuses
// what would make a name ambiguous.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/EngineHarness.h"
#include "launch/ScenarioRun.h"
#include "launch/scenarios/ScenarioRegistry.h"
#include "level/Ball.h"
#include "level/Bucket.h"
#include "level/GamePlayScreenManager.h"
#include "level/MovingRigidBar.h"

namespace huefall {
namespace {

// The sum runs over all buckets found, so a case can ask for "more than zero" without knowing
// which bucket the balls reach.
int Counted(engine::Engine& engine) {
    int counted = 0;
    for (const Bucket* bucket : engine.FindObjectsOfType<Bucket>()) counted += bucket->reducedBall;
    return counted;
}

// Stops at the first ball that passes; with no balls in the scene the answer is false, so a case
// polled before the first ball appears simply waits on.
bool AnyBall(engine::Engine& engine, const std::function<bool(const Ball&)>& test) {
    for (const Ball* ball : engine.FindObjectsOfType<Ball>()) {
        if (test(*ball)) return true;
    }
    return false;
}

struct ScenarioCase {
    // Looks the scenario up in the registry and also becomes the test's name, so it must match the
    // registered name exactly.
    const char* name;
    // What shows the mechanic at work.
    std::function<bool(engine::Engine&)> atWork;
};

// The order matters: the registry test below compares this table with the registered scenarios
// index by index, so a new scenario needs its entry here at the same position.
const ScenarioCase kScenarios[] = {
    {"gear", [](engine::Engine& e) { return Counted(e) > 0 && AnyBall(e, [](const Ball& b) { return b.gameObject().tag == "Red"; }); }},
    {"pipes", [](engine::Engine& e) { return Counted(e) > 0; }},
    {"filters", [](engine::Engine& e) { return Counted(e) > 0; }},  // its bucket takes magenta balls only
    {"moving-bar",
     [](engine::Engine& e) {
         // The bar may not be found, hence the null check before its position is read. It must
         // stand right of x = -1.3 in the same frame in which a bucket has counted a ball.
         const MovingRigidBar* bar = e.FindObjectOfType<MovingRigidBar>();
         return bar && bar->transform().position().x > -1.3f && Counted(e) > 0;
     }},
    {"small-balls",
     [](engine::Engine& e) {
         // The scale is compared exactly, which holds only while the shrinking rule assigns
         // smallBallScale itself. One single ball has to be both blue and small.
         return Counted(e) > 0 && AnyBall(e, [](const Ball& b) {
                    return b.gameObject().tag == "Blue" && b.transform().localScale.x == b.smallBallScale;
                });
     }},
};

class ScenarioTest : public ::testing::TestWithParam<ScenarioCase> {};

TEST_P(ScenarioTest, StartsAtOnceAndShowsItsMechanicWithinTenSeconds) {
    const Scenario* scenario = ScenarioRegistry::Game().Find(GetParam().name);
    ASSERT_NE(scenario, nullptr);
    engine::EngineHarness h;
    // An empty optional means the scenario opened. The level screen's Instance() is used only
    // after this, once there is a screen to ask.
    ASSERT_EQ(ScenarioRun::Open(h.engine(), *scenario), std::nullopt);
    EXPECT_TRUE(h.StepUntil([&] { return GamePlayScreenManager::Instance()->isTimerRunning; }, 3)) << "no Play press needed";
    EXPECT_EQ(GamePlayScreenManager::Instance()->episodeActiveNumber, scenario->slot.episode);
    // The condition is polled as the engine steps and needs to hold just once, so a passing moment
    // such as a red ball still in flight is enough.
    EXPECT_TRUE(h.StepUntil([&] { return GetParam().atWork(h.engine()); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Each, ScenarioTest, ::testing::ValuesIn(kScenarios), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest allows only letters, digits and underscores in test names, so "moving-bar"
    // becomes "moving_bar".
    for (char& c : name) c = c == '-' ? '_' : c;
    return name;
});

TEST(ScenarioRegistryTest, EveryRegisteredScenarioIsCheckedAboveAndListedWithWhatItShows) {
    const auto& all = ScenarioRegistry::Game().All();
    // Equal sizes are asserted first because the loop uses the same index on both tables and would
    // otherwise run past the shorter one.
    ASSERT_EQ(all.size(), std::size(kScenarios));
    const std::string list = ScenarioRun::List();
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name, kScenarios[i].name);
        EXPECT_NE(list.find(all[i].name + "  " + all[i].about + "\n"), std::string::npos) << list;
        EXPECT_GT(all[i].frames, 0);
    }
    EXPECT_EQ(ScenarioRegistry::Game().Names(), "gear, pipes, filters, moving-bar, small-balls");
}

TEST(ScenarioRegistryTest, ANameTakenTwiceOrTheListWordIsRefused) {
    // A registry of its own, so the names added here do not end up among the game's scenarios.
    ScenarioRegistry scenarios;
    scenarios.Add({"one", "a", {0, 7}, 60, {}});
    EXPECT_THROW(scenarios.Add({"one", "b", {0, 7}, 60, {}}), std::invalid_argument);
    // "list" is refused as a name because --scenario list already asks for the listing.
    EXPECT_THROW(scenarios.Add({"list", "c", {0, 7}, 60, {}}), std::invalid_argument);
    EXPECT_THROW(scenarios.Add({"", "d", {0, 7}, 60, {}}), std::invalid_argument);
    // One entry after four calls shows that a refused scenario leaves nothing behind in the
    // registry.
    EXPECT_EQ(scenarios.All().size(), 1u);
    EXPECT_EQ(scenarios.Find("One"), nullptr) << "names are exact";
}

}  // namespace
}  // namespace huefall
