// A whole frame of a busy level as the window game makes it with the software renderer: a level
// screen with its bars and two buckets, three drawn lines, a gear, two filters and 520 balls of
// four colours, most resting in piles; balls that fall out or are taken come back at the top.
// BM_Frame: engine frame + draw (the queued drawing flushed, so it counts where it happens) + present into an SDL window (SDL's offscreen video driver when
// there is no display). BM_DrawLayer: the draw alone of one layer of the same frame (the clear
// included; "clear" is the clear by itself). BM_LetterboxedFrame: BM_Frame in a 1000 x 900 window,
// the frame scaled to 540 x 900 between bars as the window game draws it. The budget of a frame
// is 16.7 ms. BM_DrawGrowingLine: the draw of the lines while a long one is being drawn. Medians.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/Resources.h"
#include "engine/input/Screen.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DisplayList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/SdlFrontEnd.h"
#include "frontend/WindowFrame.h"
#include "launch/LevelScreen.h"
#include "render/SceneRenderer.h"
#include "render/SdlHandles.h"
#include "scenes/BallTemplates.h"
#include "scenes/FilterTemplates.h"
#include "scenes/GearTemplates.h"
#include "scenes/LineTemplate.h"
#include "text/GameFonts.h"

namespace {

using Clock = std::chrono::steady_clock;
using Colour = huefall::GameEnums::SpriteColorType;
using engine::Vector2;
using engine::Vector3;

// The load that Busy::Frame tops back up to after each step, since the level can destroy balls as
// well as let them fall.
constexpr int kBalls = 520;
// A ball at or below kBottom is put back at kTop. New balls start at kTop or in rows above it.
constexpr float kTop = 4.5f, kBottom = -6.0f;
constexpr int kSettleFrames = 240;
constexpr int kMeasuredFrames = 300;
const Colour kColours[] = {Colour::Red, Colour::Blue, Colour::Green, Colour::Yellow};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes its own copy because nth_element reorders the values. The list must not be empty. With an
// even count it gives the upper of the two middle values: 300 samples give index 150, the 151st
// smallest, and {1, 2, 3, 4} gives 3.
double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Sits on each ball that AddBalls makes and does two jobs: it returns fallen balls to the top and
// counts the living ones. The count is static, so all levels built in this process share it, and
// it is right for a new level only once OnDestroy has run for the balls of the one before.
class Recycle : public engine::Behaviour {
public:
    static inline int live = 0;
    void Awake() override { ++live; }
    void OnDestroy() override { --live; }
    void Update() override {
        if (transform().position().y > kBottom) return;
        transform().SetPosition({transform().position().x, kTop});
        // Without this the ball would keep the speed of its fall and come back faster on each
        // pass.
        if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    }
};

// Gives the collider and the drawn line the same points, so balls roll on what is seen. The
// template must carry both components, as neither pointer is checked.
void Line(const std::vector<Vector2>& points) {
    engine::GameObject* line = engine::Instantiate(huefall::LineTemplate(), Vector3{});
    line->GetComponent<engine::EdgeCollider2D>()->SetPoints(points);
    auto* look = line->GetComponent<engine::LineRenderer>();
    std::vector<Vector3> at;
    for (Vector2 p : points) at.push_back({p.x, p.y, 0});
    look->SetPositions(at);
}

// A stroke as a finger leaves it: a point every 0.1 along a gentle curve.
std::vector<Vector2> Stroke(Vector2 from, Vector2 to, float sag) {
    std::vector<Vector2> points;
    // Rounded down, so the spacing is 0.1 or slightly more: from (-2.6, 0.6) to (-0.4, -0.2) is
    // about 2.34, which gives n = 23 and 24 points. The ends must lie at least 0.1 apart, or n is
    // 0 and t becomes 0/0.
    const int n = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 0.1f);
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the ends stay put and the
        // middle drops by the full sag. The level stroke at y = -1.5 with sag 0.3 reaches -1.8 at
        // its middle.
        points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t - sag * 4 * t * (1 - t)});
    }
    return points;
}

