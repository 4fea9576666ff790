// An entry pipe sends a ball of any colour to its exit point at depth 0 with half its velocity;
// pipe labels take their record's colour.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ObjectSteps.h"
#include "data/GameConstants.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TextMesh.h"
#include "scenes/Palette.h"

namespace huefall::test {
namespace {

using engine::Vector2;

// Sends balls and a plain body into an entry pipe and reads the labels of all four pipe kinds. The
// helper here builds a pipe record whose exit point and colour are stored as strings in its
// properties. A test adds such records to the level's layout before opening it, since opening
// turns the layout into scene objects. The movement tests then step the physics and compare
// position and velocity, while the label test inspects the placed objects without stepping.
std::shared_ptr<GameNonBoosters> EntryPipe(float x, float y, float exitX, float exitY, Colour colour = Colour::Basic) {
    auto piece = Piece(NonBoosterType::InLoaderPipe, x, y);
    piece->NonBoosterProperties.Set(GameConstants::NonBoosterMovingPosx, std::to_string(exitX));
    piece->NonBoosterProperties.Set(GameConstants::NonBoosterMovingPosy, std::to_string(exitY));
    piece->NonBoosterProperties.Set(GameConstants::NonBoosterColor, std::to_string(static_cast<int>(colour)));
    return piece;
}

// The parameter is the ball's colour. The pipe stays red, so in every case but Red the colours
// differ and the ball must still pass.
class EntryPipeTest : public ::testing::TestWithParam<Colour> {};

// Without gravity the ball's velocity before and after the move differs only by the pipe.
TEST_P(EntryPipeTest, AnyBallLeavesAtTheExitWithHalfItsVelocity) {
    LevelHarness level;
    AddPiece(level, 0, 7, EntryPipe(-1, 0, 2, 3, Colour::Red));
    level.Open(0, 7);
    engine::Physics2D::SetGravity({0, 0});
    // The ball starts one unit left of the pipe at depth 0.5, so a final depth of 0 can only come
    // from the move.
    Ball& ball = DropBall(GetParam(), {-2, 0, 0.5f});
    // With neither drag nor gravity the velocity stays at 3, 1 until the pipe changes it.
    BodyOf(ball).SetDrag(0);
    BodyOf(ball).SetVelocity({3, 1});
    engine::Handle<engine::GameObject> handle(&ball.gameObject());
    Vector2 before = BodyOf(ball).velocity();
    // The limit of 1 lies between the pipe at -1 and the exit at 2, so the loop ends in the frame
    // of the jump. The cap of 60 frames ends it if the ball never gets there.
    for (int frame = 0; frame < 60 && handle->transform().position().x < 1; ++frame) {
        // Sampled ahead of each step, so after the loop it holds the last velocity from before the
        // jump.
        before = BodyOf(ball).velocity();
        level.h.Step();
    }
    const engine::Vector3 at = handle->transform().position();
    ASSERT_EQ(at, (engine::Vector3{2, 3, 0})) << "moved this frame, to the exit at depth 0";
    EXPECT_NEAR(BodyOf(ball).velocity().x, before.x / 2, 1e-4);
    EXPECT_NEAR(BodyOf(ball).velocity().y, before.y / 2, 1e-4);
    // Shows that the ball met the pipe at nearly its full speed of 3; otherwise halving a value
    // close to zero would prove little.
    EXPECT_GT(before.x, 2.9f);
}

INSTANTIATE_TEST_SUITE_P(Colours, EntryPipeTest,
                         ::testing::Values(Colour::Basic, Colour::Red, Colour::Blue, Colour::Yellow, Colour::Green, Colour::Magenta,
                                           Colour::Cyan, Colour::Black, Colour::Orange),
                         [](const auto& info) { return std::string(HueOf(info.param).word); });

// A body with no ball tag goes through the pipe unmoved.
TEST(EntryPipeOtherTest, OtherBodiesAreIgnored) {
    LevelHarness level;
    AddPiece(level, 0, 7, EntryPipe(0, 0, 2, 3));
    level.Open(0, 7);
    engine::GameObject* crate = engine::CreateGameObject("Crate");
    crate->transform().localPosition = {0, 1, 0};
    crate->AddComponent<engine::Rigidbody2D>();
    crate->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    level.h.StepSeconds(0.5);
    // The crate falls from height 1 over the pipe. An x below 0.5 rules out the exit at 2, and a y
    // below 0 shows that it fell on past the pipe.
    EXPECT_LT(crate->transform().position().x, 0.5f);
    EXPECT_LT(crate->transform().position().y, 0.0f);
}

struct LabelCase {
    Colour colour;
    engine::Color label;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of LabelCase.
// Failures then show the colour word instead of raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << HueOf(c.colour).word; }

class PipeLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The entry pipe's label is its second child; the spawn, half spawn and exit pipes' is the first.
TEST_P(PipeLabelTest, EveryPipeLabelTakesTheRecordsColourAboveTheBalls) {
    LevelHarness level;
    const int colour = static_cast<int>(GetParam().colour);
    AddPiece(level, 0, 7, EntryPipe(-2, 0, 0, 0, GetParam().colour));
    for (NonBoosterType type : {NonBoosterType::LoaderPipe, NonBoosterType::HalfLoaderPipe, NonBoosterType::OutLoderPipe}) {
        auto piece = Piece(type, 1, 2);
        piece->NonBoosterProperties.Set(GameConstants::NonBoosterColor, std::to_string(colour));
        AddPiece(level, 0, 7, piece);
    }
    level.Open(0, 7);
    // Each object name is paired with the child index of its label, counted from zero, so the
    // entry pipe's second child is 1.
    const std::pair<const char*, int> labels[] = {{"EntryPipe", 1}, {"SpawnPipe", 0}, {"HalfSpawnPipe", 0}, {"ExitPipe", 0}};
    for (const auto& [name, child] : labels) {
        auto* text = Only(level, name).GetChild(child)->GetComponent<engine::TextMesh>();
        // Asserted rather than expected, because the next lines read through the pointer.
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->color, GetParam().label) << name;
        EXPECT_EQ(text->sortingOrder, 4) << name;
    }
}

// Basic has the pure black label and Black a mid grey, so the two remain distinct. Yellow's green
// and blue parts are 235/255 and 4/255.
INSTANTIATE_TEST_SUITE_P(
    Colours, PipeLabelTest,
    ::testing::Values(LabelCase{Colour::Basic, {0, 0, 0, 1}}, LabelCase{Colour::Red, {1, 0, 0, 1}},
                      LabelCase{Colour::Yellow, {1, 0.92156863f, 0.015686275f, 1}}, LabelCase{Colour::Green, {0, 1, 0, 1}},
                      LabelCase{Colour::Blue, {0, 0, 1, 1}}, LabelCase{Colour::Magenta, {1, 0, 1, 1}},
                      LabelCase{Colour::Cyan, {0, 1, 1, 1}}, LabelCase{Colour::Black, {0.5f, 0.5f, 0.5f, 1}},
                      LabelCase{Colour::Orange, {1, 100.0f / 255.0f, 0, 1}}),
    [](const auto& info) { return std::string(HueOf(info.param.colour).word); });

}  // namespace
}  // namespace huefall::test
