// Balls never pass through a drawn line or a thin bar, however sparse the line's points, however
// fast they come and from wherever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DrawLineSteps.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/PlayFeel.h"
#include "scenes/BallTemplates.h"
#include "scenes/FrameTemplates.h"

namespace huefall::test {
namespace {

struct TunnelCase {
    const char* name;
    float ballX;
    float dropY;
    float fallSpeed;  // metres per second, downwards
    int moves;        // frames the finger takes across the play area: 2 is a flick
};

const TunnelCase kTunnelCases[] = {
    {"FallingFromTheTopOntoAFlick", 0.4f, 3.5f, 0, 2},
    {"FastOntoAFlick", 0.4f, 3.5f, 25, 2},
    {"OneMetreAFrameOntoAFlick", 0.4f, 3.5f, 60, 2},
    {"OneMetreAFrameOntoTheFlicksCorner", 0, 3.5f, 60, 2},
    {"OneMetreAFrameJustAboveAFlick", 1.1f, -2.5f, 60, 2},
    {"FastOntoASlowStroke", 0.4f, 3.5f, 25, 50},
    {"OneMetreAFrameJustAboveASlowStroke", -1.3f, -2.5f, 60, 50},
};

void PrintTo(const TunnelCase& c, std::ostream* os) { *os << c.name; }

// The stroke is a shallow V from (-2.5, -3) through (0, -3.1) to (2.5, -3).
constexpr float kHalfSpan = 2.5f;
float LineY(float x) { return -3.1f + 0.1f * std::min(std::abs(x), kHalfSpan) / kHalfSpan; }

class DrawLineTunnelTest : public ::testing::TestWithParam<TunnelCase> {
protected:
    void SetUp() override {
        level.Open(0, 6);
        level.StartPlay();
    }

    // The finger crosses the area in the given number of moves, one a frame; it is still down.
    void DrawV() {
        const int moves = GetParam().moves;
        level.h.TouchDownWorld({-kHalfSpan, LineY(-kHalfSpan)});
        for (int i = 1; i <= moves; ++i) {
            const float x = -kHalfSpan + 2 * kHalfSpan * static_cast<float>(i) / static_cast<float>(moves);
            level.h.TouchMoveWorld({x, LineY(x)});
        }
    }

    // A ball of the game's own template.
    engine::GameObject* DropBall() {
        const TunnelCase& c = GetParam();
        engine::GameObject* ball = engine::Engine::Current().Instantiate(
            BallTemplate(GameEnums::SpriteColorType::Basic), engine::Vector3{c.ballX, c.dropY, 0}, {});
        ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, -c.fallSpeed});
        return ball;
    }

    LevelHarness level;
};

TEST_P(DrawLineTunnelTest, BallMeetsTheLineAndStaysAboveIt) {
    DrawV();
    engine::GameObject* ball = DropBall();
    level.h.TouchUpWorld({kHalfSpan, LineY(kHalfSpan)});
    ASSERT_EQ(Lines().lineRendererList.size(), 1u);

    // Over the line's span the ball's centre must stay above it; off the span it may fall freely.
    // Its fall must also have been stopped there: nothing but the line is below it.
    const auto* body = ball->GetComponent<engine::Rigidbody2D>();
    float lowest = 100;
    bool falling = false, stopped = false;
    const engine::Handle<engine::GameObject> alive(ball);
    for (int frame = 0; frame < 150; ++frame) {
        level.h.Step();
        if (!alive.Alive()) break;  // fell off the span and out of the play area
        const engine::Vector3 p = ball->transform().position();
        if (std::abs(p.x) >= kHalfSpan) continue;
        lowest = std::min(lowest, p.y - LineY(p.x));
        falling = falling || body->velocity().y < -1;
        stopped = stopped || (falling && body->velocity().y > -0.5f);
    }
    const float resting = PlayFeel::kBallRadius + PlayFeel::kLineEdgeRadius;
    EXPECT_GT(lowest, resting * 0.5f) << "the ball went into or through the line";
    EXPECT_TRUE(stopped) << "the ball's fall was never stopped over the line";
}

