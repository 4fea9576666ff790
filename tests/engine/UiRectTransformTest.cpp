/*
 * Compares world rectangles with values worked out by hand from anchors, pivot, offset, size and
 * scale, then checks how the canvas follows the window size.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;

namespace {

class UiRects : public ::testing::Test, public UiTestScene {
protected:
    // Base classes are built before members, so the engine in UiTestScene exists when this
    // initialiser runs.
    GameObject* canvas = AddCanvas("Canvas");
};

TEST_F(UiRects, ChildrenAreLaidOutInTheirParentsRect) {
    Image* panel = AddImage(canvas, "Panel", {40, -100}, {300, 200});  // centre (280, 300)
    EXPECT_EQ(panel->WorldRect(), (Rect{130, 200, 300, 200}));

    GameObject* corner = CreateGameObject("Corner", &panel->gameObject());
    auto& r = RectTransform::Of(*corner);
    r.anchorMin = r.anchorMax = {1, 1};
    r.pivot = {1, 1};
    r.sizeDelta = {50, 20};
    r.anchoredPosition = {-10, -5};
    // The panel's top-right corner is (430, 400); the offset puts the pivot at (420, 395), and
    // taking off the 50 x 20 size gives (370, 375).
    EXPECT_EQ(r.WorldRect(), (Rect{370, 375, 50, 20})) << "top-right corner, inset by 10 and 5";

    GameObject* band = CreateGameObject("Band", &panel->gameObject());
    auto& b = RectTransform::Of(*band);
    b.anchorMin = {0, 0};
    b.anchorMax = {1, 0.5f};
    // With stretched anchors the size is added to the anchored span: 300 - 20 = 280 wide, and 100
    // + 0 high.
    b.sizeDelta = {-20, 0};
    EXPECT_EQ(b.WorldRect(), (Rect{140, 200, 280, 100})) << "stretched over the lower half, 10 in from each side";
}

TEST_F(UiRects, ScaleShrinksAnObjectAndItsChildrenAboutItsPivot) {
    Image* panel = AddImage(canvas, "Panel", {0, 0}, {200, 100});
    Image* child = AddImage(&panel->gameObject(), "Child", {50, 0}, {20, 20});
    panel->transform().localScale = {0.5f, 0.5f, 1};
    EXPECT_EQ(panel->WorldRect(), (Rect{190, 375, 100, 50}));
    // The child's offset of 50 halves to 25, so its centre is (265, 400) and its 20 x 20 size
    // becomes 10 x 10.
    EXPECT_EQ(child->WorldRect(), (Rect{260, 395, 10, 10}));
}

TEST_F(UiRects, TheCanvasMatchesTheWindowHeightAndWidensWithTheWindow) {
    Screen::SetResolution(960, 800);
    EXPECT_FLOAT_EQ(CanvasScaler::scaleFactor(), 1);
    EXPECT_EQ(RectTransform::Of(*canvas).WorldRect(), (Rect{0, 0, 960, 800}));
    Image* centred = AddImage(canvas, "Centred", {0, 0}, {100, 100});
    EXPECT_EQ(centred->WorldRect(), (Rect{430, 350, 100, 100}));

    Screen::SetResolution(960, 1600);
    // The factor is 1600 / 800 = 2, which leaves 960 / 2 = 480 canvas units of width.
    EXPECT_FLOAT_EQ(CanvasScaler::scaleFactor(), 2);
    EXPECT_EQ(RectTransform::Of(*canvas).WorldRect(), (Rect{0, 0, 480, 800}));
    EXPECT_EQ(CanvasScaler::ScreenToCanvas({480, 800}), (Vector2{240, 400}));
    EXPECT_EQ(CanvasScaler::CanvasToScreen({240, 400}), (Vector2{480, 800}));
}

}  // namespace
