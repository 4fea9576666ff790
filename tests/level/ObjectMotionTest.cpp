// Gears spin by their record's angle, placed objects move back and forth in legs of 2.5 s that
// land exactly on their ends, and a paused game holds all of them still.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ObjectSteps.h"
#include "engine/Time.h"

namespace huefall::test {
namespace {

using engine::Vector3;

// The change of angle, taken the short way round.
float Turned(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

struct SpinCase {
    const char* name;
    int angle;
    float degreesPerSecond;  // counter-clockwise positive
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

class GearSpinTest : public ::testing::TestWithParam<SpinCase> {};

// Measured over a tenth of a second, so that a turn cannot hide in whole revolutions.
TEST_P(GearSpinTest, TurnsByAngleTimesOneHundredFiftyDegreesASecond) {
    LevelHarness level;
    AddPiece(level, 0, 7, Piece(NonBoosterType::RedGear, 0, 0, GameEnums::HintsType::None, GetParam().angle));
    level.Open(0, 7);
    engine::GameObject& gear = Only(level, "Gear_red");
    for (int tenth = 0; tenth < 10; ++tenth) {
        const float before = gear.transform().eulerAngles().z;
        level.h.Step(6);
        EXPECT_NEAR(Turned(before, gear.transform().eulerAngles().z), GetParam().degreesPerSecond / 10, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, GearSpinTest,
                         ::testing::Values(SpinCase{"TwoTurnsCounterClockwise", 2, 300}, SpinCase{"MinusOneTurnsClockwise", -1, -150},
                                           SpinCase{"ZeroStandsStill", 0, 0}, SpinCase{"OneTurnsSlowly", 1, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MoverCase {
    const char* name;
    NonBoosterType type;
    const char* templateName;
};

void PrintTo(const MoverCase& c, std::ostream* os) { *os << c.name; }

const MoverCase kMovers[] = {
    {"Filter", NonBoosterType::BlueFilter, "Filter_blue"},
    {"Bar", NonBoosterType::MovingRigidBar, "MovingBar"},
    {"Gear", NonBoosterType::Gear, "Gear_plain"},
    {"Bucket", NonBoosterType::RedBucket, "Bucket_basic_red"},
};

class MoveObjectTest : public ::testing::TestWithParam<MoverCase> {};

// Positions frame by frame from (-1, 1) to (1.5, -0.5) and back: each leg is 150 frames and
// ends exactly on its point; halfway is halfway.
TEST_P(MoveObjectTest, LegsTakeTwoAndAHalfSecondsAndLandExactly) {
    LevelHarness level;
    AddPiece(level, 0, 7, MovingPiece(GetParam().type, -1, 1, 1.5f, -0.5f));
    level.Open(0, 7);
    engine::GameObject& mover = Only(level, GetParam().templateName);
    const Vector3 a{-1, 1, mover.transform().position().z};
    const Vector3 b{1.5f, -0.5f, a.z};
    std::vector<Vector3> at;
    for (int frame = 0; frame < 620; ++frame) {
        at.push_back(mover.transform().position());
        level.h.Step();
    }
    std::vector<size_t> arrivals;  // frames that stand exactly on an end after moving
    for (size_t i = 1; i < at.size(); ++i) {
        const bool onEnd = at[i] == a || at[i] == b;
        if (onEnd && !(at[i - 1] == at[i])) arrivals.push_back(i);
    }
    ASSERT_GE(arrivals.size(), 3u);
    EXPECT_EQ(at[arrivals[0]], b);
    EXPECT_EQ(at[arrivals[1]], a);
    EXPECT_EQ(at[arrivals[2]], b);
    EXPECT_EQ(arrivals[1] - arrivals[0], 150u);
    EXPECT_EQ(arrivals[2] - arrivals[1], 150u);
    const Vector3 half = at[arrivals[0] + 75];
    EXPECT_NEAR(half.x, 0.25f, 1e-4);
    EXPECT_NEAR(half.y, 0.25f, 1e-4);
    EXPECT_FALSE(at[arrivals[0] + 1] == b) << "no pause at either end";
}

INSTANTIATE_TEST_SUITE_P(Kinds, MoveObjectTest, ::testing::ValuesIn(kMovers), [](const auto& info) { return std::string(info.param.name); });

// A mover whose far end is where it stands keeps its legs running and stays put; one knocked off
// its path is set back on it by the next frame of its leg.
TEST(MoveObjectEdgeTest, FarEndAtTheStartStaysAndADisplacedMoverSnapsBack) {
    LevelHarness level;
    AddPiece(level, 0, 7, MovingPiece(NonBoosterType::BlueFilter, 0.5f, 0.5f, 0.5f, 0.5f));
    AddPiece(level, 0, 7, MovingPiece(NonBoosterType::RedFilter, 0, -1, 2, -1));
    level.Open(0, 7);
    engine::GameObject& still = Only(level, "Filter_blue");
    engine::GameObject& mover = Only(level, "Filter_red");
    level.h.Step(30);
    mover.transform().SetPosition({-2, 3, 0});
    level.h.Step();
    EXPECT_NEAR(mover.transform().position().y, -1, 1e-6);
    EXPECT_GT(mover.transform().position().x, 0);
    for (int i = 0; i < 400; ++i) {
        level.h.Step();
        ASSERT_EQ(still.transform().position(), (Vector3{0.5f, 0.5f, still.transform().position().z}));
    }
}

// With the time scale at 0 gears and movers stand still; they go on where they stopped.
TEST(PausedObjectsTest, ATimeScaleOfZeroHoldsGearsAndMovers) {
    LevelHarness level;
    AddPiece(level, 0, 7, Piece(NonBoosterType::Gear, -1, 2, GameEnums::HintsType::None, 2));
    AddPiece(level, 0, 7, MovingPiece(NonBoosterType::MovingRigidBar, 0, 0, 2, 0));
    AddPiece(level, 0, 7, MovingPiece(NonBoosterType::GreenFilter, 0, -2, -2, -2));
    level.Open(0, 7);
    level.h.Step(20);
    engine::GameObject& gear = Only(level, "Gear_plain");
    engine::GameObject& bar = Only(level, "MovingBar");
    engine::GameObject& filter = Only(level, "Filter_green");
    engine::Time::SetTimeScale(0);
    const float angle = gear.transform().eulerAngles().z;
    const Vector3 barAt = bar.transform().position(), filterAt = filter.transform().position();
    level.h.Step(120);
    EXPECT_EQ(gear.transform().eulerAngles().z, angle);
    EXPECT_EQ(bar.transform().position(), barAt);
    EXPECT_EQ(filter.transform().position(), filterAt);
    engine::Time::SetTimeScale(1);
    level.h.Step(6);
    EXPECT_NEAR(Turned(angle, gear.transform().eulerAngles().z), 30, 0.01f);
    EXPECT_NEAR(bar.transform().position().x - barAt.x, 6 * 2.0f / 150, 1e-4);
}

}  // namespace
}  // namespace huefall::test
