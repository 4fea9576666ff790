// What the level screen makes of its level record when it is created and started.
#include <gtest/gtest.h>

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/Booster.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "support/LevelFixture.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {

TEST(SetUpTest, TheScreenPlaysTheCataloguesOwnRecordAtTheActivePosition) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(1, 12);
    // Compares addresses, not contents. The screen has to work on the catalogue's own record,
    // because the tests below read status and booster changes back from the catalogue after Open.
    EXPECT_EQ(screen.currentLevelData.get(), &LevelAt(*level.catalogue, 1, 12));
    EXPECT_EQ(screen.loadedGameData, level.catalogue);
    EXPECT_EQ(screen.episodeActiveNumber, 1);
    EXPECT_EQ(screen.LevelActiveNumber, 12);
    EXPECT_FLOAT_EQ(screen.timeRemaining, 180);
    EXPECT_FALSE(screen.isTimerRunning);
    EXPECT_EQ(screen.ScoreMultiplier, 1);
    EXPECT_EQ(screen.BucketToBeFilled, 1);
}

TEST(SetUpTest, TheOpeningPanelNamesTheLevelCountedFromOne) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 0);
    const std::string word = LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::GameOpeningPanel).value_or("");
    EXPECT_EQ(level.TextAt(screen.shieldPanel, {0, 2, 0}), word + " 1");
}

TEST(SetUpTest, SpawnRecordsOfOtherKindsAreSkippedAndTheTwoListsStayParallel) {
    LevelHarness level;
    auto& spawns = *LevelAt(*level.catalogue, 0, 7).ItemsList->Spawnee;
    // The last argument is the record's kind. Of 0, 5, 4 and 9 the screen accepts 0 and 4, so the
    // red and yellow records remain, at indexes 0 and 1 of both lists.
    spawns = {Spawn(Colour::Red, 0, 4, 0), Spawn(Colour::Blue, 0, 4, 5), Spawn(Colour::Yellow, 0, 4, 4), Spawn(Colour::Green, 0, 4, 9)};
    GamePlayScreenManager& screen = level.Open(0, 7);
    ASSERT_EQ(screen.spawneeBall.size(), 2u);
    ASSERT_EQ(screen.ballPrefab.size(), 2u);
    EXPECT_EQ(screen.spawneeBall[0], spawns[0]);
    EXPECT_EQ(screen.spawneeBall[1], spawns[2]);
    EXPECT_EQ(screen.ballPrefab[0].name, "Red");
    EXPECT_EQ(screen.ballPrefab[1].name, "Yellow");
}

TEST(SetUpTest, AnAcceptedRecordWithAnUnknownColourHasNoTemplate) {
    LevelHarness level;
    auto& spawns = *LevelAt(*level.catalogue, 0, 7).ItemsList->Spawnee;
    // The value 9 matches no template. Its record is still accepted, so there are two records but
    // one template, and ballPrefab[0] is Orange although Orange is the second record. Equal
    // indexes in the two lists can be relied on for known colours.
    spawns = {Spawn(static_cast<Colour>(9), 0, 4), Spawn(Colour::Orange, 0, 4)};
    GamePlayScreenManager& screen = level.Open(0, 7);
    EXPECT_EQ(screen.spawneeBall.size(), 2u);
    ASSERT_EQ(screen.ballPrefab.size(), 1u);
    EXPECT_EQ(screen.ballPrefab[0].name, "Orange");
}

// The statuses before Open and those expected after it; boostersCarried tells whether the level's
// booster record must then be flagged as Updated.
struct StatusCase {
    Status episodeBefore, levelBefore, episodeAfter, levelAfter;
    bool boostersCarried;
};

class ProgressStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ProgressStatusTest, SetUpMarksTheLevelAndItsEpisodeInProgress) {
    LevelHarness level;
    Level& played = LevelAt(*level.catalogue, 0, 3);
    level.catalogue->EpisodeList->at(0)->EpisodeStatus = GetParam().episodeBefore;
    played.LevelStatus = GetParam().levelBefore;
    // Taken before Open, so the comparison afterwards notices if set-up replaced the record object
    // instead of changing it in place.
    const auto record = played.Boosters;
    level.Open(0, 3);
    EXPECT_EQ(played.Boosters, record) << "the level keeps its own booster record object";
    EXPECT_EQ(level.catalogue->EpisodeList->at(0)->EpisodeStatus, GetParam().episodeAfter);
    EXPECT_EQ(played.LevelStatus, GetParam().levelAfter);
    EXPECT_EQ(played.Boosters->BoosterUpdated == GameEnums::BoosterUpdated::Updated, GetParam().boostersCarried);
}