int Balls() { return Recycle::live; }

void AddBalls(int count) {
    // Kept between calls, so top-ups go on to fresh columns instead of stacking on one spot. The
    // 17 columns by 40 rows repeat after 680 balls: ball 700 lands in column 3, row 1, at (-1.74,
    // 4.82). One row up is 17 balls on, which shifts the colour by one.
    static int next = 0;
    for (int i = 0; i < count; ++i, ++next) {
        const float x = -2.7f + 0.32f * static_cast<float>(next % 17);
        const float y = kTop + 0.32f * static_cast<float>(next / 17 % 40);
        engine::Instantiate(huefall::BallTemplate(kColours[next % 4]), Vector3{x, y})->AddComponent<Recycle>();
    }
}

// A 3000-point scribble, as dense as a finger draws it: rows of points 0.105 apart across a
// V-shaped trough, drawn back and forth over and over.
std::vector<Vector2> Scribble(int count) {
    std::vector<Vector2> points;
    constexpr float kHalfWidth = 1.3f, kBottom = -1.35f, kRise = 0.45f, kRows = 0.2f, kStep = 0.105f;
    const int perRow = static_cast<int>(2 * kHalfWidth / kStep);
    for (int row = 0; static_cast<int>(points.size()) < count; ++row) {
        const int level = row % 8 < 5 ? row % 8 : 8 - row % 8;
        for (int i = 0; i < perRow && static_cast<int>(points.size()) < count; ++i) {
            const int k = row % 2 == 0 ? i : perRow - 1 - i;
            const float x = -kHalfWidth + 0.013f * static_cast<float>(row / 8 % 8) + kStep * static_cast<float>(k);
            points.push_back({x, kBottom + kRows * static_cast<float>(level) + kRise * std::abs(x) / kHalfWidth});
        }
    }
    return points;
}

struct Busy {
    engine::EngineHarness h;
    huefall::GameFonts fonts;
    bool ok = false;

    // scribblePoints > 0: the lower stroke is a scribble of that many points instead.
    explicit Busy(int scribblePoints = 0) {
        engine::Screen::SetResolution(480, 800);
        fonts.Load();
        if (huefall::LevelScreen::Open(h.engine(), {0, 7})) return;
        h.Step();
        // Clear of the level's bars, which would take a line away.
        Line(Stroke({-2.6f, 0.6f}, {-0.4f, -0.2f}, 0.3f));
        Line(Stroke({0.4f, -0.2f}, {2.6f, 0.6f}, 0.3f));
        Line(scribblePoints > 0 ? Scribble(scribblePoints) : Stroke({-1.3f, -1.5f}, {1.3f, -1.5f}, 0.3f));
        engine::Instantiate(huefall::GearTemplates()[1], Vector3{0, -2.4f});
        engine::Instantiate(huefall::FilterTemplate(Colour::Red), Vector3{-2.2f, -0.3f});
        engine::Instantiate(huefall::FilterTemplate(Colour::Blue), Vector3{2.2f, -0.3f});
        AddBalls(kBalls);
        h.Step(kSettleFrames);
        ok = true;
    }
    void Frame() {
        h.Step();
        if (const int missing = kBalls - Balls(); missing > 0) AddBalls(missing);
    }
};

huefall::SceneRenderer Renderer(SDL_Renderer* r, const huefall::GameFonts& fonts) {
    return huefall::SceneRenderer(r, fonts, engine::Resources::AssetsDir() / "art");
}

