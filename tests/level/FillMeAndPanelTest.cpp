// The fill-me bubble opens towards the middle and stays in the play area; the more-lines panel's
// close is a small cross inside its card, clear of the panel's text.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "DrawLineSteps.h"
#include "ObjectSteps.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/Bucket.h"

namespace huefall::test {
namespace {

// Checks where two pieces of the level screen are placed: a bucket's fill-me bubble and the close
// cross of the more-lines panel. The bubble tests add a red bucket before the level opens, run its
// dialog coroutine directly and measure the bubble in world units while it shows. The panel test
// opens the panel, compares rectangles and then clicks the cross.
struct BubbleCase {
    const char* name;
    float x;
    int level;  // of episode 0: levels 0 to 4 have large buckets
    int side;   // -1 opens to the left, +1 to the right
};

// Lets a failing case be reported by its name instead of its raw bytes.
void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.name; }

class FillMeBubbleTest : public ::testing::TestWithParam<BubbleCase> {};

TEST_P(FillMeBubbleTest, OpensTowardsTheMiddleInsideThePlayArea) {
    LevelHarness level;
    AddPiece(level, 0, GetParam().level, Piece(NonBoosterType::RedBucket, GetParam().x, -3));
    level.Open(0, GetParam().level);
    Bucket& bucket = *Bucket::Instance();
    bucket.StartCoroutine(bucket.ShowFillMeDialog());
    level.h.StepSeconds(0.5);
    engine::GameObject* bubble = bucket.FillMeBubble();
    ASSERT_TRUE(bubble->activeSelf());
    // Positive when the bubble sits to the right of its bucket, negative when it sits to the left.
    const float opened = bubble->transform().position().x - bucket.transform().position().x;
    // Multiplying by the side turns both directions into one check: an offset of -0.6 with side -1
    // gives 0.6 and passes, while the wrong side gives a negative number. The 0.1 margin also
    // rules out a bubble centred on its bucket.
    EXPECT_GT(opened * static_cast<float>(GetParam().side), 0.1f) << "opened by " << opened;
    // Scales the sprite's own size to world units and halves it: a size of 2 at scale 0.5 reaches
    // 0.5 to each side.
    const float halfWidth = bubble->GetComponent<engine::SpriteRenderer>()->size.x * bubble->transform().lossyScale().x / 2;
    // Tests the outer edge, not the centre: a centre at -2.4 with half width 0.5 reaches 2.9 and
    // fits within 3.
    EXPECT_LE(std::abs(bubble->transform().position().x) + halfWidth, 3.0f) << "inside the play area";
    // By now 3.5 seconds have passed since the coroutine started, and the bubble must have hidden
    // itself.
    level.h.StepSeconds(3);
    EXPECT_FALSE(bubble->activeSelf());
}

// Level 7 has small buckets and level 2 large ones. A large bucket at -1.2 already opens to the
// left although it stands left of the middle, so its dividing line lies somewhere between -2.2 and
// -1.2.
INSTANTIATE_TEST_SUITE_P(Places, FillMeBubbleTest,
                         ::testing::Values(BubbleCase{"LeftOpensRight", -2.2f, 7, 1}, BubbleCase{"RightOpensLeft", 2.2f, 7, -1},
                                           BubbleCase{"MiddleOpensLeft", 0, 7, -1}, BubbleCase{"LargeLeftOpensRight", -2.2f, 2, 1},
                                           BubbleCase{"LargeRightOpensLeft", 2.2f, 2, -1},
                                           BubbleCase{"LargeJustRightOfTheLineOpensLeft", -1.2f, 2, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with one
// ending at x = 10 and the next starting there, 10 < 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST(MoreLinesPanelTest, TheCloseIsASmallCrossInsideTheCardAndClosesThePanel) {
    LevelHarness level;
    level.Open(1, 6);
    level.StartPlay();
    Lines().BuyBrushpanel(true);
    level.h.Step();
    engine::GameObject& close = level.h.Require("Canvas/BrushPanel/Content/Close");
    const engine::Rect closeRect = engine::RectTransform::Of(close).WorldRect();
    const engine::Rect card = engine::RectTransform::Of(level.h.Require("Canvas/BrushPanel/Content")).WorldRect();
    EXPECT_LE(closeRect.width, 48);
    EXPECT_LE(closeRect.height, 48);
    // The cross may touch the card's border but not stick out on any of the four sides.
    EXPECT_GE(closeRect.xMin(), card.xMin());
    EXPECT_LE(closeRect.xMax(), card.xMax());
    EXPECT_GE(closeRect.yMin(), card.yMin());
    EXPECT_LE(closeRect.yMax(), card.yMax());
    // The cross shares the card with these three elements, and covering one of them would hide its
    // text or take its clicks.
    for (const char* other : {"Notice", "WatchAd", "Cancel"}) {
        const engine::Rect r = engine::RectTransform::Of(level.h.Require(std::string("Canvas/BrushPanel/Content/") + other)).WorldRect();
        EXPECT_FALSE(Overlap(closeRect, r)) << other;
    }
    EXPECT_EQ(close.GetChild(0)->GetComponent<engine::Text>()->text, "X") << "labels leave the cross alone";
    // The click goes through the user interface, so this also shows that the cross can be reached
    // and is wired to close the panel.
    level.h.ClickUi("Canvas/BrushPanel/Content/Close");
    EXPECT_FALSE(level.h.Require("Canvas/BrushPanel", true).activeSelf());
}

}  // namespace
}  // namespace huefall::test
