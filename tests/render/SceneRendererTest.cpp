/*
 * Builds small scenes out of engine objects, steps the harness, collects a display list and
 * renders it into an offscreen canvas, then compares pixels with places worked out by hand.
 * TinyScene holds the scene that the TEST_F cases share; the other cases set up their own or call
 * FitInside directly. Single pixels are judged by Near and text by the box that InkBox finds
 * around bright pixels. Whatever a test adds to a scene has to be stepped before it is collected.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL_image.h>
#include <unistd.h>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "render/SdlHandles.h"
#include "render/ShapeDrawer.h"
#include "text/GameFonts.h"

using namespace huefall;
using engine::Color;

namespace {

// Returns the fonts already loaded, so that a member initialiser can use it and the fonts are
// ready before the renderer is constructed from them.
GameFonts LoadedFonts() {
    GameFonts fonts;
    fonts.Load();
    return fonts;
}

constexpr Color kBackground{0.1f, 0.1f, 0.3f};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kYellow{1, 1, 0};

// The name serves both as the object's name and as its picture. The component is returned so that
// callers can go on to set the order or turn it.
engine::SpriteRenderer* AddSprite(const std::string& sprite, engine::Vector2 at, engine::Vector2 size, Color color) {
    auto* r = engine::CreateGameObject(sprite)->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->size = size;
    r->color = color;
    r->transform().SetPosition(at);
    return r;
}

// The offset counts from the parent's centre with y upwards, in canvas units: the panel's (0,
// -300) ends up around pixel (240, 400 + 300) = (240, 700).
engine::GameObject* AddUi(engine::GameObject* parent, const std::string& name, engine::Vector2 offset, engine::Vector2 size) {
    engine::GameObject* o = engine::CreateGameObject(name, parent);
    auto& rect = engine::RectTransform::Of(*o);
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return o;
}

// A world of a ball, a crate turned on its side and a bent line, with a half-faded panel and a
// title on the canvas, at the reference 480 x 800 (80 pixels a world unit, centre 240, 400).
class TinyScene : public ::testing::Test {
protected:
    void SetUp() override {
        auto* camera = engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
        camera->transform().localPosition = {0, 0, -10};
        // World (x, y) lands on pixel (240 + 80x, 400 - 80y), so the ball is centred on (320, 240)
        // with a radius of 40 px.
        AddSprite("ball_red", {1, 2}, {1, 1}, kRed)->sortingOrder = 2;
        // Centred on pixel (120, 240). Unturned it would be 80 x 40 px; the quarter turn makes it
        // 40 wide and 80 tall, which is why 35 px above the centre is crate and 35 px beside it is
        // not.
        AddSprite("crate", {-1.5f, 2}, {1, 0.5f}, kGreen)->transform().SetEulerAngles({0, 0, 90});
        auto* line = engine::CreateGameObject("Line")->AddComponent<engine::LineRenderer>();
        // In pixels: from (80, 480) to the corner at (400, 480), then down to (400, 640), 0.25 *
        // 80 = 20 px wide. The bend probe at (406, 474) is 8.5 px from the corner: inside a round
        // join of radius 10, but beyond a straight cut, which would reach only 7.1 px.
        line->SetPositions({{-2, -1, 0}, {2, -1, 0}, {2, -3, 0}});
        line->startWidth = line->endWidth = 0.25f;
        line->color = kYellow;

        engine::GameObject* canvas = engine::CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Covers pixels x 140 to 340 and y 650 to 750, so the probe at x 130 is 10 px clear of it.
        engine::GameObject* panel = AddUi(canvas, "Panel", {0, -300}, {200, 100});
        panel->AddComponent<engine::Image>()->color = Color::white();
        panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
        auto* title = AddUi(canvas, "Title", {0, 300}, {400, 80})->AddComponent<engine::Text>();
        title->text = "HUE";
        title->fontSize = 40;
        title->alignment = engine::TextAnchor::MiddleCenter;
        title->color = Color::white();
        h.Step();
    }

    // The display list is collected anew on each call, so objects that a test adds and steps after
    // SetUp are drawn too.
    void Draw() { renderer.Render(engine::DisplayList::Collect(h.engine())); }

    // The order of these members matters: the renderer is constructed from the canvas and the
    // fonts, so both come before it, and it is destroyed before them.
    engine::EngineHarness h;
    GameFonts fonts = LoadedFonts();
    OffscreenCanvas canvas{480, 800};
    SceneRenderer renderer{canvas.renderer(), fonts};
};

struct Probe {
    const char* what;
    int x, y;  // pixels, origin top-left
    Color expected;
};

::testing::AssertionResult Near(SDL_Color got, Color want, int tolerance = 3) {
    // The tolerance is per channel, in levels of 255. Alpha is not compared.
    const SDL_Color w = ShapeDrawer::ToSdl(want);
    if (std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance && std::abs(got.b - w.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
                                         << int(w.r) << "," << int(w.g) << "," << int(w.b);
}

TEST_F(TinyScene, PixelsAtKnownPlacesHaveTheColoursOfWhatIsThere) {
    Draw();
    // Opaque white at the group's alpha of 0.5 is the plain average with the background: (0.55,
    // 0.55, 0.65).
    const Color halfWhite{(1 + kBackground.r) / 2, (1 + kBackground.g) / 2, (1 + kBackground.b) / 2};
    const Probe probes[] = {
        {"ball centre", 320, 240, kRed},
        {"ball, 35 px right", 355, 240, kRed},
        {"ball, 45 px right: outside its radius of 40", 365, 240, kBackground},
        {"corner of the ball's square: it is round", 350, 210, kBackground},
        {"crate turned upright: 35 px above its centre", 120, 205, kGreen},
        {"crate turned upright: 35 px beside its centre", 155, 240, kBackground},
        {"line middle", 240, 480, kYellow},
        {"line, 8 px off its middle (width 20 px)", 240, 488, kYellow},
        {"line, 14 px off its middle", 240, 494, kBackground},
        {"line's bend is rounded: 8.5 px out from the corner", 406, 474, kYellow},
        {"line's second leg", 400, 600, kYellow},
        {"panel at half alpha over the background", 240, 700, halfWhite},
        {"beside the panel", 130, 700, kBackground},
        {"empty corner", 5, 795, kBackground},
    };
    // Keeping the picture is only for looking at it, so a failed save is ignored and does not fail
    // the test.
    if (const char* keep = std::getenv("HUEFALL_KEEP_PNG")) (void)canvas.SavePng(keep);
    for (const Probe& p : probes) EXPECT_TRUE(Near(canvas.PixelAt(p.x, p.y), p.expected)) << p.what;
}

// The box around the pixels brighter than the background in a region.
SDL_Rect InkBox(const OffscreenCanvas& c, SDL_Rect region) {
    // The box starts inside out. If no pixel is bright enough, x1 stays -1 and the width comes out
    // as zero or less, which the callers catch with ASSERT_GT(ink.w, 0).
    int x0 = region.x + region.w, y0 = region.y + region.h, x1 = -1, y1 = -1;
    for (int y = region.y; y < region.y + region.h; ++y) {
        for (int x = region.x; x < region.x + region.w; ++x) {
            // Only red is looked at. The background (about 26) and the half-faded panel (about
            // 140) fall below 200, but the red ball and the yellow line would count as ink, so a
            // region must keep clear of them.
            if (c.PixelAt(x, y).r < 200) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    // Both corners are pixels that belong to the box, hence the + 1.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The searched region ends at row 199, just above the top of the red ball at 240 - 40 = 200.
TEST_F(TinyScene, TheTitleIsCentredInItsRectAtItsSize) {
    Draw();
    // The title's rect: 400 x 80 around canvas (240, 700), pixels y 60..140.
    const SDL_Rect ink = InkBox(canvas, {0, 0, 480, 200});
    ASSERT_GT(ink.w, 0) << "no text drawn";
    EXPECT_NEAR(ink.x + ink.w / 2.0, 240, 4);
    EXPECT_NEAR(ink.y + ink.h / 2.0, 100, 6);
    EXPECT_GT(ink.h, 24);  // capitals of a 40 px font
    EXPECT_LT(ink.h, 36);
    EXPECT_GT(ink.w, 60);
    EXPECT_LT(ink.w, 110);
}

TEST_F(TinyScene, WorldTextSitsOnItsObjectAsItsAnchorSays) {
    auto* mesh = engine::CreateGameObject("Count")->AddComponent<engine::TextMesh>();
    mesh->text = "10";
    mesh->characterSize = 0.5f;  // 0.5 world units tall: 40 px
    mesh->anchor = engine::TextAnchor::LowerCenter;
    mesh->transform().SetPosition({2, -4.5f});  // pixels (400, 760)
    // The text was added after the step in SetUp, so the scene needs another one before it is
    // drawn.
    h.Step();
    Draw();
    // Starts at y 650, half a line width below the yellow line's last point at (400, 640). The
    // panel reaches into the region but is too dim to count.
    const SDL_Rect ink = InkBox(canvas, {300, 650, 180, 150});
    ASSERT_GT(ink.w, 0) << "no text drawn";
    EXPECT_NEAR(ink.x + ink.w / 2.0, 400, 3);
    EXPECT_LE(ink.y + ink.h, 760);  // above its object, the descent below the digits
    EXPECT_GT(ink.y + ink.h, 745);
    EXPECT_GT(ink.h, 20);  // digits of a 40 px font
    EXPECT_LT(ink.h, 34);
}

TEST_F(TinyScene, TheSavedPngHoldsTheSamePixels) {
    Draw();
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("huefall-scene-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(canvas.SavePng(file), std::nullopt);
    SdlSurfacePtr loaded(IMG_Load(file.c_str()));
    // Removed before the load is checked, so that a failed check leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded) << IMG_GetError();
    // Brought to a known format of four bytes a pixel, so that each pixel can be read as one
    // Uint32 below.
    SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(argb->w, 480);
    ASSERT_EQ(argb->h, 800);
    for (auto [x, y] : {std::pair{320, 240}, {240, 480}, {240, 700}, {5, 795}}) {
        // The pitch is a row's length in bytes, padding included; divided by 4 it gives the step
        // between rows in pixels.
        const Uint32 pixel = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(pixel, argb->format, &c.r, &c.g, &c.b, &c.a);
        const SDL_Color d = canvas.PixelAt(x, y);
        EXPECT_EQ(std::tie(c.r, c.g, c.b), std::tie(d.r, d.g, d.b)) << x << "," << y;
    }
}

// The world's centre moves to x 480 in the 960 px window. Pixel 240, where it would be in a window
// 480 wide, must not show the circle.
TEST(SceneRendererWindow, AWiderWindowKeepsTheWorldCentredAndTheCanvasScaled) {
    engine::EngineHarness h;
    engine::Screen::SetResolution(960, 800);
    auto* camera = engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    camera->transform().localPosition = {0, 0, -10};
    AddSprite("circle", {0, 0}, {1, 1}, kRed);
    h.Step();
    GameFonts fonts = LoadedFonts();
    OffscreenCanvas canvas{960, 800};
    SceneRenderer renderer{canvas.renderer(), fonts};
    renderer.Render(engine::DisplayList::Collect(h.engine()));
    EXPECT_TRUE(Near(canvas.PixelAt(480, 400), kRed));
    EXPECT_TRUE(Near(canvas.PixelAt(240, 400), Color::black()));
}

}  // namespace

namespace {

// A picture whose drawing stretches to any rect (200 x 70, drawn unfitted), shown in a square.
TEST(PreserveAspectTest, APictureThatKeepsItsShapeIsFittedInsideItsRectAndCentred) {
    struct Case {
        bool preserve;
        bool filledNearTheTop;
    };
    // The rect covers y 300 to 500. Stretched, the picture reaches y 320; fitted, it is 200 x 70
    // and covers only about y 365 to 435, so that pixel stays background. Each round has its own
    // harness, so the two scenes do not mix.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.preserve ? "preserved" : "stretched");
        engine::EngineHarness h;
        auto* camera = engine::CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
        engine::GameObject* canvasObject = engine::CreateGameObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        auto* image = AddUi(canvasObject, "Picture", {0, 0}, {200, 200})->AddComponent<engine::Image>();
        image->sprite = "button_green";
        image->preserveAspect = c.preserve;
        h.Step();
        GameFonts fonts = LoadedFonts();
        OffscreenCanvas canvas{480, 800};
        SceneRenderer renderer{canvas.renderer(), fonts, engine::Resources::AssetsDir() / "art"};
        renderer.Render(engine::DisplayList::Collect(h.engine()));
        // With the wide tolerance of 20, a pixel counts as filled only if it clearly differs from
        // the background.
        EXPECT_FALSE(Near(canvas.PixelAt(240, 400), kBackground, 20)) << "the picture's middle is missing";
        EXPECT_EQ(!Near(canvas.PixelAt(240, 320), kBackground, 20), c.filledNearTheTop);  // 20 px below the rect's top
        EXPECT_TRUE(Near(canvas.PixelAt(240, 280), kBackground, 3)) << "drawn outside its rect";
    }
}

TEST(PreserveAspectTest, TheFittedRectIsTheLargestOfTheShapeInsideCentred) {
    struct Case {
        float aspect;
        SDL_FRect want;
    };
    // The aspect is width over height. For 2 the full width of 100 gives a height of 50, centred
    // at y = (100 - 50) / 2 = 25; for 0.5 the same happens sideways. An aspect of 0 must give back
    // the whole rect.
    for (const Case c : {Case{2, {0, 25, 100, 50}}, Case{0.5f, {25, 0, 50, 100}}, Case{1, {0, 0, 100, 100}}, Case{0, {0, 0, 100, 100}}}) {
        SCOPED_TRACE(c.aspect);
        const SDL_FRect got = SceneRenderer::FitInside({0, 0, 100, 100}, c.aspect);
        EXPECT_FLOAT_EQ(got.x, c.want.x);
        EXPECT_FLOAT_EQ(got.y, c.want.y);
        EXPECT_FLOAT_EQ(got.w, c.want.w);
        EXPECT_FLOAT_EQ(got.h, c.want.h);
    }
}

}  // namespace
