/*
 * Checks the How To Play pages, where the arrows, a scrollbar value from 0 to 1 and the single
 * active page must agree. Each test starts with the panel opened through the settings, moves by
 * arrow or by a simulated drag, and steps the clock until the view settles.
 */
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "engine/ui/Slider.h"
#include "mainscreen/ScrollSwipeImage.h"

namespace huefall::test {
namespace {

class ScrollSwipeImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Open();
        game.h->PressButton("Canvas/TopBar/SettingsButton");
        game.h->PressButton("Canvas/SettingsPanel/Card/HowToPlayButton");
        pages = &game.h->Require("Canvas/HowToPlayPanel/Card/Pages");
        scroller = pages->GetComponent<ScrollSwipeImage>();
        game.h->Step();
    }
    float Value() const { return scroller->scrollbar->value(); }
    // Gives -1 when no page is active and -2 when several are, so a comparison with a page number
    // also proves that it is the only one.
    int ShownPage() const {
        int shown = -1;
        for (int i = 0; i < pages->childCount(); ++i) {
            if (pages->GetChild(i)->activeSelf()) shown = shown == -1 ? i : -2;
        }
        return shown;
    }

    MainScreenHarness game;
    engine::GameObject* pages = nullptr;
    ScrollSwipeImage* scroller = nullptr;
};

TEST_F(ScrollSwipeImageTest, ArrowsMoveOnePageAndTheViewSettlesOnIt) {
    ASSERT_EQ(pages->childCount(), 6);
    EXPECT_EQ(ShownPage(), 0);
    game.h->PressButton("Canvas/HowToPlayPanel/Card/Right");
    EXPECT_EQ(scroller->increment, 1);
    EXPECT_TRUE(scroller->runIt);
    game.h->StepSeconds(1.1);
    EXPECT_FALSE(scroller->runIt);
    game.h->StepSeconds(1.0);
    // Six pages spread over 0 to 1 lie 1/5 apart, so page 1 rests at 0.2.
    EXPECT_NEAR(Value(), 0.2f, 0.01f);
    EXPECT_EQ(ShownPage(), 1);
    game.h->PressButton("Canvas/HowToPlayPanel/Card/Left");
    game.h->StepSeconds(2.5);
    EXPECT_NEAR(Value(), 0.0f, 0.01f);
    EXPECT_EQ(ShownPage(), 0);
}

TEST_F(ScrollSwipeImageTest, TheArrowsStopAtTheEnds) {
    game.h->PressButton("Canvas/HowToPlayPanel/Card/Left");
    EXPECT_EQ(scroller->increment, 0);
    EXPECT_FALSE(scroller->runIt);
    // Eight presses are more than the five moves available, so the page number has to stop at 5.
    for (int i = 0; i < 8; ++i) game.h->PressButton("Canvas/HowToPlayPanel/Card/Right");
    EXPECT_EQ(scroller->increment, 5);
    EXPECT_EQ(scroller->btnNumber, 5);
    game.h->StepSeconds(4);
    EXPECT_NEAR(Value(), 1.0f, 0.01f);
    EXPECT_EQ(ShownPage(), 5);
}

TEST_F(ScrollSwipeImageTest, AReleasedDragSnapsToTheNearestPage) {
    // 0.47 is 0.07 from page 2 at 0.4 and 0.13 from page 3 at 0.6, so page 2 wins.
    scroller->scrollbar->SetValue(0.47f);  // where a drag left it
    scroller->scroll_pos = 0.47f;
    game.h->StepSeconds(1.5);
    EXPECT_NEAR(Value(), 0.4f, 0.01f);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(scroller->increment, 0);  // dragging leaves the arrows' page alone
}

}  // namespace
}  // namespace huefall::test
