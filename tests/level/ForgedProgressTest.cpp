// The win bookkeeping and rewards on catalogues and profiles no packed record would give: lists
// shorter than the episode's level count, holes, balances at the end of the 32-bit range.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data/Booster.h"
#include "flow/GameManager.h"
#include "level/Bucket.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

// Drives the level screen over catalogues and profiles altered by hand, and checks that a win, a
// loss or an opening still ends in the right figures. A test changes the catalogue first, then
// hands it to LevelHarness and opens a level, because Open sets the screen up from it. In the
// table-driven test a row gives the level to win and the function that spoils what follows it.
// Player balances live on the harness, so they are set after it exists.
struct ShortCase {
    const char* name;
    int episode, level;
    std::function<void(GameDataModel&)> damage;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShortCase; a failing row then prints its name instead of raw bytes.
void PrintTo(const ShortCase& c, std::ostream* out) { *out << c.name; }

class ShortCatalogueTest : public ::testing::TestWithParam<ShortCase> {};

// The level is paid and reported as won; with nothing to move on to, next stays with this level.
TEST_P(ShortCatalogueTest, TheWinIsBookedInFullAndNothingAdvancesIntoALevelThatIsNotThere) {
    auto catalogue = Catalogue();
    GetParam().damage(*catalogue);
    LevelHarness level(catalogue);
    const int e = GetParam().episode, l = GetParam().level;
    GamePlayScreenManager& screen = level.Open(e, l);
    screen.timeRemaining = 100;
    screen.LevelWon();
    EXPECT_TRUE(screen.winPanel->activeSelf());
    EXPECT_EQ(level.Player().GoldCoins, 20);
    EXPECT_EQ(level.Player().UserGamePoints, 45);
    // The won level is expected to remain Active, not Completed, as there is no following level to
    // become the active one.
    EXPECT_EQ(LevelAt(*catalogue, e, l).LevelStatus, Status::Active);
    EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, e);
    EXPECT_EQ(GameManager::Instance()->LevelActiveNumber, l);
    screen.LoadScene(true);
    // The step gives the scene change time to happen. After it the screen is fetched anew through
    // Instance(), because the old reference may belong to a scene that is gone.
    level.h.Step();
    // These levels have no layout, so next leads to the main screen; never into another level.
    EXPECT_EQ(GameManager::Instance()->EpisodeActiveNumber, e);
    EXPECT_EQ(GameManager::Instance()->LevelActiveNumber, l);
    if (GamePlayScreenManager* again = GamePlayScreenManager::Instance()) {
        EXPECT_EQ(again->currentLevelData.get(), &LevelAt(*catalogue, e, l));
    }
}