// The renderer is declared after the window so that it is destroyed first. If either cannot be
// created, renderer stays null and the benchmarks skip.
struct Window {
    huefall::WindowPtr window;
    huefall::RendererPtr renderer;
    explicit Window(int width = 480, int height = 800) {
        // Must come before SDL_InitSubSystem, which picks the video driver. The final 0 keeps a
        // driver already set in the environment.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window.reset(SDL_CreateWindow("FrameBench", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        // Keeps SDL from putting the window's framebuffer on an accelerated texture, so the
        // present is measured in software too. It has to be set before that framebuffer is
        // created.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
};

void BM_Frame(benchmark::State& state) {
    Busy level;
    Window win;
    if (!level.ok || !win.renderer) return state.SkipWithError("no level screen or no window");
    huefall::SceneRenderer scene = Renderer(win.renderer.get(), level.fonts);
    std::vector<double> engineMs, drawMs, presentMs, totalMs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        level.Frame();
        const auto t1 = Clock::now();
        level.h.engine().MakeCurrent();
        scene.Render(engine::DisplayList::Collect(level.h.engine()));
        SDL_RenderFlush(win.renderer.get());  // the queued drawing is done here, not in present
        const auto t2 = Clock::now();
        SDL_RenderPresent(win.renderer.get());
        const auto t3 = Clock::now();
        engineMs.push_back(Ms(t1 - t0));
        drawMs.push_back(Ms(t2 - t1));
        presentMs.push_back(Ms(t3 - t2));
        totalMs.push_back(Ms(t3 - t0));
        state.SetIterationTime(1e-3 * totalMs.back());
    }
    state.counters["balls"] = Balls();
    state.counters["engine_ms"] = Median(engineMs);
    state.counters["draw_ms"] = Median(drawMs);
    state.counters["present_ms"] = Median(presentMs);
    state.counters["frame_ms"] = Median(totalMs);
    state.counters["within_16_7ms"] = Median(totalMs) <= 16.7 ? 1 : 0;
}
BENCHMARK(BM_Frame)->Iterations(kMeasuredFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LetterboxedFrame(benchmark::State& state) {
    Busy level;
    Window win(1000, 900);
    if (!level.ok || !win.renderer) return state.SkipWithError("no level screen or no window");
    const huefall::WindowFrame frame(1000, 900, 1000, 900);
    level.h.engine().MakeCurrent();
    engine::Screen::SetResolution(frame.frame().w, frame.frame().h);
    huefall::SceneRenderer scene = Renderer(win.renderer.get(), level.fonts);
    std::vector<double> drawMs, totalMs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        level.Frame();
        const auto t1 = Clock::now();
        level.h.engine().MakeCurrent();
        huefall::SdlFrontEnd::DrawFrame(win.renderer.get(), scene, frame, engine::DisplayList::Collect(level.h.engine()));
        SDL_RenderFlush(win.renderer.get());
        drawMs.push_back(Ms(Clock::now() - t1));
        SDL_RenderPresent(win.renderer.get());
        totalMs.push_back(Ms(Clock::now() - t0));
        state.SetIterationTime(1e-3 * totalMs.back());
    }
    state.counters["balls"] = Balls();
    state.counters["draw_ms"] = Median(drawMs);
    state.counters["frame_ms"] = Median(totalMs);
    state.counters["within_16_7ms"] = Median(totalMs) <= 16.7 ? 1 : 0;
}
BENCHMARK(BM_LetterboxedFrame)->Iterations(kMeasuredFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The part of a frame's list that one layer is.
using Pick = std::function<bool(const engine::Renderer&)>;
// Sprites only: a line with the same sorting order is left to the "lines" layer, which picks by
// type.
bool Order(const engine::Renderer& r, int order) {
    return dynamic_cast<const engine::SpriteRenderer*>(&r) && r.sortingOrder == order;
}
// The predicate picks from the world list item by item, while ui keeps or drops the interface list
// as a whole.
struct Layer {
    const char* name;
    Pick world;
    bool ui;
};
// The benchmark argument is an index into this table, so a new row needs a wider DenseRange below.
// Each row's time includes the clear, so subtract "clear" before adding layers up. Sprites of
// other sorting orders appear only in "everything".
const Layer kLayers[] = {
    {"clear", [](const engine::Renderer&) { return false; }, false},
    {"background", [](const engine::Renderer& r) { return Order(r, -100); }, false},
    {"bars_pipes_gear_filters", [](const engine::Renderer& r) { return Order(r, 0); }, false},
    {"buckets", [](const engine::Renderer& r) { return Order(r, 1); }, false},
    {"balls", [](const engine::Renderer& r) { return Order(r, 2); }, false},
    {"lines", [](const engine::Renderer& r) { return dynamic_cast<const engine::LineRenderer*>(&r) != nullptr; }, false},
    {"interface", [](const engine::Renderer&) { return false; }, true},
    {"everything", [](const engine::Renderer&) { return true; }, true},
};

// range(0): the layer; range(1): the lower stroke's points when it is a scribble (0: a short stroke).
void BM_DrawLayer(benchmark::State& state) {
    const Layer& layer = kLayers[state.range(0)];
    state.SetLabel(layer.name);
    Busy level(static_cast<int>(state.range(1)));
    Window win;
    if (!level.ok || !win.renderer) return state.SkipWithError("no level screen or no window");
    huefall::SceneRenderer scene = Renderer(win.renderer.get(), level.fonts);
    std::vector<double> drawMs;
    size_t drawn = 0;
    for (auto _ : state) {
        level.Frame();
        level.h.engine().MakeCurrent();
        engine::DisplayList list = engine::DisplayList::Collect(level.h.engine());
        std::erase_if(list.world, [&](const engine::Renderer* r) { return !layer.world(*r); });
        if (!layer.ui) list.ui.clear();
        drawn = list.world.size() + list.ui.size();
        const auto t0 = Clock::now();
        scene.Render(list);
        SDL_RenderFlush(win.renderer.get());
        drawMs.push_back(Ms(Clock::now() - t0));
        state.SetIterationTime(1e-3 * drawMs.back());
    }
    state.counters["items"] = static_cast<double>(drawn);
    state.counters["balls"] = Balls();
    state.counters["draw_ms"] = Median(drawMs);
}
BENCHMARK(BM_DrawLayer)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0}})
    ->Args({5, 3000})
    ->Args({7, 3000})
    ->Iterations(kMeasuredFrames)->UseManualTime()->Unit(benchmark::kMillisecond);


