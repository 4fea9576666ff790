// The start sequence and where the spawn tick drops its balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/Engine.h"
#include "level/Ball.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

// Equality is approximate, within 0.05 on each axis, so a ball at (-1.01, 2.98) equals an expected
// (-1, 3). The name must match exactly.
struct Dropped {
    std::string name;
    float x, y;
    // Within the little a ball falls and spreads in its first frame.
    bool operator==(const Dropped& o) const { return name == o.name && std::abs(x - o.x) < 0.05f && std::abs(y - o.y) < 0.05f; }
};

// Makes a failed comparison of two lists print lines such as "Red at (-1, 3)".
void PrintTo(const Dropped& d, std::ostream* os) { *os << d.name << " at (" << d.x << ", " << d.y << ")"; }

// Keeps the order in which the engine returns the balls. Vectors are compared element by element,
// so expected lists must follow that order too.
std::vector<Dropped> BallsIn(LevelHarness& level) {
    std::vector<Dropped> found;
    for (Ball* ball : level.h.engine().FindObjectsOfType<Ball>()) {
        const engine::Vector3 at = ball->transform().position();
        found.push_back({ball->gameObject().name, at.x, at.y});
    }
    return found;
}

// Steps to just after the first spawn tick of a level whose start button was pressed.
std::vector<Dropped> FirstTick(LevelHarness& level) {
    level.Screen().StartGame();
    // The result is not checked: if no ball comes within 3 s, the list is empty and the caller's
    // comparison fails.
    level.h.StepUntil([&] { return !level.h.engine().FindObjectsOfType<Ball>().empty(); }, 3.0);
    // Spawned balls have not moved yet in the frame they appear.
    return BallsIn(level);
}

// With the removal zone below the play area switched off, every ball that came is still there
// to be counted.
void KeepBallsInView(LevelHarness& level) { level.h.Require("PlayArea/BallDisableZone").SetActive(false); }

// The test takes pipe positions and record colours from arrays of three, so neither count may
// exceed 3.
struct SpawnCase {
    const char* name;
    int pipes;
    int records;
    std::vector<Dropped> expected;
};

class SpawnTickTest : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(SpawnTickTest, BallsDropFromThePipesOrFromTheFirstRecord) {
    LevelHarness level;
    Level& record = LevelAt(*level.catalogue, 0, 7);
    // Pipes stand at y = 4 and records at y = 3 with other x values, so the place of a ball tells
    // which of the two it was dropped from.
    const float pipeX[] = {-2, 2, 0};
    for (int i = 0; i < GetParam().pipes; ++i) record.GameLayout->NonBoosters->push_back(Piece(NonBoosterType::LoaderPipe, pipeX[i], 4));
    const Colour colours[] = {Colour::Red, Colour::Blue, Colour::Green};
    for (int i = 0; i < GetParam().records; ++i) record.ItemsList->Spawnee->push_back(Spawn(colours[i], -1 + i, 3));
    level.Open(0, 7);
    level.Screen().StartGame();
    // The first tick comes 2.7 s after the press; the extra frame makes sure it has run, and the
    // next one, at 3.4 s, is still far off.
    level.h.StepSeconds(2.7 + 1.0 / 60);
    EXPECT_EQ(BallsIn(level), GetParam().expected);
}

