// A dense scribble costs one new segment per accepted point, however long it gets, and the balls
// resting on it stay on it.
#include <box2d/b2_fixture.h>
#include <gtest/gtest.h>

#include <vector>

#include "DrawLineSteps.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "level/PlayFeel.h"
#include "scenes/BallTemplates.h"

namespace huefall::test {
namespace {

using engine::Vector2;

// Zig-zag rows 0.2 apart over the free left of level 0:4, drawn back and forth and over again.
std::vector<Vector2> Scribble(int count) {
    std::vector<Vector2> points;
    for (int row = 0; static_cast<int>(points.size()) < count; ++row) {
        const float y = -1.0f - 0.2f * static_cast<float>(row % 4);
        for (int i = 0; i < 14 && static_cast<int>(points.size()) < count; ++i) {
            const int k = row % 2 == 0 ? i : 13 - i;
            points.push_back({-2.4f + 0.11f * static_cast<float>(k) + 0.01f * static_cast<float>(row % 3), y});
        }
    }
    return points;
}

TEST(DrawLineScribble, EachAcceptedPointAddsOneSegmentAndKeepsTheOthers) {
    LevelHarness level;
    level.Open(0, 4);
    level.StartPlay();
    const auto points = Scribble(400);
    level.h.TouchDownWorld(points.front());
    engine::EdgeCollider2D* collider = DrawLineRenderer::lineEdgeCollider.Get();
    ASSERT_NE(collider, nullptr);
    const b2Fixture* first = nullptr;
    for (size_t i = 1; i < points.size(); ++i) {
        level.h.TouchMoveWorld(points[i]);
        ASSERT_EQ(ColliderPoints(), static_cast<int>(i) + 2);
        level.h.physics().Sync();  // what the next step does first
        ASSERT_EQ(collider->fixtures().size(), i) << "the first two points are the same: one segment per move";
        if (!first) first = collider->fixtures().front();
        ASSERT_EQ(collider->fixtures().front(), first) << "the stroke was built again at point " << i;
    }
    level.h.TouchUpWorld(points.back());
    ASSERT_EQ(Lines().lineRendererList.size(), 1u);

    std::vector<engine::Handle<engine::GameObject>> balls;
    for (int i = 0; i < 20; ++i) {
        const Vector2 at{-2.3f + 0.31f * static_cast<float>(i % 5), -0.4f + 0.31f * static_cast<float>(i / 5)};
        balls.emplace_back(engine::Engine::Current().Instantiate(BallTemplate(GameEnums::SpriteColorType::Basic),
                                                                 engine::Vector3{at.x, at.y, 0}, {}));
    }
    // Balls that roll off the ends fall out and are removed below the screen: judge each by where
    // it was last seen, so one that sank through the scribble is caught even after it is gone.
    std::vector<Vector2> lastSeen(balls.size());
    for (int frame = 0; frame < 180; ++frame) {
        for (size_t k = 0; k < balls.size(); ++k) {
            if (balls[k].Alive()) lastSeen[k] = balls[k]->transform().position().xy();
        }
        level.h.Step();
    }
    for (size_t k = 0; k < balls.size(); ++k) {
        const Vector2 at = balls[k].Alive() ? balls[k]->transform().position().xy() : lastSeen[k];
        if (at.x > -2.4f && at.x < -0.9f) {
            EXPECT_GT(at.y, -1.0f) << "a ball sank into the scribble at x " << at.x;
        }
    }
}

}  // namespace
}  // namespace huefall::test