// The lines of the busy frame while the 3000-point scribble is being drawn a point a frame, as the
// stroke adds them: the draw of the lines at the first points and at the last, the same load.
void BM_DrawGrowingLine(benchmark::State& state) {
    constexpr int kPoints = 3000, kWindow = 300;
    Busy level;
    Window win;
    if (!level.ok || !win.renderer) return state.SkipWithError("no level screen or no window");
    huefall::SceneRenderer scene = Renderer(win.renderer.get(), level.fonts);
    std::vector<double> early, late;
    for (auto _ : state) {
        engine::GameObject* line = engine::Instantiate(huefall::LineTemplate(), Vector3{});
        line->GetComponent<engine::EdgeCollider2D>()->SetEnabled(false);  // the drawing alone
        auto* look = line->GetComponent<engine::LineRenderer>();
        const std::vector<Vector2> points = Scribble(kPoints);
        look->SetPositionCount(1);
        look->SetPosition(0, {points[0].x, points[0].y, 0});
        for (int i = 1; i < kPoints; ++i) {
            look->SetPositionCount(i + 1);
            look->SetPosition(i, {points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y, 0});
            level.Frame();
            level.h.engine().MakeCurrent();
            engine::DisplayList list = engine::DisplayList::Collect(level.h.engine());
            std::erase_if(list.world, [](const engine::Renderer* r) { return !dynamic_cast<const engine::LineRenderer*>(r); });
            list.ui.clear();
            const auto t0 = Clock::now();
            scene.Render(list);
            SDL_RenderFlush(win.renderer.get());
            const double ms = Ms(Clock::now() - t0);
            if (i <= kWindow) early.push_back(ms);
            if (i > kPoints - kWindow) late.push_back(ms);
        }
        state.SetIterationTime(1e-3 * Median(late));
        engine::Destroy(line);
    }
    state.counters["first_points_ms"] = Median(early);
    state.counters["last_points_ms"] = Median(late);
    state.counters["x_first"] = Median(late) / Median(early);
}
BENCHMARK(BM_DrawGrowingLine)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