// Exactly two pipes make the pipes count: a single record feeds both, two records feed one each,
// and three records give no ball. With none, one or three pipes, the first record drops at its own
// place.
INSTANTIATE_TEST_SUITE_P(
    PipesAndRecords, SpawnTickTest,
    ::testing::Values(SpawnCase{"NoPipe", 0, 1, {{"Red", -1, 3}}},
                      SpawnCase{"OnePipeUsesTheRecordsPlace", 1, 2, {{"Red", -1, 3}}},
                      SpawnCase{"TwoPipesOneRecord", 2, 1, {{"Red", -2, 4}, {"Red", 2, 4}}},
                      SpawnCase{"TwoPipesTwoRecords", 2, 2, {{"Red", -2, 4}, {"Blue", 2, 4}}},
                      SpawnCase{"TwoPipesThreeRecords", 2, 3, {}},
                      SpawnCase{"ThreePipes", 3, 1, {{"Red", -1, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnTest, AnExitPipeIsNoSpawnPipe) {
    LevelHarness level;
    Level& record = LevelAt(*level.catalogue, 0, 7);
    record.GameLayout->NonBoosters->push_back(Piece(NonBoosterType::OutLoderPipe, 2, 4));
    record.ItemsList->Spawnee->push_back(Spawn(Colour::Magenta, 1, 2));
    level.Open(0, 7);
    // The drop alone would prove little, since a single spawn pipe also leaves the ball at the
    // record's place; the empty list shows that the exit pipe was not taken for one.
    EXPECT_TRUE(level.Screen().spawneeBallData.empty());
    EXPECT_EQ(FirstTick(level), (std::vector<Dropped>{{"Magenta", 1, 2}}));
}

TEST(SpawnTest, TheFirstBallComesAtTwoPointSevenSecondsAndThenEverySevenTenths) {
    LevelHarness level;
    LevelAt(*level.catalogue, 0, 7).ItemsList->Spawnee->push_back(Spawn(Colour::Basic, 0, 3));
    GamePlayScreenManager& screen = level.Open(0, 7);
    // Has to follow Open, because the zone is looked up in the scene that Open builds.
    KeepBallsInView(level);
    const float pressed = level.h.Time();
    screen.StartGame();
    EXPECT_TRUE(level.h.StepUntil([&] { return screen.isTimerRunning; }, 3.0));
    // The timer starts after a wait of two seconds, allowing one frame either way; the first ball
    // follows 0.7 s later.
    EXPECT_NEAR(level.h.Time() - pressed, 2.0f, 1.0f / 60);
    EXPECT_FALSE(screen.shieldPanel->activeSelf());
    EXPECT_TRUE(level.h.StepUntil([&] { return screen.ballInstance.Alive(); }, 3.0));
    EXPECT_NEAR(level.h.Time() - pressed, 2.7f, 1.0f / 60);
    EXPECT_EQ(screen.ballInstance->gameObject().name, "Spawnee");
    EXPECT_EQ(screen.ballInstance->SpawnBallInstance, screen.spawneeBall[0]);
    level.h.StepSeconds(0.7 * 3);
    // The first ball plus three more, one for each 0.7 s stepped.
    EXPECT_EQ(level.h.engine().FindObjectsOfType<Ball>().size(), 4u);
}

TEST(SpawnTest, ASecondPressDuringTheStartWaitKeepsOneRhythm) {
    LevelHarness level;
    LevelAt(*level.catalogue, 0, 7).ItemsList->Spawnee->push_back(Spawn(Colour::Basic, 0, 3));
    GamePlayScreenManager& screen = level.Open(0, 7);
    KeepBallsInView(level);
    screen.StartGame();
    level.h.StepSeconds(1);
    screen.StartGame();
    // Ends 4.2 s after the first press, with ticks at 2.7, 3.4 and 4.1 s: three balls. A second
    // rhythm counted from the second press would add one at 3.7 s, and restarting the wait would
    // leave just that one.
    level.h.StepSeconds(1.7 + 0.7 * 2 + 0.1);
    EXPECT_EQ(level.h.engine().FindObjectsOfType<Ball>().size(), 3u);
}

TEST(SpawnTest, NoSpawnRecordsMeansNoBallsAndNoFault) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    screen.StartGame();
    // Five seconds cover the ticks at 2.7, 3.4, 4.1 and 4.8 s, so the empty list is met repeatedly
    // and not just once.
    level.h.StepSeconds(5);
    EXPECT_TRUE(screen.isTimerRunning);
    EXPECT_TRUE(level.h.engine().FindObjectsOfType<Ball>().empty());
}

TEST(SpawnTest, TheBallsSpreadALittleFromTheSameSpot) {
    LevelHarness level;
    LevelAt(*level.catalogue, 0, 7).ItemsList->Spawnee->push_back(Spawn(Colour::Basic, 0, 3));
    level.Open(0, 7);
    KeepBallsInView(level);
    level.Screen().StartGame();
    level.h.StepSeconds(2.7 + 0.7 * 2 + 0.2);
    const auto balls = BallsIn(level);
    ASSERT_EQ(balls.size(), 3u);
    // One ball off the centre line is enough, so the test does not depend on how far a particular
    // ball was pushed.
    EXPECT_TRUE(std::any_of(balls.begin(), balls.end(), [](const Dropped& d) { return d.x != 0.0f; }));
    for (const Dropped& d : balls) EXPECT_LT(std::abs(d.x), 0.05f) << "a push of at most 0.25 N moves a ball only a little";
}

}  // namespace
}  // namespace huefall::test