// Indices count from zero. In OneLevelEpisode the list ends at the won level 0 while episode 1 is
// intact, and the win must not skip ahead to it. The other rows break the entry right after the
// won level. The names become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Lists, ShortCatalogueTest,
    ::testing::Values(
        ShortCase{"OneLevelEpisode", 0, 0, [](GameDataModel& c) { c.EpisodeList->at(0)->LevelList->resize(1); }},
        ShortCase{"NextLevelNull", 0, 4, [](GameDataModel& c) { c.EpisodeList->at(0)->LevelList->at(5) = nullptr; }},
        ShortCase{"NextEpisodeNull", 0, 39, [](GameDataModel& c) { c.EpisodeList->at(1) = nullptr; }},
        ShortCase{"NextEpisodeWithoutLevels", 1, 29, [](GameDataModel& c) { c.EpisodeList->at(2)->LevelList.reset(); }},
        ShortCase{"NoNextEpisode", 1, 29, [](GameDataModel& c) { c.EpisodeList->resize(2); }}),
    [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

TEST(ShortCatalogueTest, ALossInACatalogueWithHolesStillSharesTheBoostersAndHandsTheLevelBack) {
    auto catalogue = Catalogue();
    catalogue->EpisodeList->at(0)->EpisodeStatus = Status::Inprogress;
    catalogue->EpisodeList->at(1)->LevelList.reset();
    catalogue->EpisodeList->at(1)->EpisodeStatus = Status::Inprogress;
    catalogue->EpisodeList->at(2) = nullptr;
    LevelAt(*catalogue, 0, 1).LevelStatus = Status::Completed;
    LevelHarness level(catalogue);
    GamePlayScreenManager& screen = level.Open(0, 3);
    screen.LevelLoss(GameEnums::GameLoseReason::DueToTime);
    EXPECT_TRUE(screen.lossPanel->activeSelf());
    // Both sides are pointers, so this asks for one shared Boosters object, not for equal counts.
    EXPECT_EQ(LevelAt(*catalogue, 0, 1).Boosters, screen.currentLevelData->Boosters);
    EXPECT_EQ(GameManager::DataModelInstance, catalogue);
}

TEST(SaturationTest, GoldAndRankPointsNearTheTopStopThereInsteadOfWrapping) {
    LevelHarness level;
    // Leaves room for 5 coins and 10 points, less than the win pays, so an unchecked sum would
    // overflow, which is undefined for a signed int.
    level.Player().GoldCoins = INT_MAX - 5;
    level.Player().UserGamePoints = INT_MAX - 10;
    GamePlayScreenManager& screen = level.Open(0, 7);
    screen.timeRemaining = 170;
    screen.LevelWon();
    EXPECT_EQ(level.Player().GoldCoins, INT_MAX);
    EXPECT_EQ(level.Player().UserGamePoints, INT_MAX);
    EXPECT_EQ(level.TextAt(screen.winPanel, {0, 2, 0}), std::to_string(INT_MAX));
}

TEST(SaturationTest, BoosterCountsCarriedOverStopAtTheTopAndTheBottom) {
    auto catalogue = Catalogue();
    catalogue->EpisodeList->at(0)->EpisodeStatus = Status::Inprogress;
    Level& source = LevelAt(*catalogue, 0, 2);
    source.LevelStatus = Status::Active;
    // Opening the target adds these to its own counts: INT_MAX + 10 and 7 + (INT_MAX - 1) must end
    // at INT_MAX, and INT_MIN - 10 at INT_MIN.
    source.Boosters->Glue = INT_MAX;
    source.Boosters->Shields = INT_MIN;
    source.Boosters->Trophies = 7;
    Level& target = LevelAt(*catalogue, 0, 3);
    target.LevelStatus = Status::Unlocked;
    target.Boosters->Glue = 10;
    target.Boosters->Shields = -10;
    target.Boosters->Trophies = INT_MAX - 1;
    LevelHarness level(catalogue);
    level.Open(0, 3);
    EXPECT_EQ(target.Boosters->Glue, INT_MAX);
    EXPECT_EQ(target.Boosters->Shields, INT_MIN);
    EXPECT_EQ(target.Boosters->Trophies, INT_MAX);
    EXPECT_EQ(source.LevelStatus, Status::Completed);
}

TEST(ShortCatalogueTest, AScreenOpenedOnAMissingLevelStaysStillInsteadOfCrashing) {
    auto catalogue = Catalogue();
    catalogue->EpisodeList->at(0)->LevelList->at(3) = nullptr;
    LevelHarness level(catalogue);
    GamePlayScreenManager& screen = level.Open(0, 3);
    EXPECT_EQ(screen.currentLevelData, nullptr);
    screen.StartGame();
    level.h.StepSeconds(3);
    EXPECT_FALSE(screen.isTimerRunning);
}

// A level handed over without passing the store is clamped at set-up like a loaded one.
TEST(ClampAtSetUpTest, ALevelWithAnUnknownInstructionModeStartsWithoutATutorialStep) {
    auto catalogue = Catalogue();
    LevelAt(*catalogue, 0, 3).InstructionMode = static_cast<GameEnums::CheckStatus>(999);
    // 4e30 is a finite float, so a test for infinity or NaN would let it through; a range limit
    // has to bring x to the 10 expected below.
    LevelAt(*catalogue, 0, 3).GameLayout->NonBoosters->push_back(Piece(NonBoosterType::Bucket, 4e30f, -3));
    LevelHarness level(catalogue);
    GamePlayScreenManager& screen = level.Open(0, 3);
    EXPECT_NO_THROW(level.StartPlay());
    EXPECT_TRUE(screen.isTimerRunning);
    ASSERT_EQ(screen.DialogBoxtobeShown.size(), 1u);
    EXPECT_EQ(screen.DialogBoxtobeShown[0].first->transform().position().x, 10.0f);
}

}  // namespace
}  // namespace huefall::test
