/*
 * Sends touches through a headless engine and checks which button, if any, counts a click. The
 * fixture builds one canvas with one button at the screen centre; the cases press, move and
 * release at screen points, then read the counter that the button's listener raises. A
 * parameterised suite reuses that scene for events between press and release that must stop the
 * click. The remaining cases cover overlapping graphics, a listener that throws, and whether the
 * pointer counts as being over the UI.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The 200 x 100 button about the centre spans x 140..340 and y 350..450, so kCentre lies on it and
// kEmpty does not.
const Vector2 kCentre{240, 400};
const Vector2 kEmpty{20, 20};

class UiClick : public ::testing::Test, public UiTestScene {
public:  // the cases below reach into the scene
    void SetUp() override {
        canvas = AddCanvas("Canvas");
        // The listener keeps the address of clicks, so the counter has to be a member that lives
        // as long as the test, not a local of SetUp.
        button = AddButton(canvas, "Play", {0, 0}, {200, 100}, &clicks);
    }
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiClick, APressAndReleaseOverAButtonClicksItOnceOnTheRelease) {
    Press(kCentre);
    EXPECT_EQ(clicks, 0);
    // The finger moves to (270, 410), still within the button, so the press must hold.
    h.TouchMoveScreen(kCentre + Vector2{30, 10});
    EXPECT_TRUE(button->isPressed());
    Release(kCentre + Vector2{30, 10});
    EXPECT_EQ(clicks, 1);
    // Later frames without a touch must not repeat the click.
    h.Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(UiClick, ATapWithinOneFrameClicks) {
    // No Step runs between down and up, so both must survive until the next frame for the tap to
    // count.
    h.input().PointerDown(kCentre);
    h.input().PointerUp(kCentre);
    h.Step(2);
    EXPECT_EQ(clicks, 1);
}

// Each case varies one thing: either the release point or what happens while the button is held.
struct NoClickCase {
    const char* name;
    std::function<void(UiClick&)> between;  // after the press, before the release
    Vector2 releaseAt;
};

class UiNoClick : public UiClick, public ::testing::WithParamInterface<NoClickCase> {};

TEST_P(UiNoClick, TheButtonIsNotClicked) {
    Press(kCentre);
    GetParam().between(*this);
    Release(GetParam().releaseAt);
    // An extra frame, so that a click arriving late would be counted too.
    h.Step();
    EXPECT_EQ(clicks, 0);
}

// gtest uses the case name in the test name, so it must be unique here and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    UiClick, UiNoClick,
    ::testing::Values(NoClickCase{"ReleasedElsewhere", [](UiClick&) {}, kEmpty},
                      NoClickCase{"NotInteractable", [](UiClick& t) { t.button->interactable = false; }, kCentre},
                      NoClickCase{"ObjectInactive", [](UiClick& t) { t.button->gameObject().SetActive(false); }, kCentre},
                      NoClickCase{"ButtonDisabled", [](UiClick& t) { t.button->SetEnabled(false); }, kCentre},
                      NoClickCase{"GroupNotInteractable",
                                  [](UiClick& t) { t.canvas->AddComponent<CanvasGroup>()->interactable = false; }, kCentre},
                      NoClickCase{"Canceled", [](UiClick& t) { t.h.input().Cancel(); }, kCentre}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiClick, APressThatBeginsElsewhereDoesNotClickWhenReleasedOverTheButton) {
    Press(kEmpty);
    h.TouchMoveScreen(kCentre);
    Release(kCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiClick, APressReleasedOverAnotherButtonClicksNeither) {
    int other = 0;
    // Centred on (240, 600) and spanning y 550..650, clear of the first button, which ends at 450.
    AddButton(canvas, "Other", {0, 200}, {200, 100}, &other);
    Press(kCentre);
    Release({240, 600});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 0);
}

TEST_F(UiClick, OnlyRaycastTargetsCoverAButton) {
    GameObject* over = AddCanvas("Over", 5);
    // Spans x 40..440 and y 200..600 on a canvas of order 5, so it covers the whole button on
    // order 0.
    Image* glass = AddImage(over, "Glass", {0, 0}, {400, 400});
    glass->raycastTarget = false;
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(clicks, 1) << "a graphic that takes no raycasts lets the pointer through";

    glass->raycastTarget = true;
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(clicks, 1) << "a raycast target on a higher canvas takes the press";
}

TEST_F(UiClick, TheTopmostButtonWinsByCanvasOrderThenHierarchy) {
    int later = 0, higher = 0;
    AddButton(canvas, "Later", {0, 0}, {100, 100}, &later);
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(later, 1) << "the later sibling is drawn over the earlier one";
    EXPECT_EQ(clicks, 0);

    canvas->GetComponent<Canvas>()->sortingOrder = 3;
    GameObject* low = AddCanvas("Low", 1);
    GameObject* high = AddCanvas("High", 2);
    AddButton(high, "High", {0, 0}, {100, 100}, &higher);
    // This button shares the counter of the first one, so the final check for 0 covers both.
    AddButton(low, "Low", {0, 0}, {100, 100}, &clicks);
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(later, 2) << "sortingOrder 3 is above 2 and 1, whatever the creation order";

    // The first canvas drops below orders 1 and 2, so the next tap belongs to the button on order
    // 2.
    canvas->GetComponent<Canvas>()->sortingOrder = 0;
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(higher, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiClick, ALabelOnAButtonPassesTheClickToTheButton) {
    auto* label = CreateGameObject("Label", &button->gameObject())->AddComponent<Text>();
    // The label lies in the middle of the button, so the touch at the centre lands on the text
    // first.
    RectTransform::Of(label->gameObject()).sizeDelta = {150, 50};
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiClick, AFailingListenerIsReportedAndTheOthersOfLaterClicksStillRun) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    Press(kCentre);
    EXPECT_NO_THROW(Release(kCentre));
    // The throwing listener is replaced, so the second tap shows that clicks are still delivered
    // after the failure.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { ++clicks; });
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiClick, PointerOverUiIsTrueOverARaycastImageAndFalseOverEmptySpace) {
    EXPECT_FALSE(Input::IsPointerOverUI()) << "no touch";
    // Centred on (240, 700), the panel spans y 650..750, well above the button.
    Image* panel = AddImage(canvas, "Panel", {0, 300}, {480, 100});
    Press({240, 700});
    EXPECT_TRUE(Input::IsPointerOverUI());
    h.Step();
    EXPECT_TRUE(Input::IsPointerOverUI()) << "while held";
    Release({240, 700});
    EXPECT_TRUE(Input::IsPointerOverUI()) << "in the frame of the release";
    h.Step();
    EXPECT_FALSE(Input::IsPointerOverUI()) << "the touch is gone";

    Press(kEmpty);
    EXPECT_FALSE(Input::IsPointerOverUI());
    Release(kEmpty);

    panel->raycastTarget = false;
    Press({240, 700});
    EXPECT_FALSE(Input::IsPointerOverUI());
    panel->raycastTarget = true;
    // The same touch is still held and no frame runs before the next question, so the answer must
    // follow the scene as it is now.
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(Input::IsPointerOverUI()) << "asked again after the panel closed";
}

}  // namespace
