// The game from a new data dir to saved progress, by hand and by the autoplay.
#include <sstream>

#include <nlohmann/json.hpp>

#include "autoplay/AutoPlay.h"
#include "autoplay/SceneQuery.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "level/GamePlayScreenManager.h"
#include "level/LevelMarkers.h"
#include "replay/InputRecording.h"
#include "replay/ReplayDriver.h"
#include "support/FlowFixture.h"

namespace huefall::test {
namespace {
using Status = GameEnums::ProgressStatus;

// Reads the record back through a new manager and not from the running game, so the tests see what
// was really stored.
std::shared_ptr<GameDataModel> StoredCatalogue() {
    return DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(GameConstants::GameObjectState);
}
std::shared_ptr<UserDataModel> StoredProfile() {
    return DataLoadSaveManager<UserDataModel>().LoadJsonGameDataObject(GameConstants::UserDataModelState);
}
// Episodes and levels count from 0, so (0, 1) is the second level of the first episode.
Status LevelStatus(const GameDataModel& c, int e, int l) { return c.EpisodeList->at(e)->LevelList->at(l)->LevelStatus; }

class WholeLoopTest : public FlowFixture {
protected:
    // The terms stand in the way only until they have been agreed to. A later start reaches the
    // main screen by itself, so the first wait accepts either and the press happens only if the
    // panel is there.
    void ToMainScreen() {
        StepUntil([&] { return Showing("Canvas/TermsPanel") || Scene() == GameConstants::MainScreen; }, 30, "terms or main screen");
        if (Showing("Canvas/TermsPanel")) Press("Canvas/TermsPanel/Agree");
        StepUntilScene(GameConstants::MainScreen, 30);
    }
    // The reference is meant for this level's screen. After a change of scene the tests ask
    // Instance() again, since another screen may have taken its place.
    GamePlayScreenManager& PressPlay() {
        EXPECT_TRUE(SceneQuery::Press(SceneQuery::FindIn(h_->engine(), "Canvas", "PlayButton")));
        StepUntilScene(GameConstants::GamePlayScreen, 1);
        return *GamePlayScreenManager::Instance();
    }
    // Plays two levels, the second ended as asked, then starts the game anew. The next run must
    // get level 1 again and win it, which shows that giving up neither completed nor skipped the
    // level.
    void GiveUp(AutoPlay::LastLevel last, const std::string& outcome) {
        Start();
        std::ostringstream out, err;
        // The options are the number of levels, the leave to accept the terms and how the last
        // level ends.
        ASSERT_EQ(AutoPlay(h_->engine(), {2, true, last}).Run(out, err), 0) << err.str();
        std::istringstream lines(out.str());
        std::string first, second;
        std::getline(lines, first);
        std::getline(lines, second);
        EXPECT_EQ(nlohmann::json::parse(first)["outcome"], "won");
        EXPECT_EQ(nlohmann::json::parse(second)["level"], 1);
        EXPECT_EQ(nlohmann::json::parse(second)["outcome"], outcome);
        EXPECT_EQ(nlohmann::json::parse(second)["stars"], 0);
        Restart();
        Start();
        std::ostringstream again;
        // Without a third option the last level is played to win as well.
        ASSERT_EQ(AutoPlay(h_->engine(), {1, true}).Run(again, err), 0) << err.str();
        EXPECT_EQ(nlohmann::json::parse(again.str())["level"], 1);
        EXPECT_EQ(nlohmann::json::parse(again.str())["outcome"], "won");
        // An unknown name gives an empty result and does not fall back to some way of playing.
        EXPECT_FALSE(AutoPlay::PlayAs("cheater").has_value());
    }
    // Replays the recorded solution until the win panel shows. The recording belongs to one level,
    // so that level must already be on the screen.
    void WinWithSolution(LevelId level) {
        ReplayDriver driver(h_->engine(), InputRecording::Load(InputRecording::SolutionFile(level)));
        ASSERT_TRUE(driver.Play(*h_, [] { return SceneQuery::Showing(GamePlayScreenManager::Instance()->winPanel.Get()); }, 200));
    }
};

TEST_F(WholeLoopTest, FromANewDataDirToProgressKeptAtTheNextStart) {
    Start();
    ToMainScreen();
    GamePlayScreenManager& level0 = PressPlay();
    EXPECT_EQ(level0.episodeActiveNumber, 0);
    EXPECT_EQ(level0.LevelActiveNumber, 0);
    WinWithSolution({0, 0});
    // Kept before the game ends, to be compared with the stored profile and with the profile of
    // the next start.
    const int gold = Manager().UserDataModelInstance->GoldCoins;
    const int points = Manager().UserDataModelInstance->UserGamePoints;
    EXPECT_GT(points, 0);
    ASSERT_TRUE(SceneQuery::Press(SceneQuery::FindBelow(GamePlayScreenManager::Instance()->winPanel.Get(), "Next")));
    // Instance() can be null while the scene changes, so it is tested before the level number is
    // read.
    StepUntil([] { auto* s = GamePlayScreenManager::Instance(); return s && s->LevelActiveNumber == 1; }, 1, "level 1");
    GamePlayScreenManager::Instance()->Quit();
    EXPECT_TRUE(h_->engine().QuitRequested());
    Restart();  // the front end tells the game it quits: the records are saved

    auto catalogue = StoredCatalogue();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->EpisodeList->at(0)->EpisodeStatus, Status::Inprogress);
    EXPECT_EQ(LevelStatus(*catalogue, 0, 0), Status::Completed);  // level 1's screen moved it on
    EXPECT_EQ(LevelStatus(*catalogue, 0, 1), Status::Inprogress);
    EXPECT_EQ(LevelStatus(*catalogue, 0, 2), Status::Locked);
    // The marker holds its own name as its value, and the key carries the episode and level, so
    // winning level 0 leaves level 1 without one.
    EXPECT_EQ(engine::Prefs::GetString(LevelMarkerKey(GameConstants::UserAlreadyWonLevel, 0, 0)), GameConstants::UserAlreadyWonLevel);
    EXPECT_FALSE(engine::Prefs::HasKey(LevelMarkerKey(GameConstants::UserAlreadyWonLevel, 0, 1)));
    EXPECT_EQ(StoredProfile()->GoldCoins, gold);
    EXPECT_EQ(StoredProfile()->PrivacyInstructionMode, GameEnums::CheckStatus::Disable);

