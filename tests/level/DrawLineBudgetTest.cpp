// The line budget: free levels draw without limit, line-limited levels start with three lines,
// each finished line spends one, an undo gives it back, and with none left a touch offers more.
#include <gtest/gtest.h>

#include "DrawLineSteps.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace huefall::test {
namespace {

// One row names a level and says by hand whether its lines should be limited. The tests compare
// the running screen with that flag and never work it out themselves, so a shifted boundary in the
// game shows up as a failure.
struct BudgetCase {
    int episode;
    int level;
    bool limited;
};

// The rows sit on both sides of the switch: in episode 0, level 19 is still free and level 20 is
// limited, while episode 1 is limited from level 0 on.
const BudgetCase kBudgetCases[] = {
    {0, 0, false}, {0, 19, false}, {0, 20, true}, {0, 39, true}, {1, 0, true}, {3, 29, true},
};

// The counter is reached by child position, third group and then its first child, so reordering
// the icon bar breaks this lookup. The component is returned even when disabled, which lets the
// tests read both its enabled flag and its text.
engine::Text* LineCounter(const GamePlayScreenManager& screen) {
    return GamePlayScreenManager::Child(screen.topMenuIconBar, {2, 0})->GetComponent<engine::Text>();
}

engine::Button* MoreLines(const GamePlayScreenManager& screen) {
    return GamePlayScreenManager::Child(screen.topMenuIconBar, {2, 1})->GetComponent<engine::Button>();
}

// Counts exact name matches, each comparison adding 0 or 1. A count rather than a yes or no lets a
// test prove that an offer was reported once and not twice.
int Reports(const std::string& name) {
    int n = 0;
    for (const auto& event : FirebaseCustomAnalytics::Instance()->Logged()) n += event.name == name;
    return n;
}

class DrawLineBudgetTest : public ::testing::TestWithParam<BudgetCase> {
protected:
    void SetUp() override {
        // Written into the catalogue before Open, so that the level starts with five undos; the
        // undo test relies on this when it expects 4 after one press.
        LevelAt(*level.catalogue, GetParam().episode, GetParam().level).Boosters->Undo = 5;
        level.Open(GetParam().episode, GetParam().level);
        level.StartPlay();
    }
    LevelHarness level;
};

TEST_P(DrawLineBudgetTest, CounterShowsThreeOnlyOnLineLimitedLevels) {
    GamePlayScreenManager& screen = level.Screen();
    // A free level reads 0 here, the same as a limited level with nothing left. The number alone
    // cannot tell them apart, so the counter's visibility is checked as well.
    EXPECT_EQ(Lines().RestrictPlayer(), GetParam().limited ? 3 : 0);
    EXPECT_EQ(LineCounter(screen)->enabled(), GetParam().limited);
    if (GetParam().limited) {
        EXPECT_EQ(LineCounter(screen)->text, "3");
    }
    EXPECT_FALSE(MoreLines(screen)->interactable);
}

TEST_P(DrawLineBudgetTest, FinishedLinesSpendTheBudgetAndUndoGivesThemBack) {
    const bool limited = GetParam().limited;
    for (int drawn = 1; drawn <= 3; ++drawn) {
        // The three lines lie at heights -1, 0 and 1. A limited level reads 2, 1, 0 after them,
        // while a free one stays at 0 though its list grows just the same.
        DrawLine(level, -2.0f + static_cast<float>(drawn));
        EXPECT_EQ(Lines().RestrictPlayer(), limited ? 3 - drawn : 0);
        EXPECT_EQ(Lines().lineRendererList.size(), static_cast<size_t>(drawn));
    }
    if (limited) {
        EXPECT_EQ(LineCounter(level.Screen())->text, "0");
        EXPECT_TRUE(MoreLines(level.Screen())->interactable) << "more lines are offered once none are left";
    }
    level.h.PressButton("Canvas/TopMenuIconBar/UndoGroup/Undo");
    level.h.Step();
    // On a limited level the undo raises 0 to 1. On a free level nothing was spent, so nothing may
    // be added.
    EXPECT_EQ(Lines().RestrictPlayer(), limited ? 1 : 0);
    EXPECT_EQ(Lines().lineRendererList.size(), 2u);
    EXPECT_EQ(LineObjects(level).size(), 2u) << "the newest line is gone from the scene";
    EXPECT_EQ(Lines().UndoUsageCount(), 4);
    EXPECT_EQ(level.Screen().currentLevelData->Boosters->Undo, 4) << "the count is kept in the level's record";
}

// GoogleTest needs unique names without punctuation. The letters keep the numbers apart: episode 1
// level 10 and episode 11 level 0 would otherwise both read 110.
std::string CaseName(const ::testing::TestParamInfo<BudgetCase>& info) {
    return "E" + std::to_string(info.param.episode) + "L" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawLineBudgetTest, ::testing::ValuesIn(kBudgetCases), CaseName);

// A suite of its own, so that its test runs on free levels alone while the setup and the case type
// are inherited.
class DrawLineFreeLevelTest : public DrawLineBudgetTest {};

TEST_P(DrawLineFreeLevelTest, DrawsWithoutLimitAndWithoutCounting) {
    // Heights run from -3.5 to 2.5 in steps of 0.25, far more lines than a limited level's three.
    for (int i = 0; i < 25; ++i) DrawLine(level, -3.5f + 0.25f * static_cast<float>(i));
    EXPECT_EQ(Lines().lineRendererList.size(), 25u);
    EXPECT_EQ(Lines().RestrictPlayer(), 0);
    EXPECT_EQ(LineCounter(level.Screen())->text, "0") << "the hidden counter is left alone";
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawLineFreeLevelTest,
                         ::testing::Values(BudgetCase{0, 0, false}, BudgetCase{0, 19, false}), CaseName);

// With no lines left, a touch anywhere offers more lines a tenth of a second later.
class DrawLineNoLinesLeftTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        level.Open(1, 4);
        level.StartPlay();
        for (int i = 0; i < 3; ++i) DrawLine(level, static_cast<float>(i) - 1);
        // A fatal failure during setup keeps the test body from running, so no test here starts
        // with lines still in hand.
        ASSERT_EQ(Lines().RestrictPlayer(), 0);
    }
    LevelHarness level;
};

