// The one report of how a level ended, as the real level screen sends it to the engine service.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawLineSteps.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/AnalyticsManager.h"
#include "data/Booster.h"
#include "data/GameEnums.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

// The last "levelEnd" the tracker sent, as "name=value" pairs; empty when there is none.
std::vector<std::string> LastLevelEnd() {
    const auto* tracker = AnalyticsManager::Instance()->gameObject().GetComponent<AnalyticTracker>();
    std::vector<std::string> found;
    int reports = 0;
    for (const AnalyticsEvent& event : tracker->Sent()) {
        if (event.name != "levelEnd") continue;
        ++reports;
        // Drops the pairs of an earlier report, so the last one stands instead of both running
        // together.
        found.clear();
        for (const auto& [name, value] : event.parameters) found.push_back(name + "=" + value);
    }
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // returns one. Zero reports pass here, but the empty result then fails the comparison in the
    // caller.
    EXPECT_LE(reports, 1) << "a level ends once";
    return found;
}

std::vector<std::string> Expected(const char* episodeLevel, const char* outcome, int secondsLeft, int stars, int lines,
                                  int boosters, int gold) {
    // Labels count from one: the level opened as (0, 7) is reported as "1:8", cut at the colon
    // into episode=1 and level=8. The order of the pairs matters, as the lists are compared
    // element by element.
    const std::string place(episodeLevel);
    const auto cut = place.find(':');
    return {"episode=" + place.substr(0, cut), "level=" + place.substr(cut + 1), std::string("outcome=") + outcome,
            "secondsLeft=" + std::to_string(secondsLeft), "stars=" + std::to_string(stars), "linesUsed=" + std::to_string(lines),
            "boostersUsed=" + std::to_string(boosters), "goldEarned=" + std::to_string(gold)};
}

struct EndCase {
    const char* label;
    float timeLeft;
    std::function<void(GamePlayScreenManager&)> end;
    std::vector<std::string> report;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.label; }

class LevelEndReportTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(LevelEndReportTest, EachWayOfEndingSendsOneReportWithItsFigures) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    // Set after Open and without StartPlay, so the case's own figure is what the ending sees, and
    // no play adds lines or boosters.
    screen.timeRemaining = GetParam().timeLeft;
    GetParam().end(screen);
    EXPECT_EQ(LastLevelEnd(), GetParam().report);
}

using R = GameEnums::GameLoseReason;
// Seconds are cut, not rounded: 136.6 is reported as 136 and 9.5 as 9. A win with 9.5 seconds left
// still counts as won with one star, but earns no gold.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LevelEndReportTest,
    ::testing::Values(EndCase{"FirstWinWithTime", 136.6f, [](auto& s) { s.LevelWon(); }, Expected("1:8", "won", 136, 3, 0, 0, 20)},
                      EndCase{"WinTooLateForGold", 9.5f, [](auto& s) { s.LevelWon(); }, Expected("1:8", "won", 9, 1, 0, 0, 0)},
                      EndCase{"TargetMissed", 42.5f, [](auto& s) { s.LevelLoss(R::TargetNotReached); },
                              Expected("1:8", "lostOnTarget", 42, 0, 0, 0, 0)},
                      EndCase{"TimeUp", 0, [](auto& s) { s.LevelLoss(R::DueToTime); }, Expected("1:8", "lostOnTime", 0, 0, 0, 0, 0)},
                      EndCase{"Quit", 130.7f, [](auto& s) { s.ExitLevel(); }, Expected("1:8", "quit", 130, 0, 0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LevelEndReportTest, LinesDrawnAndBoostersChargedAreCountedUndoneLinesIncluded) {
    LevelHarness level;
    LevelAt(*level.catalogue, 1, 2).Boosters->DoubleTarget = 1;
    LevelAt(*level.catalogue, 1, 2).Boosters->Undo = 2;
    GamePlayScreenManager& screen = level.Open(1, 2);
    level.StartPlay();
    DrawLine(level, -1);
    DrawLine(level, 0);
    // The undone line still counts, so three draws give linesUsed=3. Undoing directly charges no
    // booster, which leaves the DoubleTarget press as the 1 in boostersUsed.
    Lines().UndoTheDrawnLine();
    DrawLine(level, 1);
    level.h.PressButton("Canvas/TopMenuIconBar/DoubleTarget");
    screen.DoubleTargetPoint();  // none left: nothing is charged
    // The loss comes from the clock running out in play, not from a call to LevelLoss, so the path
    // from timer to report is covered too.
    ASSERT_TRUE(level.h.StepUntil([&] { return !screen.isTimerRunning; }, 181));
    EXPECT_EQ(LastLevelEnd(), Expected("2:3", "lostOnTime", 0, 0, 3, 1, 0));
}

}  // namespace
}  // namespace huefall::test