    Start();
    ToMainScreen();
    EXPECT_EQ(Manager().UserDataModelInstance->GoldCoins, gold);
    EXPECT_EQ(Manager().UserDataModelInstance->UserGamePoints, points);
    EXPECT_EQ(Manager().EpisodeActiveNumber, 0);
    // The next start offers the level that was in progress, not the one already won.
    EXPECT_EQ(Manager().LevelActiveNumber, 1);
    GamePlayScreenManager& next = PressPlay();
    EXPECT_EQ(next.LevelActiveNumber, 1);
}

// A crash right after the win panel shows must not lose the win: nothing is paused or quit here.
TEST_F(WholeLoopTest, AWonLevelIsStoredAsSoonAsItIsWon) {
    Start();
    ToMainScreen();
    PressPlay();
    WinWithSolution({0, 0});
    auto catalogue = StoredCatalogue();
    ASSERT_TRUE(catalogue);
    // This is the state between the win and the next level: the won level is Active and the
    // following one Unlocked. Once level 1's screen has started they are Completed and Inprogress,
    // as in the test above.
    EXPECT_EQ(LevelStatus(*catalogue, 0, 0), Status::Active);
    EXPECT_EQ(LevelStatus(*catalogue, 0, 1), Status::Unlocked);
    EXPECT_EQ(StoredProfile()->GoldCoins, Manager().UserDataModelInstance->GoldCoins);
    EXPECT_GT(StoredProfile()->UserGamePoints, 0);
}

TEST_F(WholeLoopTest, PausingMidLevelStoresTheLevelInProgress) {
    Start();
    ToMainScreen();
    PressPlay();
    h_->StepSeconds(1);
    // Neither a win nor a quit comes before the record is read, so the test relies on the pause to
    // store it.
    h_->engine().SendApplicationPause(true);
    auto catalogue = StoredCatalogue();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(LevelStatus(*catalogue, 0, 0), Status::Inprogress);
}

TEST_F(WholeLoopTest, AutoplayPrintsOneLinePerLevelAndASecondRunContinues) {
    Start();
    std::ostringstream out, err;
    ASSERT_EQ(AutoPlay(h_->engine(), {2, true}).Run(out, err), 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    // Each printed line is a JSON object of its own, so the lines are parsed one by one.
    std::vector<nlohmann::json> results;
    while (std::getline(lines, line)) results.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]["level"], 0);
    EXPECT_EQ(results[1]["level"], 1);
    EXPECT_EQ(results[0]["outcome"], "won");
    // Each further win adds 20: 120 after level 0, 140 after level 1 and 160 after level 2 in the
    // second run. The last figure comes out only if the gold was stored and read back.
    EXPECT_EQ(results[0]["gold"], 120);
    EXPECT_EQ(results[1]["gold"], 140);
    EXPECT_GE(results[0]["stars"].get<int>(), 1);
    EXPECT_GT(results[0]["timeLeft"].get<double>(), 0);
    Restart();

