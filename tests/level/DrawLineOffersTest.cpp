// Extra lines and undos paid by rewarded advertisements, the two offer panels and the undo button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DrawLineSteps.h"
#include "ads/GameAdManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "flow/GameManager.h"
#include "services/AudioManager.h"

namespace huefall::test {
namespace {

using AdsStatus = GameEnums::AdsStatus;

// A network with a rewarded advertisement always ready; the test ends it.
class ReadyNetwork : public AdProvider {
public:
    // Only counts the request and reports success. No result follows by itself, so an offer stays
    // pending until the test calls EndAd.
    bool ShowRewardAd() override {
        ++shown;
        return true;
    }
    int shown = 0;
};

// Shared ground for the offer tests: a level with one undo and a network whose advertisements end
// on demand. A test requests an advertisement by button or direct call, ends it with EndAd, then
// reads the line and undo counts.
class DrawLineOffersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        network = std::make_shared<ReadyNetwork>();
        GameAdManager::Instance()->SetProvider(network);
        // Set before Open, so that the level starts with exactly one undo.
        LevelAt(*level.catalogue, 1, 3).Boosters->Undo = 1;
        level.Open(1, 3);
        level.StartPlay();
    }

    // Draws a line and undoes it with the level's only undo; the more-undos button shows then.
    void SpendTheUndo() {
        // A failed ASSERT in here leaves only this helper; the calling test still runs on.
        DrawLine(level);
        level.h.PressButton("Canvas/TopMenuIconBar/UndoGroup/Undo");
        // Longer than the 2.5 s for which an undo holds the play area, so a hold seen afterwards
        // comes from the caller's own steps.
        level.h.StepSeconds(3);
        ASSERT_EQ(Lines().UndoUsageCount(), 0);
        ASSERT_TRUE(level.h.Find("Canvas/TopMenuIconBar/UndoGroup/MoreUndos"));
    }

    // Delivers the result through GameManager, where the waiting offer listens, and runs one frame
    // before the test reads the outcome.
    void EndAd(AdsStatus status) {
        GameManager::Instance()->AdStatusCallback(status);
        level.h.Step();
    }

    // Looks for the name anywhere in the log; neither the order nor the number of events is
    // checked.
    bool Reported(const std::string& name) const {
        for (const auto& event : FirebaseCustomAnalytics::Instance()->Logged()) {
            if (event.name == name) return true;
        }
        return false;
    }

    LevelHarness level;
    std::shared_ptr<ReadyNetwork> network;
};

struct AdCase {
    AdsStatus status;
    bool pays;
};

// Adds the parameter to the plain fixture, so the TEST_F cases below can share the same setup
// without one.
class DrawLineAdRewardTest : public DrawLineOffersFixture, public ::testing::WithParamInterface<AdCase> {};

TEST_P(DrawLineAdRewardTest, BrushAdvertisementPaysThreeLinesUnlessSkippedOrInError) {
    // Three lines at heights -1, 0 and 1 use up the level's three, so a paid offer shows as 0 to
    // 3.
    for (int i = 0; i < 3; ++i) DrawLine(level, static_cast<float>(i) - 1);
    level.h.PressButton("Canvas/TopMenuIconBar/LineGroup/MoreLines");
    ASSERT_TRUE(Lines().brushPanel->activeSelf());
    level.h.PressButton("Canvas/BrushPanel/Content/WatchAd");
    EXPECT_EQ(network->shown, 1);
    EXPECT_TRUE(Reported("user_clickedBtn_brush"));
    EndAd(GetParam().status);
    EXPECT_EQ(Lines().RestrictPlayer(), GetParam().pays ? 3 : 0);
    EXPECT_EQ(level.TextAt(level.Screen().topMenuIconBar, {2, 0}), GetParam().pays ? "3" : "0");
    EXPECT_EQ(Lines().brushPanel->activeSelf(), !GetParam().pays) << "a paid offer closes its panel";
    EXPECT_EQ(GameManager::Instance()->AdCalling.listenerCount(), 0) << "the result is taken once";
    // A paying status on purpose: if the listener were still there, a paid case would reach 6 and
    // a skipped one 3.
    EndAd(AdsStatus::Finished);
    EXPECT_EQ(Lines().RestrictPlayer(), GetParam().pays ? 3 : 0) << "a late second result pays nothing";
}

