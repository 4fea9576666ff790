// A full level's load: a level screen with its bars and buckets, a gear, a moving bar and
// filters, and 520 of the game's balls, about half of them resting in piles on the bars and in the
// buckets, the rest falling. Balls that fall out come back at the top; every ball a bucket
// destroys is replaced there, in the engine and in the copies alike. One engine frame against two bare Box2D copies of the same bodies in the same run: one
// stepped the plain way (once per frame, continuous collision on) and one with continuous
// collision off. With a 3000-point scribble as a trough under the cross bar, the line under a pile
// is as dense as a player can draw it. Times are medians over the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BareWorld.h"
#include "data/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/physics/Box2DQueries.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "launch/LevelScreen.h"
#include "level/DrawLineRenderer.h"
#include "level/GamePlayScreenManager.h"
#include "level/PlayFeel.h"
#include "scenes/BallTemplates.h"
#include "scenes/BucketTemplates.h"
#include "scenes/FilterTemplates.h"
#include "scenes/FrameTemplates.h"
#include "scenes/GearTemplates.h"
#include "scenes/LineTemplate.h"

namespace {

using Clock = std::chrono::steady_clock;
using Colour = huefall::GameEnums::SpriteColorType;
using engine::Vector2;
using engine::Vector3;

constexpr int kBalls = 520;
constexpr float kTop = 4.5f, kBottom = -6.0f;
// The scribble: a V-shaped trough under the level's cross bar, five rows 0.2 apart drawn over
// and over, each pass a little shifted, with points just over the drawing's 0.1 apart.
constexpr float kTroughHalfWidth = 1.3f, kTroughBottom = -1.35f, kTroughRise = 0.45f;
constexpr float kScribbleRows = 0.2f;
constexpr float kBinFloor = -4.7f, kBinRim = -1.0f;
constexpr int kSettleFrames = 240;
constexpr int kMeasuredFrames = 600;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A ball that falls out of the world comes back at the top of its column.
class Recycle : public engine::Behaviour {
public:
    void Update() override {
        if (transform().position().y > kBottom) return;
        transform().SetPosition({transform().position().x, kTop});
        if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    }
};

// A line of the game's template through the points, added one at a time as a stroke adds them.
void Line(const std::vector<Vector2>& points) {
    engine::GameObject* line = engine::Instantiate(huefall::LineTemplate(), Vector3{});
    auto* edge = line->GetComponent<engine::EdgeCollider2D>();
    std::vector<Vector2> drawn{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        drawn.push_back(points[i]);
        edge->SetPoints(drawn);
    }
}

std::vector<Vector2> Scribble(int count) {
    std::vector<Vector2> points;
    const float step = 0.105f;
    const int perRow = static_cast<int>(2 * kTroughHalfWidth / step);
    for (int row = 0; static_cast<int>(points.size()) < count; ++row) {
        const int level = row % 8 < 5 ? row % 8 : 8 - row % 8;  // 0 1 2 3 4 3 2 1 0 ...
        const float shift = 0.013f * static_cast<float>(row / 8 % 8);
        for (int i = 0; i < perRow && static_cast<int>(points.size()) < count; ++i) {
            const int k = row % 2 == 0 ? i : perRow - 1 - i;
            const float x = -kTroughHalfWidth + shift + step * static_cast<float>(k);
            const float y = kTroughBottom + kScribbleRows * static_cast<float>(level) + kTroughRise * std::abs(x) / kTroughHalfWidth;
            points.push_back({x, y});
        }
    }
    return points;
}

// Whether a ball at the point would overlap a solid shape.
bool Taken(Vector2 at) {
    engine::PhysicsSystem& physics = engine::Physics2D::System();
    physics.Sync();
    b2CircleShape ball;
    ball.m_radius = huefall::PlayFeel::kBallRadius + 0.005f;
    const b2Transform where({at.x, at.y}, b2Rot(0));
    bool taken = false;
    engine::QueryCallback query([&](b2Fixture* f) {
        taken = !f->IsSensor() && b2TestOverlap(&ball, 0, f->GetShape(), 0, where, f->GetBody()->GetTransform());
        return !taken;
    });
    b2AABB box;
    ball.ComputeAABB(&box, where, 0);
    physics.world().QueryAABB(&query, box);
    return taken;
}

// Balls on a grid over the area, skipping places already taken.
int Fill(Vector2 from, Vector2 to, int count) {
    const auto ball = huefall::BallTemplate(Colour::Red);
    const float gap = 2 * huefall::PlayFeel::kBallRadius + 0.01f;
    int placed = 0;
    for (float y = from.y; y <= to.y && placed < count; y += gap) {
        for (float x = from.x; x <= to.x && placed < count; x += gap) {
            if (Taken({x, y})) continue;
            engine::Instantiate(ball, Vector3{x, y})->AddComponent<Recycle>();
            ++placed;
        }
    }
    return placed;
}

// The game's objects around the level's own bars, pipes and buckets, then the balls in a grid
// over the whole width: they pile up on the bars, in the buckets and in the trough.
void BuildScene(int scribblePoints) {
    if (scribblePoints < 0) {
        // the trough comes later
    } else if (scribblePoints > 0) {
        Line(Scribble(scribblePoints));
    } else {
        const float top = kTroughBottom + 4 * kScribbleRows;
        Line({{-kTroughHalfWidth, top + kTroughRise}, {0, top}, {kTroughHalfWidth, top + kTroughRise}});
    }
    for (float side : {-1.0f, 1.0f}) {  // bins in the lower corners, beside the buckets
        Line({{2.75f * side, kBinRim}, {2.75f * side, kBinFloor}, {1.65f * side, kBinFloor}, {1.65f * side, kBinRim + 1}});
    }
    engine::Instantiate(huefall::GearTemplates()[1], Vector3{0, -2.4f});
    engine::Instantiate(huefall::MovingBarTemplate(), Vector3{0, 2.6f});
    engine::Instantiate(huefall::FilterTemplate(Colour::Red), Vector3{-2.2f, -0.3f});
    engine::Instantiate(huefall::FilterTemplate(Colour::Blue), Vector3{2.2f, -0.3f});
    Fill({-2.7f, -4.5f}, {2.8f, 12.0f}, kBalls);
}

int DynamicBodies(b2World& world) {
    int n = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) n += b->GetType() == b2_dynamicBody ? 1 : 0;
    return n;
}