// The level moves to Inprogress from Unlocked or Locked and stays as it is when Active or
// Completed. An Unlocked episode follows when its level moves, while a Completed one never goes
// back. Boosters are carried for a level that was Unlocked or Active before, but not for one that
// was Locked or Completed.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ProgressStatusTest,
    ::testing::Values(StatusCase{Status::Unlocked, Status::Unlocked, Status::Inprogress, Status::Inprogress, true},
                      StatusCase{Status::Inprogress, Status::Locked, Status::Inprogress, Status::Inprogress, false},
                      StatusCase{Status::Completed, Status::Unlocked, Status::Completed, Status::Inprogress, true},
                      StatusCase{Status::Unlocked, Status::Active, Status::Unlocked, Status::Active, true},
                      StatusCase{Status::Unlocked, Status::Completed, Status::Unlocked, Status::Completed, false}));

TEST(SetUpTest, ALevelStartedAfterWinningThePreviousOneGetsItsBoostersOnTop) {
    LevelHarness level;
    auto& episode = *level.catalogue->EpisodeList->at(0);
    episode.EpisodeStatus = Status::Inprogress;
    Level& won = LevelAt(*level.catalogue, 0, 2);
    // Active on the level before is what the carry-over takes for a level just won; carrying its
    // boosters then turns it into Completed, as checked at the end.
    won.LevelStatus = Status::Active;
    won.Boosters->Glue = 2;
    won.Boosters->Trophies = 1;
    won.Boosters->Undo = 3;
    won.Boosters->Filters = 7;  // never carried
    Level& next = LevelAt(*level.catalogue, 0, 3);
    next.LevelStatus = Status::Unlocked;
    next.Boosters->Glue = 1;
    next.Boosters->Undo = 1;
    level.Open(0, 3);
    // The amounts are added, not replaced: glue 2 + 1 = 3 and undo 3 + 1 = 4. The 7 filters stay
    // behind, so the next level's own count of 0 is unchanged.
    EXPECT_EQ(next.Boosters->Glue, 3);
    EXPECT_EQ(next.Boosters->Undo, 4);
    EXPECT_EQ(next.Boosters->Trophies, 1);
    EXPECT_EQ(next.Boosters->Filters, 0);
    EXPECT_EQ(next.Boosters->BoosterUpdated, GameEnums::BoosterUpdated::Updated);
    EXPECT_EQ(won.LevelStatus, Status::Completed);
    // Index 2 is not the episode's last level, so completing it leaves the episode in progress;
    // the next test covers the other case.
    EXPECT_EQ(episode.EpisodeStatus, Status::Inprogress);
}

TEST(SetUpTest, CarryingOverFromAnEpisodesLastLevelCompletesTheEpisode) {
    LevelHarness level;
    auto& first = *level.catalogue->EpisodeList->at(0);
    first.EpisodeStatus = Status::Inprogress;
    // Index 39 is the last level of the first episode, so the level before episode 1, index 0 is
    // found by stepping back across the episode boundary.
    Level& last = LevelAt(*level.catalogue, 0, 39);
    last.LevelStatus = Status::Active;
    last.Boosters->Shields = 2;
    Level& opening = LevelAt(*level.catalogue, 1, 0);
    opening.LevelStatus = Status::Unlocked;
    level.Open(1, 0);
    EXPECT_EQ(opening.Boosters->Shields, 2);
    EXPECT_EQ(first.EpisodeStatus, Status::Completed);
    EXPECT_EQ(last.LevelStatus, Status::Completed);
}

TEST(SetUpTest, StartReportsTheLevelStartToBothServices) {
    LevelHarness level;
    level.Open(0, 4);
    const auto& app = FirebaseCustomAnalytics::Instance()->Logged();
    ASSERT_GE(app.size(), 2u);
    // This service is told positions counted from one, so episode 0, index 4 becomes Episode_1 and
    // level_5; the other service below gets the raw indexes 0 and 4. The event with the parameter
    // comes directly before the one without.
    EXPECT_EQ(app[app.size() - 2], (AnalyticsEvent{"Episode_1", {{"level_5", "levelStart"}}}));
    EXPECT_EQ(app.back(), (AnalyticsEvent{"Episode_1_levelStart_5", {}}));
    EXPECT_EQ(AnalyticsManager::Instance()->Raised().back(),
              (AnalyticsEvent{"AllEpisodeData", {{"episode", "0"}, {"levelNo", "4"}, {"levelStatus", "levelStart"}}}));
}

