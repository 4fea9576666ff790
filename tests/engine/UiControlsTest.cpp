/*
 * Drives a toggle, a slider and a text field with simulated touches and keys, and checks both
 * their values and the events they send. Each test builds its control from images on a shared
 * canvas whose centre is at (240, 400) on the screen, and collects notifications in a vector that
 * is compared at the end. Typed text and keys are queued on the harness and need a step before
 * they take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class UiControls : public ::testing::Test, public UiTestScene {
protected:
    GameObject* canvas = AddCanvas("Canvas");

    void Click(Vector2 at) {
        Press(at);
        Release(at);
    }
};

TEST_F(UiControls, AClickFlipsAToggleAndShowsItsCheckMark) {
    Image* box = AddImage(canvas, "Sound", {0, 0}, {60, 60});
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    Image* check = AddImage(&box->gameObject(), "Check", {0, 0}, {40, 40});
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    // The toggle starts switched on, so the first click turns it off. The point lies on the check
    // mark as well as the box, and the click must still reach the toggle.
    Click({240, 400});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Click({240, 400});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOnWithoutNotify(false);
    // The silent change to false is missing from the list, which holds only the two clicks.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(UiControls, ASliderFollowsThePointerAcrossItsRectWithinItsRange) {
    Image* track = AddImage(canvas, "Volume", {0, 0}, {400, 40});  // x from 40 to 440
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Image* fill = AddImage(&track->gameObject(), "Fill", {0, 0}, {0, 0});
    slider->fillRect = &fill->rectTransform();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // (140 - 40) / 400 is 0.25, or 2.5 on a range of 10. Rounding halves to the even number would
    // give 2 here.
    Press({140, 400});
    EXPECT_FLOAT_EQ(slider->value(), 3) << "a quarter of the way rounds 2.5 up";
    h.TouchMoveScreen({340, 410});
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // The fill follows the rounded value, 8 of 10, and not the pointer's 0.75.
    EXPECT_FLOAT_EQ(fill->rectTransform().anchorMax.x, 0.8f);
    h.TouchMoveScreen({900, 410});
    EXPECT_FLOAT_EQ(slider->value(), 10) << "past the end is the maximum";
    Release({900, 410});
    h.TouchMoveScreen({40, 400});
    EXPECT_FLOAT_EQ(slider->value(), 10) << "a pointer that is not pressed does not drag";
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));
}

TEST_F(UiControls, AnInputFieldTakesTypedTextUpToItsLimitAndEndsTheEditOnReturnOrAPressElsewhere) {
    Image* box = AddImage(canvas, "Name", {0, 0}, {300, 60});
    auto* field = box->gameObject().AddComponent<InputField>();
    field->characterLimit = 5;
    auto* label = CreateGameObject("Text", &box->gameObject())->AddComponent<Text>();
    // The label is kept out of hit testing, so a press on it goes to the field.
    label->raycastTarget = false;
    field->textComponent = label;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    Click({240, 400});
    ASSERT_TRUE(field->isFocused());
    // This is four characters but five bytes. A limit in bytes would be used up already, while one
    // in characters leaves room for the R of the next input.
    h.input().TextInput("Zoë ");
    h.input().TextInput("Ray");
    h.Step();
    EXPECT_EQ(field->text(), "Zoë R") << "five characters, not five bytes";
    EXPECT_EQ(label->text, "Zoë R");
    h.input().KeyDown("backspace");
    h.input().KeyUp("backspace");
    h.Step(2);
    EXPECT_EQ(field->text(), "Zoë ");
    h.input().KeyDown("return");
    h.input().KeyUp("return");
    h.Step(2);
    EXPECT_FALSE(field->isFocused());

    Click({240, 400});
    h.input().TextInput("x");
    h.Step();
    // The field covers x from 90 to 390 and y from 370 to 430, so this press is outside it.
    Click({20, 20});
    EXPECT_FALSE(field->isFocused());
    // There is one entry for each edit, the first ended by return and the second by the press
    // elsewhere.
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoë ", "Zoë x"}));
}

}  // namespace
