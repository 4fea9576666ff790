/*
 * Checks two ways the harness can click a button by its path. PressButton goes to the button named
 * and throws when it is missing, inactive or not interactable, while ClickUi is subject to
 * whatever covers the button.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;

namespace {

class UiHarnessVerbs : public ::testing::Test, public UiTestScene {
protected:
    void SetUp() override {
        GameObject* canvas = AddCanvas("Canvas");
        GameObject* panel = CreateGameObject("PausePanel", canvas);
        button = AddButton(panel, "Resume", {0, -100}, {160, 80}, &clicks);
    }
    Button* button = nullptr;
    int clicks = 0;
};

// Passes only when the call throws a std::runtime_error with exactly this text; an exception of
// another type leaves the helper and fails the test in gtest.
void ExpectError(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error; expected: " << message;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST_F(UiHarnessVerbs, PressButtonInvokesTheActiveInteractableButtonAtThePath) {
    h.PressButton("Canvas/PausePanel/Resume");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiHarnessVerbs, PressButtonRefusesWhatNoPlayerCouldPress) {
    ExpectError([&] { h.PressButton("Canvas/PausePanel/Missing"); }, "No active button at \"Canvas/PausePanel/Missing\".");
    // The panel exists but carries no button, which gives the same error as a missing path.
    ExpectError([&] { h.PressButton("Canvas/PausePanel"); }, "No active button at \"Canvas/PausePanel\".");
    button->interactable = false;
    ExpectError([&] { h.PressButton("Canvas/PausePanel/Resume"); },
                "The button \"Canvas/PausePanel/Resume\" is not interactable.");
    // Each obstacle is removed before the next is set, so every refusal has a single cause.
    button->interactable = true;
    button->SetEnabled(false);
    ExpectError([&] { h.PressButton("Canvas/PausePanel/Resume"); }, "No active button at \"Canvas/PausePanel/Resume\".");
    button->SetEnabled(true);
    h.Require("Canvas/PausePanel").SetActive(false);
    ExpectError([&] { h.PressButton("Canvas/PausePanel/Resume"); }, "No active button at \"Canvas/PausePanel/Resume\".");
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiHarnessVerbs, ClickUiGoesThroughTheEventSystemSoACoverTakesTheClick) {
    h.ClickUi("Canvas/PausePanel/Resume");
    EXPECT_EQ(clicks, 1);
    // The image fills the 480 x 800 canvas one order higher, so the second click ends on it and
    // the count stays 1.
    AddImage(AddCanvas("Dialog", 1), "Blocker", {0, 0}, {480, 800});
    h.ClickUi("Canvas/PausePanel/Resume");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