TEST_P(DrawLineAdRewardTest, UndoAdvertisementPaysOneUndoUnlessSkippedOrInError) {
    SpendTheUndo();
    level.h.PressButton("Canvas/TopMenuIconBar/UndoGroup/MoreUndos");
    ASSERT_TRUE(Lines().undoPanel->activeSelf());
    EXPECT_TRUE(Reported("user_undo_panel"));
    level.h.PressButton("Canvas/UndoPanel/Content/WatchAd");
    EXPECT_TRUE(Reported("user_clickedBtn_undoLine"));
    EndAd(GetParam().status);
    EXPECT_EQ(Lines().UndoUsageCount(), GetParam().pays ? 1 : 0);
    // The reward has to reach the level data as well as the running count, and the stored total of
    // paid undos below.
    EXPECT_EQ(level.Screen().currentLevelData->Boosters->Undo, GetParam().pays ? 1 : 0);
    EXPECT_EQ(engine::Prefs::GetInt(GameConstants::PrefUndoTotalTime), GetParam().pays ? 1 : 0);
    EXPECT_EQ(level.TextAt(level.Screen().topMenuIconBar, {3, 0, 0}), GetParam().pays ? "1" : "0");
    // Looked up even when hidden, because the unpaid cases expect the button to exist but be
    // inactive.
    EXPECT_EQ(level.h.Find("Canvas/TopMenuIconBar/UndoGroup/Undo", true)->activeSelf(), GetParam().pays);
    EXPECT_EQ(GameManager::Instance()->AdCalling.listenerCount(), 0);
}

// Failed and AdNotAvailable pay too, so a player is not punished for a missing advertisement. The
// case names are the numeric statuses, so each status may appear only once.
INSTANTIATE_TEST_SUITE_P(Outcomes, DrawLineAdRewardTest,
                         ::testing::Values(AdCase{AdsStatus::Finished, true}, AdCase{AdsStatus::Failed, true},
                                           AdCase{AdsStatus::AdNotAvailable, true}, AdCase{AdsStatus::Skipped, false},
                                           AdCase{AdsStatus::Error, false}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.status)); });

TEST_F(DrawLineOffersFixture, EveryEleventhUndoAdvertisementSetsFiveUndos) {
    // Starts from the level's one undo. Ten advertisements add one each, giving 2 to 11. The
    // eleventh sets the count to 5 instead of making it 12, and the twelfth adds one again.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 5, 6};
    for (int i = 0; i < 12; ++i) {
        Lines().ShowAdForUndo();
        EndAd(AdsStatus::Finished);
        EXPECT_EQ(Lines().UndoUsageCount(), expected[i]) << "advertisement " << i + 1;
        // The stored total climbs to 10, drops to 0 at the eleventh (i = 10) and is 1 after the
        // twelfth.
        EXPECT_EQ(engine::Prefs::GetInt(GameConstants::PrefUndoTotalTime), i < 10 ? i + 1 : i - 10) << i + 1;
    }
}

TEST_F(DrawLineOffersFixture, SecondRequestBeforeTheResultPaysOnce) {
    Lines().ShowAdForBrush();
    Lines().ShowAdForBrush();
    EndAd(AdsStatus::Finished);
    // 3 lines at the start plus one reward of 3; two listeners would have made 9.
    EXPECT_EQ(Lines().RestrictPlayer(), 6);
}

TEST_F(DrawLineOffersFixture, UndoWithNothingToUndoOnlyHoldsThePlayAreaForAWhile) {
    level.h.PressButton("Canvas/TopMenuIconBar/UndoGroup/Undo");
    EXPECT_EQ(Lines().UndoUsageCount(), 1) << "no line on the stack: the undo is not spent";
    ASSERT_FALSE(AudioManager::Instance()->Requested().empty());
    EXPECT_EQ(AudioManager::Instance()->Requested().back().name, "Button");
    EXPECT_TRUE(level.Screen().IsResumePanelEnabled);
    level.h.StepSeconds(2.6);
    EXPECT_FALSE(level.Screen().IsResumePanelEnabled) << "released 2.5 s later";
}

// A line a moving bar erased stays on the stack: undoing it destroys nothing, spends the undo
// and gives the line back.
TEST_F(DrawLineOffersFixture, UndoOfAnErasedLineStillGivesTheLineBack) {
    DrawLine(level);
    ASSERT_EQ(Lines().RestrictPlayer(), 2);
    // Destroys the object behind the undo stack's back, so its entry remains but no longer leads
    // to a living line.
    level.h.engine().Destroy(Lines().lineRendererList.back().Get());
    level.h.Step();
    // Called directly, without the button. The single undo goes from 1 to 0 and the lines from 2
    // back to 3, though there is nothing left to destroy.
    Lines().UndoTheDrawnLine();
    EXPECT_EQ(Lines().UndoUsageCount(), 0);
    EXPECT_EQ(Lines().RestrictPlayer(), 3);
    EXPECT_TRUE(Lines().lineRendererList.empty());
}

TEST_F(DrawLineOffersFixture, ClosingAPanelReleasesThePlayAreaLater) {
    SpendTheUndo();
    level.h.PressButton("Canvas/TopMenuIconBar/UndoGroup/MoreUndos");
    ASSERT_TRUE(level.Screen().IsResumePanelEnabled);
    level.h.PressButton("Canvas/UndoPanel/Content/Cancel");
    EXPECT_FALSE(Lines().undoPanel->activeSelf());
    // Cancel hides the panel at once but the hold outlasts it; the 2.6 s below just passes the 2.5
    // s delay.
    EXPECT_TRUE(level.Screen().IsResumePanelEnabled);
    level.h.StepSeconds(2.6);
    EXPECT_FALSE(level.Screen().IsResumePanelEnabled);
}

}  // namespace
}  // namespace huefall::test