TEST_P(DrawLineNoLinesLeftTest, TouchDownOffersMoreLinesAndDrawsNothing) {
    const size_t before = LineObjects(level).size();
    level.h.TouchDownWorld({0.5f, GetParam()});
    EXPECT_FALSE(Lines().brushPanel->activeSelf()) << "not before 0.1 s";
    level.h.StepSeconds(0.1);
    EXPECT_TRUE(Lines().brushPanel->activeSelf());
    EXPECT_TRUE(level.Screen().IsResumePanelEnabled);
    EXPECT_EQ(Reports("user_brush_panel"), 1);
    // The finger moves and lifts with the panel open, to show that the refused touch does not turn
    // into a stroke later on.
    level.h.TouchMoveWorld({1.5f, GetParam()});
    level.h.TouchUpWorld({1.5f, GetParam()});
    EXPECT_EQ(LineObjects(level).size(), before);
    EXPECT_EQ(Lines().lineRendererList.size(), 3u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the offer is not a pause";
}

TEST_P(DrawLineNoLinesLeftTest, OpenPanelIsNotOfferedAgain) {
    level.h.Tap({0.5f, GetParam()});
    level.h.StepSeconds(0.2);
    ASSERT_TRUE(Lines().brushPanel->activeSelf());
    level.h.Tap({-0.5f, GetParam()});
    // Waits twice the 0.1 s delay, so a second offer would already have been reported when the
    // count is read.
    level.h.StepSeconds(0.2);
    EXPECT_EQ(Reports("user_brush_panel"), 1);
}

// Inside the band, below it, and on the line exactly at its lower edge.
INSTANTIATE_TEST_SUITE_P(Heights, DrawLineNoLinesLeftTest, ::testing::Values(0.0f, -4.0f, -4.6f));

}  // namespace
}  // namespace huefall::test
