/*
 * Scrolls a clipped list by drag and by wheel and checks where its content stops, which buttons
 * are clicked and what reaches the display list. The fixture builds the view and its ten buttons,
 * each of which appends its index to a string, so the string shows both which were clicked and in
 * what order. The helpers turn a tap, a drag or a wheel turn into pointer input followed by
 * frames, and the tests then read the content's offset.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// A 200 x 200 view in the middle of the 480 x 800 canvas (x 140..340, y 300..500) onto a list of
// ten 60-high buttons (600 in all), its top at the view's top: button i spans y 440 - 60 i .. 500 - 60 i.
class ScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* viewObject = CreateGameObject("View", canvas);
        RectTransform::Of(*viewObject).sizeDelta = {200, 200};
        viewObject->AddComponent<Image>();
        view = viewObject->AddComponent<ScrollRect>();
        GameObject* content = CreateGameObject("Content", viewObject);
        RectTransform::Of(*content).sizeDelta = {200, 600};
        // The content's centre is at 400 - 200 = 200, so it spans y -100..500 and its top meets
        // the view's. It is 400 taller than the view, so the offset can run from -200 to 200.
        RectTransform::Of(*content).anchoredPosition = {0, -200};
        view->content = &RectTransform::Of(*content);
        for (int i = 0; i < 10; ++i) {
            GameObject* item = CreateGameObject("Item" + std::to_string(i), content);
            RectTransform::Of(*item).sizeDelta = {200, 60};
            // For button 0 the centre is 200 + 270 = 470, which gives the span 440..500.
            RectTransform::Of(*item).anchoredPosition = {0, 270.0f - 60.0f * static_cast<float>(i)};
            item->AddComponent<Image>();
            item->AddComponent<Button>()->onClick.AddListener([this, i] { clicked += std::to_string(i); });
        }
        h.Step();
    }

    float ContentY() const { return view->content->anchoredPosition.y; }
    void Tap(Vector2 at) {
        h.input().PointerDown(at);
        h.input().PointerUp(at);
        h.Step(2);
    }
    void Drag(Vector2 from, Vector2 to) {
        h.input().PointerDown(from);
        h.Step();
        // The way is split into four moves with a frame after each, so the view sees a gradual
        // drag and not one jump.
        for (int step = 1; step <= 4; ++step) {
            h.input().PointerMove(from + (to - from) * (static_cast<float>(step) / 4));
            h.Step();
        }
        h.input().PointerUp(to);
        h.Step(2);
    }
    void Wheel(Vector2 at, float notches) {
        // The pointer has to be in place first, because the wheel acts on the view beneath it.
        h.input().PointerMove(at);
        h.input().Wheel({0, notches});
        h.Step();
    }

    EngineHarness h;
    ScrollRect* view = nullptr;
    std::string clicked;
};

TEST_F(ScrollView, ADragStartedOnAButtonScrollsTheListAndClicksNothing) {
    Drag({240, 450}, {240, 560});
    // The finger rose by 110 and the content followed in full: -200 + 110 = -90.
    EXPECT_FLOAT_EQ(ContentY(), -90);
    EXPECT_EQ(clicked, "");
    Drag({240, 350}, {240, 1000});  // far past the end: the last button's bottom stops at the view's
    EXPECT_FLOAT_EQ(ContentY(), 200);
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 1);
    // The opposite overshoot stops at the start of the list.
    Drag({240, 450}, {240, 450 - 2000});
    EXPECT_FLOAT_EQ(ContentY(), -200);
    Drag({240, 450}, {400, 450});  // sideways: not along this view's axis
    EXPECT_FLOAT_EQ(view->content->anchoredPosition.x, 0);
}

TEST_F(ScrollView, TheWheelScrollsTheViewUnderThePointerWithinItsEnds) {
    struct Turn {
        Vector2 at;
        float notches;
        float contentY;
    };
    // Turns build on each other at 40 per notch: the first is already at the top, then -200 + 40 =
    // -160 and -160 + 120 = -40. At x 50 the pointer is outside the view and nothing moves; 20
    // notches stop at 200, and two back give 120.
    for (const Turn& t : {Turn{{240, 400}, 1, -200}, Turn{{240, 400}, -1, -160}, Turn{{240, 400}, -3, -40},
                          Turn{{50, 400}, -1, -40}, Turn{{240, 400}, -20, 200}, Turn{{240, 400}, 2, 120}}) {
        Wheel(t.at, t.notches);
        EXPECT_FLOAT_EQ(ContentY(), t.contentY) << t.notches << " at x " << t.at.x;
    }
}

TEST_F(ScrollView, OnlyWhatIsInsideTheViewIsHitAndDrawn) {
    Tap({240, 470});
    Tap({240, 170});  // button 5 lies here, below the view
    EXPECT_EQ(clicked, "0");
    Wheel({240, 400}, -5);  // 200 down the list: button 5 now spans 340..400
    Tap({240, 370});
    EXPECT_EQ(clicked, "05");
    const DisplayList list = DisplayList::Collect(h.engine());
    int clipped = 0;
    for (const DisplayList::UiItem& item : list.ui) {
        // Keeps only names that begin with "Item", which skips the view's own image.
        if (item.graphic->gameObject().name.rfind("Item", 0) != 0) continue;
        ASSERT_TRUE(item.clip.has_value());
        EXPECT_EQ(*item.clip, (Rect{140, 300, 200, 200}));
        ++clipped;
    }
    // All ten are expected, including those scrolled out of sight: they stay in the list and carry
    // the view's rectangle as their clip.
    EXPECT_EQ(clipped, 10);
}

}  // namespace
}  // namespace engine
