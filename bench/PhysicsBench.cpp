// Cost of one engine frame (physics step, contact dispatch and every Update) with many awake
// balls, against a bare Box2D world holding the same bodies stepped with the same parameters in
// the same run: discretely, as the engine steps Box2D before it sweeps its fast bodies. The ratio
// is the engine's overhead over Box2D itself, the sweep included.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Vector2;
using Clock = std::chrono::steady_clock;

constexpr float kRadius = 0.15f;
constexpr float kBottom = -5.5f;
constexpr float kTop = 5.0f;
constexpr int kWarmUpFrames = 60;
constexpr int kDriftFrames = 10;

// Four sloped lines across a 6 x 10 world, each drawn as several segments.
std::vector<std::vector<Vector2>> Lines() {
    std::vector<std::pair<Vector2, Vector2>> ends{
        {{-3, 3}, {-0.6f, 2.2f}}, {{3, 1}, {0.6f, 0.2f}}, {{-3, -1}, {-0.6f, -1.8f}}, {{3, -3}, {0.6f, -3.8f}}};
    std::vector<std::vector<Vector2>> lines;
    for (auto [a, b] : ends) {
        std::vector<Vector2> points;
        for (int i = 0; i <= 8; ++i) points.push_back(a + (b - a) * (i / 8.0f));
        lines.push_back(points);
    }
    return lines;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 d = b - a;
    float t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
    return Vector2::Distance(p, a + d * t);
}

// A grid over the world, leaving out places where a ball would start inside a line.
std::vector<Vector2> Starts(int count) {
    auto lines = Lines();
    std::vector<Vector2> starts;
    for (float y = 4.8f; y > -5 && static_cast<int>(starts.size()) < count; y -= 0.31f) {
        for (float x = -2.79f; x < 2.8f && static_cast<int>(starts.size()) < count; x += 0.31f) {
            bool clear = true;
            for (const auto& line : lines) clear = clear && DistanceToSegment({x, y}, line.front(), line.back()) > 0.25f;
            if (clear) starts.push_back({x, y});
        }
    }
    return starts;
}

// Sends a ball that fell out of the world back to the top of its column.
class Recycler : public engine::Behaviour {
public:
    Recycler(float column, engine::Rigidbody2D* body) : column_(column), body_(body) {}
    void Update() override {
        if (transform().position().y >= kBottom) return;
        transform().SetPosition({column_, kTop});
        body_->SetVelocity({0, 0});
    }

private:
    float column_;
    engine::Rigidbody2D* body_;
};

std::vector<engine::GameObject*> BuildEngineScene(const std::vector<Vector2>& starts) {
    std::vector<engine::GameObject*> balls;
    for (const auto& line : Lines()) engine::CreateGameObject("line")->AddComponent<engine::EdgeCollider2D>()->SetPoints(line);
    for (Vector2 at : starts) {
        engine::GameObject* ball = engine::CreateGameObject("ball");
        ball->transform().SetPosition(at);
        ball->AddComponent<engine::CircleCollider2D>()->SetRadius(kRadius);
        auto* rb = ball->AddComponent<engine::Rigidbody2D>();
        ball->AddComponent<Recycler>(at.x, rb);
        balls.push_back(ball);
    }
    return balls;
}

// The same bodies in a plain world, created in the order the engine creates them.
class BareWorld {
public:
    explicit BareWorld(const std::vector<Vector2>& starts) : world_({0, -9.81f}) {
        world_.SetContinuousPhysics(false);
        for (Vector2 at : starts) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = {at.x, at.y};
            def.angularDamping = 0.05f;
            balls_.push_back(world_.CreateBody(&def));
            columns_.push_back(at.x);
        }
        for (const auto& line : Lines()) {
            b2BodyDef def;
            b2Body* body = world_.CreateBody(&def);
            for (size_t i = 1; i < line.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided({line[i - 1].x, line[i - 1].y}, {line[i].x, line[i].y});
                AddFixture(*body, edge);
            }
        }
        for (b2Body* ball : balls_) {
            b2CircleShape circle;
            circle.m_radius = kRadius;
            AddFixture(*ball, circle);
            SetUnitMass(*ball);
        }
    }

    void Frame() {
        world_.Step(engine::PhysicsSystem::kStepSeconds, engine::PhysicsSystem::kVelocityIterations,
                    engine::PhysicsSystem::kPositionIterations);
        for (size_t i = 0; i < balls_.size(); ++i) {
            if (balls_[i]->GetPosition().y >= kBottom) continue;
            balls_[i]->SetTransform({columns_[i], kTop}, balls_[i]->GetAngle());
            balls_[i]->SetLinearVelocity({0, 0});
            balls_[i]->SetAwake(true);
        }
    }

    int Awake() const {
        return static_cast<int>(std::count_if(balls_.begin(), balls_.end(), [](b2Body* b) { return b->IsAwake(); }));
    }
    const std::vector<b2Body*>& balls() const { return balls_; }

private:
    static void AddFixture(b2Body& body, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.friction = 0.4f;
        body.CreateFixture(&def);
    }
    // The engine's rigidbodies weigh 1 whatever their size.
    static void SetUnitMass(b2Body& body) {
        b2MassData data;
        body.GetMassData(&data);
        double arm = double(data.mass) * b2Dot(data.center, data.center);
        double k = 1.0 / data.mass;
        data.I = static_cast<float>(k * (double(data.I) - arm) + b2Dot(data.center, data.center));
        data.mass = 1;
        body.SetMassData(&data);
    }

    b2World world_;
    std::vector<b2Body*> balls_;
    std::vector<float> columns_;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_PhysicsFrame(benchmark::State& state) {
    const auto starts = Starts(static_cast<int>(state.range(0)));
    engine::EngineHarness h;
    const auto balls = BuildEngineScene(starts);
    BareWorld bare(starts);
    auto drift = [&] {
        float most = 0;
        for (size_t i = 0; i < balls.size(); ++i) {
            b2Vec2 p = bare.balls()[i]->GetPosition();
            most = std::max(most, Vector2::Distance(balls[i]->transform().position().xy(), {p.x, p.y}));
        }
        return most;
    };
    float earlyDrift = 0;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        h.Step();
        bare.Frame();
        if (i == kDriftFrames - 1) earlyDrift = drift();
    }
    double frameSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        h.Step();
        auto t1 = Clock::now();
        bare.Frame();
        auto t2 = Clock::now();
        frameSeconds += Seconds(t1 - t0);
        bareSeconds += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    double n = static_cast<double>(state.iterations());
    state.counters["balls"] = static_cast<double>(starts.size());
    state.counters["awake"] = bare.Awake();
    state.counters["frame_ms"] = 1e3 * frameSeconds / n;
    state.counters["bare_step_ms"] = 1e3 * bareSeconds / n;
    state.counters["ratio"] = frameSeconds / bareSeconds;
    // How far the two worlds are apart after the first frames: 0 when the engine feeds Box2D the same
    // bodies with the same parameters. Over hundreds of frames in a pile, the last bit of a float
    // (the sweep, the order contacts are solved in) grows into whole ball positions, so the spread
    // at the end measures the pile's chaos, not a difference in what each world was given.
    state.counters["drift_10_frames_m"] = earlyDrift;
    state.counters["end_spread_m"] = drift();
}

BENCHMARK(BM_PhysicsFrame)->Arg(100)->Arg(300)->Arg(520)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
