/*
 * Draws small scenes of widgets offscreen and checks how they look by reading single pixels or
 * sums over an area. A scene is built from game objects, stepped through the engine harness,
 * collected into a DisplayList and rendered by SceneRenderer onto an OffscreenCanvas. The Widgets
 * fixture sets up the same scene afresh for each of its tests; the picture-button and scroll-view
 * tests build their own. Pointer positions count y from the bottom, pixel positions from the top.
 * Each picture is also saved as a PNG, which is kept only when HUEFALL_PICTURES names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "render/ShapeDrawer.h"
#include "support/ArtTestSupport.h"
#include "text/GameFonts.h"

using namespace huefall;
using engine::Color;
using engine::Vector2;

namespace {

constexpr Color kCard{0.95f, 0.95f, 0.95f};
constexpr Color kBlue{0.2f, 0.5f, 0.9f};
constexpr Color kTrack{0.85f, 0.85f, 0.85f};
constexpr Color kKnob{0.15f, 0.15f, 0.3f};
constexpr Color kInk{0.1f, 0.1f, 0.1f};

// The offset is measured from the parent's centre with y upwards: {-150, 250} on the 480 x 800
// canvas is the point (90, 650), which is pixel (90, 150).
engine::GameObject* AddUi(engine::GameObject* parent, const std::string& name, Vector2 offset, Vector2 size) {
    engine::GameObject* o = engine::CreateGameObject(name, parent);
    engine::RectTransform::Of(*o).anchoredPosition = offset;
    engine::RectTransform::Of(*o).sizeDelta = size;
    return o;
}

engine::Image* AddImage(engine::GameObject* parent, const std::string& name, Vector2 offset, Vector2 size, Color color) {
    auto* image = AddUi(parent, name, offset, size)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

// Pixels are top-left origin: a canvas point (x, y) is drawn at (x, 800 - y).
// Three buttons 120 x 60 centred at pixels (90, 150) normal, (240, 150) held, (390, 150) unusable;
// a slider 300 x 30 across (90..390, 400) at one half; a field 300 x 50 around y = 600 saying "Ann".
class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* canvas = engine::CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        AddImage(canvas, "Card", {0, 0}, {480, 800}, kCard)->raycastTarget = false;
        for (auto [name, x] : {std::pair{"Normal", -150.0f}, {"Held", 0.0f}, {"Unusable", 150.0f}}) {
            engine::Image* image = AddImage(canvas, name, {x, 250}, {120, 60}, kBlue);
            image->gameObject().AddComponent<engine::Button>()->interactable = std::string(name) != "Unusable";
        }
        engine::Image* track = AddImage(canvas, "Slider", {0, 0}, {300, 30}, kTrack);
        auto* slider = track->gameObject().AddComponent<engine::Slider>();
        engine::Image* fill = AddImage(&track->gameObject(), "Fill", {0, 0}, {0, 0}, kBlue);
        // Anchors at both corners of the slider let the fill take its extent from them, so its own
        // size is zero. At value 0.5 it should end at x = 90 + 0.5 * 300 = 240.
        fill->rectTransform().anchorMin = {0, 0};
        fill->rectTransform().anchorMax = {1, 1};
        slider->fillRect = &fill->rectTransform();
        slider->handleRect = &AddImage(&track->gameObject(), "Handle", {0, 0}, {24, 36}, kKnob)->rectTransform();
        slider->SetValueWithoutNotify(0.5f);
        engine::Image* box = AddImage(canvas, "Field", {0, -200}, {300, 50}, Color::white());
        field = box->gameObject().AddComponent<engine::InputField>();
        auto* text = AddUi(&box->gameObject(), "Text", {0, 0}, {280, 50})->AddComponent<engine::Text>();
        text->fontSize = 24;
        text->color = kInk;
        text->alignment = engine::TextAnchor::MiddleLeft;
        field->textComponent = text;
        field->SetText("Ann");
        // The scene is stepped once before the press and once after it. The press is not released
        // here, so each test starts with the middle button held.
        h.Step();
        h.input().PointerDown({240, 650});  // held on the middle button
        h.Step();
    }

    // Renders the scene as it stands and saves it. Without HUEFALL_PICTURES the file goes to the
    // temporary folder with the process id in its name and is removed again. The return type must
    // be void for ASSERT_EQ, whose failure leaves this function but not the test that called it.
    void Draw(const char* picture) {
        renderer.Render(engine::DisplayList::Collect(h.engine()));
        const char* folder = std::getenv("HUEFALL_PICTURES");
        const auto dir = folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
        const auto file = dir / (std::string("widgets-") + picture + (folder ? "" : "-" + std::to_string(::getpid())) + ".png");
        ASSERT_EQ(canvas.SavePng(file), std::nullopt);
        if (!folder) std::filesystem::remove(file);
    }

    // The rightmost dark pixel along the field's middle row.
    int RightmostInk() const {
        // Scans from the field's right end, 389, down to 91 and stops at the first pixel with all
        // three channels under 100. kInk is about 26 in each, while the white field is far above
        // that. A result of -1 means no ink at all.
        for (int x = 389; x > 90; --x) {
            const SDL_Color c = canvas.PixelAt(x, 600);
            if (c.r < 100 && c.g < 100 && c.b < 100) return x;
        }
        return -1;
    }

    // Members are made in the order written, and renderer takes both canvas and fonts, so it must
    // stay below them; it is also destroyed before them.
    engine::EngineHarness h;
    // Loaded inside the initialiser so that the fonts are ready before renderer is made.
    GameFonts fonts = [] {
        GameFonts f;
        f.Load();
        return f;
    }();
    OffscreenCanvas canvas{480, 800};
    SceneRenderer renderer{canvas.renderer(), fonts};
    engine::InputField* field = nullptr;
};

// Compares red, green and blue, each within the tolerance, and leaves alpha out.
bool Near(SDL_Color got, Color want, int tolerance = 4) {
    const SDL_Color w = ShapeDrawer::ToSdl(want);
    return std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance && std::abs(got.b - w.b) <= tolerance;
}

// The largest channel less the smallest: 0 for a grey, about 179 for kBlue (51, 128, 230).
int Spread(SDL_Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

std::string Shown(SDL_Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

TEST_F(Widgets, AHeldButtonIsDarkerAndSmallerAndAnUnusableOneIsGreyed) {
    Draw("buttons");
    const SDL_Color normal = canvas.PixelAt(90, 150), held = canvas.PixelAt(240, 150), unusable = canvas.PixelAt(390, 150);
    EXPECT_TRUE(Near(normal, kBlue)) << Shown(normal);
    EXPECT_LT(held.b + 20, normal.b) << Shown(held);
    EXPECT_LT(Spread(unusable) * 2, Spread(normal)) << Shown(unusable);  // far less colourful
    // 2 px inside the rect's left edge: the held button has shrunk away from it.
    EXPECT_TRUE(Near(canvas.PixelAt(90 - 58, 150), kBlue));
    EXPECT_TRUE(Near(canvas.PixelAt(240 - 58, 150), kCard)) << Shown(canvas.PixelAt(240 - 58, 150));
    h.input().PointerUp({240, 650});
    h.Step(2);
    Draw("buttons-released");
    EXPECT_TRUE(Near(canvas.PixelAt(240, 150), kBlue)) << Shown(canvas.PixelAt(240, 150));
}

TEST_F(Widgets, ASliderIsAGrooveWithItsFillAndARoundKnobAtItsValue) {
    Draw("slider");
    // The groove is expected at 0.78 of the track's colour: 0.85 * 0.78 = 0.663, about 169 of 255.
    const Color groove{kTrack.r * 0.78f, kTrack.g * 0.78f, kTrack.b * 0.78f};
    const Color light{0.9f + 0.1f * kKnob.r, 0.9f + 0.1f * kKnob.g, 0.9f + 0.1f * kKnob.b};  // nine tenths white over the knob
    struct Spot {
        const char* what;
        int x, y;
        Color expected;
    };
    // Row 389 is inside the slider's rect, rows 385 to 415, yet must show the card, so the groove
    // is thinner than the rect. The knob must reach 13 px to the side, past half the handle's
    // width of 24, but must not cover the point 15 px across and 15 px up, about 21 px from its
    // centre.
    for (const Spot& s : {Spot{"fill, left of the value", 150, 400, kBlue}, Spot{"groove, right of the value", 330, 400, groove},
                          Spot{"above the groove, inside the slider's rect", 330, 389, kCard},
                          Spot{"the knob's light centre at the value", 240, 400, light},
                          Spot{"the knob's rim", 240 + 13, 400, kKnob}, Spot{"the knob is round: its square's corner", 240 + 15, 400 - 15, kCard}}) {
        EXPECT_TRUE(Near(canvas.PixelAt(s.x, s.y), s.expected)) << s.what << ": " << Shown(canvas.PixelAt(s.x, s.y));
    }
}

TEST_F(Widgets, TheFieldBeingTypedInHasACaretAfterItsText) {
    Draw("field");
    const int unfocused = RightmostInk();
    ASSERT_GT(unfocused, 90);  // the text is drawn
    // No step is run between this and the next picture, so activating the field must be enough to
    // show the caret.
    field->ActivateInputField();
    Draw("field-focused");
    // The caret must be the new rightmost ink, 2 to 11 px beyond the last letter.
    EXPECT_GT(RightmostInk(), unfocused + 1);
    EXPECT_LT(RightmostInk(), unfocused + 12);
    // With no text left the caret is the only ink, so the scan must find it at x = 98 to 105,
    // around the left edge of the text's rect: 240 - 280 / 2 = 100.
    field->SetText("");
    Draw("field-empty");
    const int empty = RightmostInk();
    EXPECT_GE(empty, 90 + 8);  // at the start of the text's rect
    EXPECT_LT(empty, 90 + 16);
}

// The same states on buttons that show a picture: the picture is darkened while held and greyed
// while the button cannot be used, its own colours kept under the tint.
TEST(PictureButtonLook, APictureButtonShowsItsStateToo) {
    engine::EngineHarness h;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    AddImage(canvas, "Card", {0, 0}, {480, 800}, kCard)->raycastTarget = false;
    for (auto [name, x] : {std::pair{"Normal", -150.0f}, {"Held", 0.0f}, {"Unusable", 150.0f}}) {
        engine::Image* image = AddImage(canvas, name, {x, 0}, {100, 100}, Color::white());
        image->sprite = "booster_undo";
        image->gameObject().AddComponent<engine::Button>()->interactable = std::string(name) != "Unusable";
    }
    h.Step();
    h.input().PointerDown({240, 400});
    h.Step();
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas picture{480, 800};
    SceneRenderer renderer{picture.renderer(), fonts, art_test::ArtFolder()};
    renderer.Render(engine::DisplayList::Collect(h.engine()));
    const char* folder = std::getenv("HUEFALL_PICTURES");
    const auto file = folder ? std::filesystem::path(folder) / "widgets-picture-buttons.png"
                             : std::filesystem::temp_directory_path() / ("widgets-picture-buttons-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(picture.SavePng(file), std::nullopt);
    if (!folder) std::filesystem::remove(file);
    // Brightness and colourfulness over the middle 60 x 60 of each button.
    struct Sums {
        long light = 0, colour = 0;
    };
    // Adds up 3600 pixels around (cx, 400), well inside the 100 x 100 button, so the result does
    // not hang on a single pixel of the picture.
    auto sums = [&](int cx) {
        Sums s;
        for (int y = 370; y < 430; ++y) {
            for (int x = cx - 30; x < cx + 30; ++x) {
                const SDL_Color c = picture.PixelAt(x, y);
                s.light += c.r + c.g + c.b;
                s.colour += Spread(c);
            }
        }
        return s;
    };
    const Sums normal = sums(90), held = sums(240), unusable = sums(390);
    // The held picture must lose more than a tenth of its light, and the unusable one more than
    // half of its colour.
    EXPECT_LT(held.light, normal.light * 9 / 10);
    EXPECT_LT(unusable.colour * 2, normal.colour);
    EXPECT_GT(normal.colour, 0);  // the picture was drawn, not a white box
}

// A 200 x 100 view (pixels 140..340 x 350..450) onto a 600-high list that starts at its top:
// a red strip 200 x 300 from the top, a green one further down; only the view's part is drawn.
TEST(ScrollViewLook, WhatIsScrolledOutOfTheViewIsNotDrawn) {
    engine::EngineHarness h;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    AddImage(canvas, "Card", {0, 0}, {480, 800}, kCard);
    engine::Image* view = AddImage(canvas, "View", {0, 0}, {200, 100}, Color::white());
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    // The content is 600 high and centred 250 below the view's centre, so its top is at -250 + 300
    // = 50, level with the top of the 100-high view.
    engine::GameObject* content = AddUi(&view->gameObject(), "Content", {0, -250}, {200, 600});
    scroll->content = &engine::RectTransform::Of(*content);
    // Centred 150 above the content's middle and 300 high, it fills the content's upper half,
    // pixel rows 350 to 650, of which the view spans only the first 100.
    AddImage(content, "Red", {0, 150}, {200, 300}, Color(1, 0, 0));
    AddImage(content, "Green", {0, -250}, {200, 100}, Color(0, 1, 0));
    h.Step();
    GameFonts fonts;
    fonts.Load();
    OffscreenCanvas canvasPicture{480, 800};
    SceneRenderer renderer{canvasPicture.renderer(), fonts};
    renderer.Render(engine::DisplayList::Collect(h.engine()));
    const char* folder = std::getenv("HUEFALL_PICTURES");
    const auto file = folder ? std::filesystem::path(folder) / "widgets-scroll-view.png"
                             : std::filesystem::temp_directory_path() / ("widgets-scroll-view-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(canvasPicture.SavePng(file), std::nullopt);
    if (!folder) std::filesystem::remove(file);
    struct Spot {
        const char* what;
        int x, y;
        Color expected;
    };
    for (const Spot& s : {Spot{"inside the view", 240, 400, Color(1, 0, 0)}, Spot{"the red strip above the view", 240, 320, kCard},
                          Spot{"the green strip below the view", 240, 650, kCard}, Spot{"beside the view", 100, 400, kCard}}) {
        EXPECT_TRUE(Near(canvasPicture.PixelAt(s.x, s.y), s.expected)) << s.what << ": " << Shown(canvasPicture.PixelAt(s.x, s.y));
    }
}

}  // namespace
