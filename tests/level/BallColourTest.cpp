// Balls change colour in filters and on coloured gears by the mixing table; each object mixes a
// ball once; the fourth episode shrinks plain balls on gears and mixes balls that touch.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ObjectSteps.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/Palette.h"

namespace huefall::test {
namespace {

constexpr const char* kStale = "stale";  // a picture no rule sets: "no change" leaves it

struct MixCase {
    const char* name;
    Colour ball;
    std::vector<NonBoosterType> filters;  // top to bottom
    const char* tag;                      // after the last one
    const char* picture;                  // kStale: the picture was not set
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

using T = NonBoosterType;
const MixCase kMixes[] = {
    {"PlainThroughBlueThenRed", Colour::Basic, {T::BlueFilter, T::RedFilter}, "Magenta", "ball_magenta"},
    {"PlainThroughRedThenBlue", Colour::Basic, {T::RedFilter, T::BlueFilter}, "Magenta", "ball_magenta"},
    {"PlainThroughOrange", Colour::Basic, {T::OrangeFilter}, "Orange", "ball_orange"},
    {"PlainThroughBlack", Colour::Basic, {T::BlackFilter}, "Black", "ball_black"},
    {"RedThroughRedKeepsItsPicture", Colour::Red, {T::RedFilter}, "Red", kStale},
    {"RedThroughGreen", Colour::Red, {T::GreenFilter}, "Yellow", "ball_yellow"},
    {"RedThroughYellow", Colour::Red, {T::YellowFilter}, "Orange", "ball_orange"},
    {"RedThroughCyanStaysRed", Colour::Red, {T::CyanFilter}, "Red", kStale},
    {"BlueThroughGreen", Colour::Blue, {T::GreenFilter}, "Cyan", "ball_cyan"},
    {"BlueThroughYellow", Colour::Blue, {T::YellowFilter}, "Green", "ball_green"},
    {"GreenThroughYellowIsBlue", Colour::Green, {T::YellowFilter}, "Blue", "ball_blue"},
    {"YellowThroughGreenIsCyan", Colour::Yellow, {T::GreenFilter}, "Cyan", "ball_cyan"},
    {"GreenThroughRed", Colour::Green, {T::RedFilter}, "Yellow", "ball_yellow"},
    {"YellowThroughBlue", Colour::Yellow, {T::BlueFilter}, "Green", "ball_green"},
    {"OrangeThroughRedGetsItsPictureAgain", Colour::Orange, {T::RedFilter}, "Orange", "ball_orange"},
    {"OrangeThroughBlue", Colour::Orange, {T::BlueFilter}, "Black", "ball_black"},
    {"OrangeThroughGreen", Colour::Orange, {T::GreenFilter}, "Cyan", "ball_cyan"},
    {"OrangeThroughYellowStays", Colour::Orange, {T::YellowFilter}, "Orange", kStale},
    {"MagentaNeverChanges", Colour::Magenta, {T::RedFilter, T::BlueFilter, T::GreenFilter, T::YellowFilter}, "Magenta", kStale},
    {"CyanNeverChanges", Colour::Cyan, {T::RedFilter, T::BlueFilter, T::GreenFilter, T::YellowFilter}, "Cyan", kStale},
    {"BlackNeverChanges", Colour::Black, {T::RedFilter, T::BlueFilter, T::GreenFilter, T::YellowFilter}, "Black", kStale},
    {"ColouredGearMixesLikeAFilter", Colour::Red, {T::BlueGear}, "Magenta", "ball_magenta"},
    {"PlainGearLeavesAPlainBall", Colour::Basic, {T::Gear}, "Spawnee", kStale},
};

class BallMixTest : public ::testing::TestWithParam<MixCase> {};

// A ball falls through a column of objects at x = 0.
TEST_P(BallMixTest, BallFallsThroughTheColumnAndEndsMixed) {
    LevelHarness level;
    float y = 1.5f;
    for (NonBoosterType type : GetParam().filters) {
        // Gears sit off the column, so the ball grazes the ring that colours it, not the disc.
        const bool gear = type == T::Gear || type == T::BlueGear;
        AddPiece(level, 0, 7, Piece(type, gear ? 0.52f : 0.0f, y));
        y -= 1;
    }
    level.Open(0, 7);
    Ball& ball = DropBall(GetParam().ball, {0, 2.5f, 0});
    engine::Handle<engine::GameObject> handle(&ball.gameObject());
    ball.gameObject().GetComponent<engine::SpriteRenderer>()->sprite = kStale;
    const float below = y - 0.2f;
    ASSERT_TRUE(level.h.StepUntil([&] { return handle.Alive() && handle->transform().position().y < below; }, 3.0));
    EXPECT_EQ(handle->tag, GetParam().tag);
    EXPECT_EQ(handle->GetComponent<engine::SpriteRenderer>()->sprite, GetParam().picture);
    EXPECT_EQ(ball.hitobjectname.size(), GetParam().filters.size()) << "every object met is noted";
}

INSTANTIATE_TEST_SUITE_P(Table, BallMixTest, ::testing::ValuesIn(kMixes), [](const auto& info) { return std::string(info.param.name); });

// The picture is drawn in its colour: a change shows on screen.
TEST(BallMixPictureTest, TheNewPictureIsDrawnInItsColour) {
    LevelHarness level;
    AddPiece(level, 0, 7, Piece(T::BlueFilter, 0, 1));
    level.Open(0, 7);
    Ball& ball = DropBall(Colour::Red, {0, 2, 0});
    ASSERT_TRUE(level.h.StepUntil([&] { return ball.gameObject().CompareTag("Magenta"); }, 2.0));
    EXPECT_EQ(ball.gameObject().GetComponent<engine::SpriteRenderer>()->color, HueOf(Colour::Magenta).color);
}

// A ball mixed by a filter is not mixed again by the same filter: a yellow ball turned green by
// blue stays green when it goes back through that blue filter (green through blue is cyan).
TEST(BallMixOnceTest, TheSameFilterMixesABallOnce) {
    LevelHarness level;
    AddPiece(level, 0, 7, Piece(T::BlueFilter, 0, 1));
    level.Open(0, 7);
    Ball& ball = DropBall(Colour::Yellow, {0, 2, 0});
    engine::Handle<engine::GameObject> handle(&ball.gameObject());
    ASSERT_TRUE(level.h.StepUntil([&] { return handle->transform().position().y < 0.5f; }, 2.0));
    ASSERT_EQ(handle->tag, "Green");
    handle->transform().SetPosition({0, 2, 0});
    BodyOf(ball).SetVelocity({0, 0});
    ASSERT_TRUE(level.h.StepUntil([&] { return handle->transform().position().y < 0.5f; }, 2.0));
    EXPECT_EQ(handle->tag, "Green");

    // And a plain ball through one blue filter twice stays blue.
    Ball& plain = DropBall(Colour::Basic, {0, 2, 0});
    engine::Handle<engine::GameObject> second(&plain.gameObject());
    for (int pass = 0; pass < 2; ++pass) {
        second->transform().SetPosition({0, 2, 0});
        BodyOf(plain).SetVelocity({0, 0});
        ASSERT_TRUE(level.h.StepUntil([&] { return second->transform().position().y < 0.5f; }, 2.0));
        EXPECT_EQ(second->tag, "Blue") << "pass " << pass;
    }
}

struct GearCase {
    const char* name;
    int episode;
    bool small;
};

void PrintTo(const GearCase& c, std::ostream* os) { *os << c.name; }

class BallOnGearTest : public ::testing::TestWithParam<GearCase> {};

TEST_P(BallOnGearTest, PlainBallOnAGreenGear) {
    LevelHarness level;
    AddPiece(level, GetParam().episode, 7, Piece(T::GreenGear, 0.45f, 0));
    level.Open(GetParam().episode, 7);
    Ball& ball = DropBall(Colour::Basic, {0, 1.5f, 0});
    engine::GameObject& gear = Only(level, "Gear_green");
    ASSERT_TRUE(level.h.StepUntil([&] { return ball.HasHit(gear); }, 2.0));
    engine::GameObject& o = ball.gameObject();
    EXPECT_EQ(o.tag, "Green");
    auto* picture = o.GetComponent<engine::SpriteRenderer>();
    auto* circle = o.GetComponent<engine::CircleCollider2D>();
    if (GetParam().small) {
        EXPECT_EQ(picture->sprite, "ball_green") << "its colour, drawn small";
        EXPECT_FLOAT_EQ(o.transform().localScale.x, 0.04f);
        EXPECT_FLOAT_EQ(o.transform().localScale.z, 0.04f);
        EXPECT_FLOAT_EQ(circle->radius(), 2.5f);
        EXPECT_NEAR(picture->size.x * o.transform().localScale.x, 2 * circle->radius() * 0.04f, 1e-6) << "drawn as big as its circle";
    } else {
        EXPECT_EQ(picture->sprite, "ball_green");
        EXPECT_FLOAT_EQ(o.transform().localScale.x, 1.0f);
        EXPECT_FLOAT_EQ(circle->radius(), 0.15f);
    }
}

INSTANTIATE_TEST_SUITE_P(Episodes, BallOnGearTest,
                         ::testing::Values(GearCase{"FourthEpisodeShrinks", 3, true}, GearCase{"FirstEpisodeColours", 0, false},
                                           GearCase{"SecondEpisodeColours", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TouchCase {
    const char* name;
    int episode;
    Colour ball;
    Colour other;            // the other ball's template, which gives its name
    const char* otherTag;    // the tag it carries by now
    const char* tag;         // the first ball's tag after the touch
    const char* picture;     // and its picture; kStale: not set
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

const TouchCase kTouches[] = {
    {"PlainTakesTheTagAndLooksLikeTheName", 3, Colour::Basic, Colour::Red, "Blue", "Blue", "ball_red"},
    {"PlainAgainstPlainStays", 3, Colour::Basic, Colour::Basic, "Spawnee", "Spawnee", kStale},
    {"RedGoesByName", 3, Colour::Red, Colour::Blue, "Green", "Magenta", "ball_magenta"},
    {"YellowGoesByName", 3, Colour::Yellow, Colour::Green, "Red", "Cyan", "ball_cyan"},
    {"BlueGoesByTag", 3, Colour::Blue, Colour::Red, "Green", "Cyan", "ball_cyan"},
    {"GreenGoesByTag", 3, Colour::Green, Colour::Red, "Yellow", "Blue", "ball_blue"},
    {"MagentaStays", 3, Colour::Magenta, Colour::Red, "Red", "Magenta", kStale},
    {"OtherEpisodesDoNotMix", 0, Colour::Red, Colour::Blue, "Blue", "Red", kStale},
};

class BallTouchTest : public ::testing::TestWithParam<TouchCase> {};

// Two balls roll into each other with no gravity; the first made is told first.
TEST_P(BallTouchTest, FirstBallAfterTouchingTheOther) {
    LevelHarness level;
    level.Open(GetParam().episode, 7);
    engine::Physics2D::SetGravity({0, 0});
    Ball& ball = DropBall(GetParam().ball, {-0.5f, 0, 0});
    Ball& other = DropBall(GetParam().other, {0.5f, 0, 0});
    other.gameObject().tag = GetParam().otherTag;
    ball.gameObject().GetComponent<engine::SpriteRenderer>()->sprite = kStale;
    BodyOf(ball).SetVelocity({2, 0});
    BodyOf(other).SetVelocity({-2, 0});
    level.h.StepUntil([&] { return ball.HasHit(other.gameObject()); }, 1.0);
    EXPECT_EQ(ball.HasHit(other.gameObject()), GetParam().episode == 3) << "only the fourth episode notes balls it touches";
    EXPECT_EQ(ball.gameObject().tag, GetParam().tag);
    EXPECT_EQ(ball.gameObject().GetComponent<engine::SpriteRenderer>()->sprite, GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Table, BallTouchTest, ::testing::ValuesIn(kTouches), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huefall::test