TEST(SetUpTest, ALevelWonAndLostBeforeIsReportedAsPlayedAgainWonFirst) {
    LevelHarness level;
    // Both entries must exist before Open, which is when the screen looks for them. Their keys end
    // in the raw episode and level indexes, here 1 and 2.
    engine::Prefs::SetString("UserWonLevel_1_2", "UserWonLevel_");
    engine::Prefs::SetString("UserLossLevel_1_2", "UserLossLevel_");
    level.Open(1, 2);
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : FirebaseCustomAnalytics::Instance()->Logged()) names.push_back(e.name);
    ASSERT_GE(names.size(), 2u);
    // The event name carries the raw index 2, while its parameter below names the same level
    // counted from one, level_3. Changing one numbering must not change the other.
    EXPECT_EQ(names[0], "PlayBackUsers_AfterWon_2");
    EXPECT_EQ(names[1], "PlayBackUsers_AfterLoss_2");
    EXPECT_EQ(FirebaseCustomAnalytics::Instance()->Logged()[0].parameters,
              (std::vector<AnalyticsEvent::Parameter>{{"level_3", "PlayedAgainAfterWon"}}));
}

TEST(SetUpTest, AFaultInTheLayoutKeepsWhatWasPlacedAndStillHandsTheCatalogueBack) {
    LevelHarness level;
    auto& layout = *LevelAt(*level.catalogue, 0, 7).GameLayout->NonBoosters;
    layout.push_back(Piece(NonBoosterType::RedBucket, -1, -3));
    // The null entry stands between two buckets to show where placing stops: the red one before it
    // stays in the scene, the blue one after it is never reached.
    layout.push_back(nullptr);
    layout.push_back(Piece(NonBoosterType::BlueBucket, 1, -3));
    GameManager::DataModelInstance.reset();
    GameManager::DataModelInstance = level.catalogue;
    level.Open(0, 7);
    EXPECT_EQ(level.Named("Bucket_basic_red").size(), 1u);
    EXPECT_TRUE(level.Named("Bucket_basic_blue").empty());
    EXPECT_EQ(LevelAt(*level.catalogue, 0, 7).LevelStatus, Status::Locked) << "the status steps come after the fault";
    // Handing the catalogue back must not depend on the layout succeeding, or later users of the
    // shared instance would be left without it.
    EXPECT_EQ(GameManager::DataModelInstance, level.catalogue);
}

TEST(SetUpTest, LabelsAndBoosterButtonsAreFilledAtStart) {
    LevelHarness level;
    Booster& boosters = *LevelAt(*level.catalogue, 0, 7).Boosters;
    boosters.BarCoaters = 2;
    boosters.DoubleTarget = 0;
    boosters.TimeCapsules = 3;
    GamePlayScreenManager& screen = level.Open(0, 7);
    EXPECT_EQ(level.TextAt(screen.topMenuIconBar, {4, 0, 0}), "2");
    EXPECT_EQ(level.TextAt(screen.topMenuIconBar, {7, 0, 0}), "0");
    // A booster button can be pressed only while its count is above zero: the count of 2 at child
    // 4 enables it, the 0 at child 7 disables it. The indexes are positions in the icon bar, so
    // reordering its children breaks these checks.
    EXPECT_TRUE(GamePlayScreenManager::Child(screen.topMenuIconBar, {4})->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(GamePlayScreenManager::Child(screen.topMenuIconBar, {7})->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(level.TextAt(screen.shieldPanel, {0, 1, 0}), "3");
    // With "?" as the fallback, a missing translation does not pass as an empty label.
    const std::string next = LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::NextButton).value_or("?");
    EXPECT_EQ(screen.buttonAndPanel[5].textName->text, next);
}

// Relies on the fixture's untouched record holding no time capsules; the test above sets three and
// sees them counted.
TEST(SetUpTest, NoTimeCapsulesMakesTheCapsuleButtonNonInteractable) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    EXPECT_FALSE(GamePlayScreenManager::Child(screen.shieldPanel, {0, 1})->GetComponent<engine::Button>()->interactable);
}

}  // namespace
}  // namespace huefall::test