    Start();
    std::ostringstream again;
    ASSERT_EQ(AutoPlay(h_->engine(), {1, true}).Run(again, err), 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(again.str())["level"], 2);
    EXPECT_EQ(nlohmann::json::parse(again.str())["gold"], 160);
}

// A simulated player who gives up: the last level lost by drawing nothing, or left from the pause
// panel; the levels before are won and the level given up stays to be played.
TEST_F(WholeLoopTest, AutoplayLosesItsLastLevelDrawingNothingWhenAsked) { GiveUp(AutoPlay::LastLevel::Lost, "lost"); }
TEST_F(WholeLoopTest, AutoplayQuitsItsLastLevelFromThePausePanelWhenAsked) { GiveUp(AutoPlay::LastLevel::Quit, "quit"); }

TEST_F(WholeLoopTest, AutoplayWithoutLeaveToAgreeStopsAtTheTerms) {
    Start();
    std::ostringstream out, err;
    EXPECT_EQ(AutoPlay(h_->engine(), {1, false}).Run(out, err), 1);
    // The message has to name the option that gives leave, and the output for results stays empty
    // because no level was played.
    EXPECT_NE(err.str().find("--accept-terms"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
}

TEST_F(WholeLoopTest, NextAfterTheLastAuthoredLevelReturnsToTheMainScreen) {
    Start();
    ToMainScreen();
    PressPlay();
    // Sets the position by hand, which spares the test from winning ten levels first.
    Manager().EpisodeActiveNumber = 0;
    Manager().LevelActiveNumber = 10;  // as a win of level 9 leaves it, here without a layout
    // Empties the layout in the loaded catalogue. A level without objects is one with nothing
    // authored to play.
    GameManager::DataModelInstance->EpisodeList->at(0)->LevelList->at(10)->GameLayout->NonBoosters->clear();
    // Asks for the next level, which has no layout now, so the step after it must end on the main
    // screen.
    GamePlayScreenManager::Instance()->LoadScene(true);
    h_->Step();
    EXPECT_EQ(Scene(), GameConstants::MainScreen);
}

TEST_F(WholeLoopTest, AnAdvertisementResultAfterTheLevelScreenIsGoneTouchesNothing) {
    Start();
    ToMainScreen();
    // Written before the level is opened, because its screen reads the count when it starts.
    engine::Prefs::SetInt(LevelMarkerKey(GameConstants::StartedLevel, 0, 0), 5);  // the fourth start asks for a video
    PressPlay();
    h_->Step();  // the level screen starts
    // Shows that the level screen really listens at this point. Otherwise the count of 0 at the
    // end would prove nothing.
    EXPECT_GT(Manager().AdCalling.listenerCount(), 0);
    GamePlayScreenManager::Instance()->ExitLevel();
    StepUntilScene(GameConstants::MainScreen, 1);
    // The result arrives when the main screen is already up, so there must be no listener left for
    // it to reach.
    Manager().AdStatusCallback(GameEnums::AdsStatus::Finished);
    EXPECT_EQ(Manager().AdCalling.listenerCount(), 0);
    // One start took the count from 5 to 6, and the late result did not change it.
    EXPECT_EQ(engine::Prefs::GetInt(LevelMarkerKey(GameConstants::StartedLevel, 0, 0)), 6);
}

}  // namespace
}  // namespace huefall::test
