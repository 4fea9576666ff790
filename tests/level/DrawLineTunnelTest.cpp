// Balls never pass through a drawn line, however sparse its points and however fast they fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "DrawLineSteps.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/BallTemplates.h"
#include "scenes/PlayFeel.h"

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
            BallTemplate(GameConstants::SpriteColorType::Basic), engine::Vector3{c.ballX, c.dropY, 0}, {});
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
