/*
 * Checks what DisplayList::Collect gathers for drawing and in which order. World renderers need a
 * camera and are sorted by sorting order, while interface graphics follow canvas order and then
 * the hierarchy, with their final rectangle and colour worked out.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

class DisplayLists : public ::testing::Test, public UiTestScene {};

// The name also serves as the sprite's name, and creation order matters because it settles ties.
SpriteRenderer* Sprite(const char* name, int order) {
    auto* s = CreateGameObject(name)->AddComponent<SpriteRenderer>();
    s->sortingOrder = order;
    s->sprite = name;
    return s;
}

TEST_F(DisplayLists, TheWorldIsDrawnBySortingOrderThenCreationOrderAndOnlyWhatIsShown) {
    auto* back = Sprite("Back", 2);
    auto* ball = Sprite("Ball", 0);
    auto* hidden = Sprite("Hidden", 0);
    auto* label = CreateGameObject("Score")->AddComponent<TextMesh>();
    auto* off = Sprite("Off", 1);
    hidden->gameObject().SetActive(false);
    off->SetEnabled(false);

    EXPECT_TRUE(DisplayList::Collect(h.engine()).world.empty()) << "no camera, no world";
    CreateGameObject("Main Camera")->AddComponent<Camera>();
    const DisplayList list = DisplayList::Collect(h.engine());
    // Ball and label share order 0, so the earlier one comes first. Back was created before both
    // but has order 2.
    EXPECT_EQ(list.world, (std::vector<const Renderer*>{ball, label, back}));
    EXPECT_EQ(list.screenWidth, 480);
    EXPECT_FLOAT_EQ(list.canvasScale, 1);
}

TEST_F(DisplayLists, TheInterfaceIsDrawnByCanvasOrderThenHierarchyWithGroupAlphaAndStateTints) {
    // The canvas with the higher order is made first, so creation order alone would give the wrong
    // result.
    GameObject* top = AddCanvas("Top", 1);
    GameObject* base = AddCanvas("Base", 0);
    Image* dialog = AddImage(top, "Dialog", {0, 0}, {200, 200});
    Image* background = AddImage(base, "Background", {0, 0}, {480, 800});
    Image* hud = AddImage(base, "Hud", {0, 350}, {480, 100});
    int clicks = 0;
    Button* pause = AddButton(&hud->gameObject(), "Pause", {200, 0}, {60, 60}, &clicks);
    Image* icon = AddImage(&pause->gameObject(), "Icon", {0, 0}, {40, 40});
    AddImage(base, "Closed", {0, 0}, {10, 10})->gameObject().SetActive(false);
    top->AddComponent<CanvasGroup>()->alpha = 0.5f;
    pause->interactable = false;

    const DisplayList list = DisplayList::Collect(h.engine());
    std::vector<const Graphic*> order;
    for (const auto& item : list.ui) order.push_back(item.graphic);
    // A parent comes before its children, so the icon is drawn over its button.
    EXPECT_EQ(order, (std::vector<const Graphic*>{background, hud, pause->targetGraphic.Get(), icon, dialog}));
    // The hud's centre is 350 above the canvas centre {240, 400}, at {240, 750}. The button sits
    // 200 to the right, at {440, 750}, and half its size of 60 taken off gives the corner {410,
    // 720}.
    EXPECT_EQ(list.ui[2].rect, (Rect{410, 720, 60, 60}));
    // This half alpha belongs to the grey tint, because the button is not under the canvas that
    // has the group.
    EXPECT_EQ(list.ui[2].color, (Color{0.78f, 0.78f, 0.78f, 0.5f})) << "a control that cannot be used is greyed";
    // Here the half alpha comes from the CanvasGroup on the dialog's canvas.
    EXPECT_EQ(list.ui[4].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(list.ui[4].canvas, top->GetComponent<Canvas>());
}

}  // namespace