// New balls for the ones the buckets took, spread along the top.
void Replace(int count, engine::EngineHarness& h, std::vector<bench::BareWorld*> copies) {
    static int column = 0;
    const auto ball = huefall::BallTemplate(Colour::Red);
    std::vector<engine::Rigidbody2D*> added;
    for (int i = 0; i < count; ++i, ++column) {
        const float x = -2.7f + 0.32f * static_cast<float>(column % 17);
        engine::GameObject* b = engine::Instantiate(ball, Vector3{x, kTop});
        b->AddComponent<Recycle>();
        added.push_back(b->GetComponent<engine::Rigidbody2D>());
    }
    h.physics().Sync();
    for (b2Body* body = h.physics().world().GetBodyList(); body && !added.empty(); body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody || !body->GetFixtureList()) continue;
        const engine::Collider2D* c = engine::Collider2D::FromFixture(body->GetFixtureList());
        auto it = std::find(added.begin(), added.end(), c->attachedRigidbody());
        if (it == added.end()) continue;
        added.erase(it);
        for (bench::BareWorld* copy : copies) copy->Adopt(*body);
    }
}

void BM_PileFrame(benchmark::State& state) {
    engine::EngineHarness h;
    if (auto problem = huefall::LevelScreen::Open(h.engine(), {0, 7})) {
        state.SkipWithError(problem->c_str());
        return;
    }
    h.Step();
    BuildScene(static_cast<int>(state.range(0)));
    h.Step(kSettleFrames);
    b2World& world = h.physics().world();
    Replace(kBalls - DynamicBodies(world), h, {});  // for those the buckets took while settling
    bench::BareWorld plain(world, true, kTop, kBottom);
    bench::BareWorld discrete(world, false, kTop, kBottom);
    std::vector<double> frame, plainStep, discreteStep;
    for (auto _ : state) {
        auto t0 = Clock::now();
        h.Step();
        auto t1 = Clock::now();
        plain.Frame();
        auto t2 = Clock::now();
        discrete.Frame();
        auto t3 = Clock::now();
        const int gone = plain.DropDestroyed();
        discrete.DropDestroyed();
        if (gone > 0) Replace(gone, h, {&plain, &discrete});
        frame.push_back(Ms(t1 - t0));
        plainStep.push_back(Ms(t2 - t1));
        discreteStep.push_back(Ms(t3 - t2));
        state.SetIterationTime(1e-3 * frame.back());
    }
    const double f = Median(frame), p = Median(plainStep), d = Median(discreteStep);
    int resting = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        resting += b->GetType() == b2_dynamicBody && b->GetLinearVelocity().Length() < 0.1f ? 1 : 0;
    }
    state.counters["balls"] = plain.balls();
    state.counters["resting"] = resting;
    state.counters["awake"] = plain.awake();
    state.counters["frame_ms"] = f;
    state.counters["bare_ccd_ms"] = p;
    state.counters["bare_discrete_ms"] = d;
    state.counters["x_bare_ccd"] = f / p;
    state.counters["x_bare_discrete"] = f / d;
    state.counters["swept_stops"] = static_cast<double>(h.physics().sweptStops());
}
BENCHMARK(BM_PileFrame)->Arg(0)->Arg(459)->Arg(918)->Arg(3000)->Iterations(kMeasuredFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The scribble drawn a point a frame, as a finger draws it, while the balls pile up on it: the
// frame must cost no more at the 3000th point than at the first ones.
void BM_ScribbleWhileDrawn(benchmark::State& state) {
    constexpr int kPoints = 3000, kWindow = 300;
    std::vector<double> early, late;
    for (auto _ : state) {
        engine::EngineHarness h;
        if (auto problem = huefall::LevelScreen::Open(h.engine(), {0, 7})) {
            state.SkipWithError(problem->c_str());
            return;
        }
        h.Step();
        BuildScene(-1);
        h.Step(kSettleFrames);
        b2World& world = h.physics().world();
        const auto points = Scribble(kPoints);
        auto* edge = engine::Instantiate(huefall::LineTemplate(), Vector3{})->GetComponent<engine::EdgeCollider2D>();
        std::vector<Vector2> drawn{points.front(), points.front()};
        for (int i = 1; i < kPoints; ++i) {
            drawn.push_back(points[static_cast<size_t>(i)]);
            auto t0 = Clock::now();
            edge->SetPoints(drawn);  // the stroke hands over a fresh copy of every point
            h.Step();
            const double ms = Ms(Clock::now() - t0);
            Replace(kBalls - DynamicBodies(world), h, {});  // the same load in both windows
            if (i <= kWindow) early.push_back(ms);
            if (i > kPoints - kWindow) late.push_back(ms);
        }
        state.SetIterationTime(1e-3 * Median(late));
        state.counters["segments"] = static_cast<double>(edge->fixtures().size());
    }
    state.counters["balls"] = kBalls;
    state.counters["first_points_ms"] = Median(early);
    state.counters["last_points_ms"] = Median(late);
    state.counters["x_first"] = Median(late) / Median(early);
}
BENCHMARK(BM_ScribbleWhileDrawn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
