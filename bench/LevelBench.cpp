// A level screen under load: one frame (physics steps and every behaviour's Update) with 100, 300
// and 520 of the game's own balls at the start, against a bare Box2D world holding copies of the
// same bodies stepped the plain way in the same run (a ball a bucket destroys leaves the copy too,
// and a new one takes its place at the top in both, so the load stays at its name); and a whole level played headless with its recorded solution,
// as a multiple of real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "BareWorld.h"
#include "data/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "launch/LevelScreen.h"
#include "level/GamePlayScreenManager.h"
#include "replay/InputRecording.h"
#include "replay/ReplayDriver.h"
#include "scenes/BallTemplates.h"

namespace {

using Clock = std::chrono::steady_clock;
using huefall::GameEnums;
constexpr int kWarmUpFrames = 30;
constexpr float kTop = 4.5f, kBottom = -6.0f;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Keeps the load steady: a ball that falls out of the world comes back at the top.
class Recycle : public engine::Behaviour {
public:
    void Update() override {
        if (transform().position().y > kBottom) return;
        transform().SetPosition({transform().position().x, kTop});
        if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    }
};

// New balls at the top for the ones the buckets took, in the engine and in the copy alike.
void Replace(int count, engine::EngineHarness& h, bench::BareWorld& copy) {
    static int column = 0;
    const auto ball = huefall::BallTemplate(GameEnums::SpriteColorType::Red);
    std::vector<engine::Rigidbody2D*> added;
    for (int i = 0; i < count; ++i, ++column) {
        engine::GameObject* b = engine::Instantiate(ball, engine::Vector3{-2.7f + 0.32f * static_cast<float>(column % 17), kTop});
        b->AddComponent<Recycle>();
        added.push_back(b->GetComponent<engine::Rigidbody2D>());
    }
    h.physics().Sync();
    for (b2Body* body = h.physics().world().GetBodyList(); body && !added.empty(); body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody || !body->GetFixtureList()) continue;
        auto it = std::find(added.begin(), added.end(), engine::Collider2D::FromFixture(body->GetFixtureList())->attachedRigidbody());
        if (it == added.end()) continue;
        added.erase(it);
        copy.Adopt(*body);
    }
}

void BM_LevelFrame(benchmark::State& state) {
    engine::EngineHarness h;
    if (auto problem = huefall::LevelScreen::Open(h.engine(), {0, 7})) {
        state.SkipWithError(problem->c_str());
        return;
    }
    const auto ball = huefall::BallTemplate(GameEnums::SpriteColorType::Red);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        float x = -2.7f + 0.32f * static_cast<float>(i % 17), y = kTop - 0.35f * static_cast<float>(i / 17);
        engine::Instantiate(ball, engine::Vector3{x, y})->AddComponent<Recycle>();
    }
    h.Step(kWarmUpFrames);
    bench::BareWorld bare(h.physics().world(), true, kTop, kBottom);
    Replace(count - bare.balls(), h, bare);  // for those the buckets took while warming up
    double frameSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        h.Step();
        auto t1 = Clock::now();
        bare.Frame();
        auto t2 = Clock::now();
        if (const int gone = bare.DropDestroyed(); gone > 0) Replace(gone, h, bare);
        frameSeconds += Seconds(t1 - t0);
        bareSeconds += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    double n = static_cast<double>(state.iterations());
    state.counters["balls"] = bare.balls();
    state.counters["frame_ms"] = 1e3 * frameSeconds / n;
    state.counters["bare_step_ms"] = 1e3 * bareSeconds / n;
    state.counters["ratio"] = frameSeconds / bareSeconds;
}
BENCHMARK(BM_LevelFrame)->Arg(100)->Arg(300)->Arg(520)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first level with a recorded solution, played from its start to its end.
void BM_LevelWithSolution(benchmark::State& state) {
    const huefall::LevelId level{0, 0};
    const auto file = huefall::InputRecording::SolutionFile(level);
    if (!std::filesystem::exists(file)) {
        state.SkipWithError("no recorded solution for level 0:0");
        return;
    }
    const auto solution = huefall::InputRecording::Load(file);
    double played = 0, wall = 0;
    for (auto _ : state) {
        engine::EngineHarness h(solution.seed);
        huefall::LevelScreen::Open(h.engine(), level);
        huefall::ReplayDriver driver(h.engine(), solution);
        const float startedAt = h.Time();
        auto t0 = Clock::now();
        driver.Play(h, [&] { return huefall::LevelScreen::Outcome(h.engine()).has_value(); }, 200);
        wall += Seconds(Clock::now() - t0);
        played += h.Time() - startedAt;
    }
    state.counters["game_s"] = played / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = played / wall;
}
BENCHMARK(BM_LevelWithSolution)->Unit(benchmark::kMillisecond);

}  // namespace