INSTANTIATE_TEST_SUITE_P(Speeds, DrawLineTunnelTest, ::testing::ValuesIn(kTunnelCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huefall::test

// ---- Every kind of thin obstacle, met at the fastest a ball is ever sent ----

namespace huefall::test {
namespace {

using engine::Vector2;

enum class Obstacle { Stroke, MiddleBar, MovingBar };

struct ObstacleCase {
    const char* name;
    Obstacle obstacle;
    std::vector<Vector2> points;  // the stroke's points, or the bar's centre
    Vector2 ballAt;
    Vector2 velocity;
};

constexpr float kFast = PlayFeel::kFastestBallSpeed;
constexpr float kTop = 4.5f;  // just under the top of the play area

// On level 0:4 the left of the play area is free down to the bucket at (-1.9, -3.4); its only
// spawner drops balls at x = 0.
const ObstacleCase kObstacleCases[] = {
    {"FromTheTopOntoOneSegment", Obstacle::Stroke, {{-2.4f, -1.5f}, {-0.8f, -1.5f}}, {-1.3f, kTop}, {0, 0}},
    {"FastestOntoOneSegment", Obstacle::Stroke, {{-2.4f, -1.5f}, {-0.8f, -1.5f}}, {-1.3f, 1}, {0, -kFast}},
    {"FastestAslantOntoOneSegment", Obstacle::Stroke, {{-2.4f, -1.5f}, {-0.8f, -1.5f}}, {-2.2f, 0}, {15, -20}},
    {"FromTheTopOntoTheEndPoint", Obstacle::Stroke, {{-2.4f, -1.5f}, {-1.35f, -1.5f}}, {-1.3f, kTop}, {0, 0}},
    {"FastestOntoTheEndPoint", Obstacle::Stroke, {{-2.4f, -1.5f}, {-1.35f, -1.5f}}, {-1.3f, 1}, {0, -kFast}},
    {"FromTheTopIntoASharpValley", Obstacle::Stroke, {{-1.8f, -0.5f}, {-1.3f, -1.7f}, {-0.8f, -0.5f}}, {-1.3f, kTop}, {0, 0}},
    {"FastestIntoASharpValley", Obstacle::Stroke, {{-1.8f, -0.5f}, {-1.3f, -1.7f}, {-0.8f, -0.5f}}, {-1.3f, 1.5f}, {0, -kFast}},
    {"FastestOntoASharpPeak", Obstacle::Stroke, {{-1.8f, -1.7f}, {-1.3f, -0.5f}, {-0.8f, -1.7f}}, {-1.3f, 1.5f}, {0, -kFast}},
    {"FastestSidewaysIntoAStroke", Obstacle::Stroke, {{-2.4f, 0.5f}, {-2.4f, -2.0f}}, {-0.9f, -0.8f}, {-kFast, 0}},
    {"FastestUpIntoAStroke", Obstacle::Stroke, {{-2.4f, 2.0f}, {-0.8f, 2.0f}}, {-1.3f, -2.0f}, {0, kFast}},
    {"FromTheTopOntoAMiddleBar", Obstacle::MiddleBar, {{-1.5f, -1.5f}}, {-1.3f, kTop}, {0, 0}},
    {"FastestOntoAMiddleBar", Obstacle::MiddleBar, {{-1.5f, -1.5f}}, {-1.3f, 1}, {0, -kFast}},
    {"FastestOntoTheMovingBar", Obstacle::MovingBar, {{-1.5f, -1.5f}}, {-1.3f, 1}, {0, -kFast}},
};

void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

struct Polyline {
    std::vector<Vector2> points;
    float touch = 0;  // the centre distance at which a ball meets it
};

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    const float t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
    return Vector2::Distance(p, a + d * t);
}

// Follows one ball against a polyline: whether its centre ever went across, and how close it came.
struct Track {
    Vector2 last;
    bool crossed = false;
    float closest = 100;

    void Follow(Vector2 now, const Polyline& line) {
        for (size_t i = 1; i < line.points.size(); ++i) {
            crossed = crossed || SegmentsCross(last, now, line.points[i - 1], line.points[i]);
            closest = std::min(closest, DistanceToSegment(now, line.points[i - 1], line.points[i]));
        }
        last = now;
    }
};

// A handle: a ball that bounces out of the play area is removed below the screen.
engine::Handle<engine::GameObject> Ball(Vector2 at, Vector2 velocity) {
    engine::GameObject* ball = engine::Engine::Current().Instantiate(BallTemplate(GameEnums::SpriteColorType::Basic),
                                                                     engine::Vector3{at.x, at.y, 0}, {});
    ball->GetComponent<engine::Rigidbody2D>()->SetVelocity(velocity);
    return ball;
}

void DrawStroke(LevelHarness& level, const std::vector<Vector2>& points) {
    level.h.TouchDownWorld(points.front());
    for (size_t i = 1; i < points.size(); ++i) level.h.TouchMoveWorld(points[i]);
    level.h.TouchUpWorld(points.back());
}

class ObstacleTunnelTest : public ::testing::TestWithParam<ObstacleCase> {
protected:
    void SetUp() override {
        level.Open(0, 4);
        level.StartPlay();
    }

    // Builds the obstacle; the returned function gives its core line as it stands now.
    std::function<Polyline()> Place(const ObstacleCase& c) {
        const float ball = PlayFeel::kBallRadius;
        if (c.obstacle == Obstacle::Stroke) {
            DrawStroke(level, c.points);
            EXPECT_EQ(Lines().lineRendererList.size(), 1u);
            return [c, ball] { return Polyline{c.points, ball + PlayFeel::kLineEdgeRadius}; };
        }
        const bool moving = c.obstacle == Obstacle::MovingBar;
        const engine::Template bar = moving ? MovingBarTemplate() : FrameTemplates()[1];
        const float half = moving ? PlayFeel::kMovingBarSize.x / 2 : PlayFeel::kBarArm;
        const float thickness = moving ? PlayFeel::kMovingBarSize.y : PlayFeel::kBarThickness;
        engine::GameObject* placed = engine::Engine::Current().Instantiate(
            bar, engine::Vector3{c.points.front().x, c.points.front().y, 0}, {});
        engine::Handle<engine::GameObject> handle(placed);
        return [handle, half, thickness, ball] {
            const Vector2 at = handle.Get()->transform().position().xy();
            return Polyline{{at - Vector2{half, 0}, at + Vector2{half, 0}}, ball + thickness / 2};
        };
    }

    LevelHarness level;
};

TEST_P(ObstacleTunnelTest, BallMeetsTheObstacleAndNeverGoesThrough) {
    const ObstacleCase& c = GetParam();
    const auto core = Place(c);
    const auto ball = Ball(c.ballAt, c.velocity);
    Track track{c.ballAt};
    for (int frame = 0; frame < 150 && ball.Alive(); ++frame) {
        level.h.Step();
        if (ball.Alive()) track.Follow(ball->transform().position().xy(), core());
    }
    const float touch = core().touch;
    EXPECT_FALSE(track.crossed) << "the ball went through";
    EXPECT_GT(track.closest, 0.5f * touch) << "the ball sank deep into it";
    EXPECT_LT(track.closest, touch + 0.05f) << "the ball never met it, so the case shows nothing";
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleTunnelTest, ::testing::ValuesIn(kObstacleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A pile resting on a line presses on it, and balls sent at the pile at full speed press harder:
// none of them is pushed through.
TEST(PileTunnelTest, NoBallOfARestingPileOrHittingItGoesThroughTheLineUnderIt) {
    LevelHarness level;
    level.Open(0, 4);
    level.StartPlay();
    const Polyline line{{{-2.5f, -1.2f}, {-1.6f, -2.2f}, {-0.7f, -1.2f}}, PlayFeel::kBallRadius + PlayFeel::kLineEdgeRadius};
    DrawStroke(level, line.points);
    std::vector<std::pair<engine::Handle<engine::GameObject>, Track>> balls;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 5; ++col) {
            const Vector2 at{-2.2f + 0.31f * static_cast<float>(col), -1.0f + 0.31f * static_cast<float>(row)};
            balls.emplace_back(Ball(at, {}), Track{at});
        }
    }
    auto follow = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            level.h.Step();
            for (auto& [ball, track] : balls) {
                if (ball.Alive()) track.Follow(ball->transform().position().xy(), line);
            }
        }
    };
    follow(240);
    for (float x : {-2.0f, -1.6f, -1.2f}) {
        const Vector2 at{x, 2.5f};
        balls.emplace_back(Ball(at, {0, -PlayFeel::kFastestBallSpeed}), Track{at});
    }
    follow(180);
    int through = 0;
    for (const auto& [ball, track] : balls) through += track.crossed ? 1 : 0;
    EXPECT_EQ(through, 0);
}

}  // namespace
}  // namespace huefall::test
