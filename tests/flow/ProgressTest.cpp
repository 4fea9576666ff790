// Where the player stands, and the progress snapshot saved and merged back.
#include <cstdint>

#include "data/Booster.h"
#include "data/DataLoadSaveManager.h"
#include "data/Episode.h"
#include "data/EpisodeData.h"
#include "data/GameConstants.h"
#include "data/GameTheme.h"
#include "data/GameUserState.h"
#include "data/InstructionData.h"
#include "support/FlowFixture.h"

namespace huefall::test {
namespace {
using Status = GameEnums::ProgressStatus;

// Episodes of `levels` levels each, all locked, level numbers equal to positions.
std::shared_ptr<GameDataModel> Catalogue(std::initializer_list<int> levels) {
    // Both list fields need emplace() before push_back, because they start without a value.
    // Episode numbers run 0, 1, 2 in the order of the arguments, so Catalogue({10, 10, 10}) gives
    // episodes 0 to 2, each with levels 0 to 9.
    auto catalogue = std::make_shared<GameDataModel>();
    catalogue->EpisodeList.emplace();
    int number = 0;
    for (int count : levels) {
        auto episode = std::make_shared<Episode>();
        episode->EpisodeNumber = number++;
        episode->LevelList.emplace();
        for (int l = 0; l < count; ++l) {
            auto level = std::make_shared<Level>();
            level->LevelNumber = l;
            // Each level gets a Booster of its own. Tests write Glue and Undo through At(e,
            // l).Boosters, and a shared object would show one level's counts on all of them.
            level->Boosters = std::make_shared<Booster>();
            episode->LevelList->push_back(level);
        }
        catalogue->EpisodeList->push_back(episode);
    }
    return catalogue;
}

// Hands out a reference into the live catalogue, so a write through it is what the manager reads
// next. A position outside the lists throws from at(), but a null entry is dereferenced unchecked.
Level& At(int e, int l) { return *GameManager::DataModelInstance->EpisodeList->at(e)->LevelList->at(l); }
Episode& EpisodeAt(int e) { return *GameManager::DataModelInstance->EpisodeList->at(e); }

class ProgressTest : public FlowFixture {
protected:
    // The models go in after the base set-up and Serve(), so each test begins with three locked
    // episodes of ten levels and a fresh user model, whatever those steps left behind.
    void SetUp() override {
        FlowFixture::SetUp();
        Serve();
        GameManager::DataModelInstance = Catalogue({10, 10, 10});
        Manager().UserDataModelInstance = std::make_shared<UserDataModel>();
    }
};

TEST_F(ProgressTest, NothingInProgressAnswersZeroAndNull) {
    EXPECT_EQ(Manager().LastPlayedEpisode(), 0);
    EXPECT_EQ(Manager().InprogressEpisode(), nullptr);
    EXPECT_EQ(Manager().InProgressLevel(), nullptr);
    EXPECT_EQ(Manager().LastPlayedLevel(), 0);
    GameManager::DataModelInstance->EpisodeList->at(0) = nullptr;  // null entries are skipped
    EXPECT_EQ(Manager().InprogressEpisode(), nullptr);
}

TEST_F(ProgressTest, TheFirstInProgressEpisodeAndTheActiveLevelBeforeOneInProgress) {
    // Two episodes are in progress, so the answer 1 shows that the search stops at the first
    // match.
    EpisodeAt(1).EpisodeStatus = Status::Inprogress;
    EpisodeAt(2).EpisodeStatus = Status::Inprogress;
    EXPECT_EQ(Manager().LastPlayedEpisode(), 1);
    At(1, 5).LevelStatus = Status::Inprogress;
    At(1, 3).LevelStatus = Status::Active;
    // LastPlayedLevel looks in the episode this number points to. With level 3 active and level 5
    // in progress it answers 3. Once level 3 is completed no active level is left, and it falls
    // back to 5.
    Manager().EpisodeActiveNumber = 1;
    EXPECT_EQ(Manager().LastPlayedLevel(), 3);
    EXPECT_EQ(Manager().InProgressLevel(), GameManager::DataModelInstance->EpisodeList->at(1)->LevelList->at(5));
    At(1, 3).LevelStatus = Status::Completed;
    EXPECT_EQ(Manager().LastPlayedLevel(), 5);
}

// A forged episode number reads as a sentence, never as the library's index check.
TEST_F(ProgressTest, LastPlayedLevelOutsideTheEpisodeListIsTheCallersError) {
    // The list has positions 0 to 2, so 3 is the first one past the end, and the other two are
    // negative, down to the smallest 32-bit value.
    for (int episode : {3, -1, INT32_MIN}) {
        Manager().EpisodeActiveNumber = episode;
        try {
            (void)Manager().LastPlayedLevel();
            ADD_FAILURE() << episode;
        } catch (const std::out_of_range& e) {
            // A vector's own at() throws the same exception type, so only the text tells the
            // manager's check from the library's.
            EXPECT_EQ(std::string(e.what()), "the catalogue's 3 episodes have no episode " + std::to_string(episode));
        }
    }
}

TEST_F(ProgressTest, ASnapshotSavedTwiceHoldsEachListOnce) {
    Manager().UserDataModelInstance->Theme.emplace();
    for (auto type : {GameEnums::ThemeType::Basic, GameEnums::ThemeType::Space}) {
        auto theme = std::make_shared<GameTheme>();
        theme->Type = type;
        Manager().UserDataModelInstance->Theme->push_back(theme);
    }
    // One level carries an instruction, so one entry is expected in the instruction list.
    At(0, 0).InstructionType = GameEnums::InstructionType::FirstDrawLine;
    At(0, 0).LevelStatus = Status::Completed;
    // An unlocked level counts as won alongside a completed one, which gives episode 0 a count of
    // 2, while the wholly locked episode 1 gives 0.
    At(0, 1).LevelStatus = Status::Unlocked;
    Manager().UserDataModelInstance->GoldCoins = 55;
    Manager().SaveGameUserState();
    // The second save must rebuild the lists. If it appended to them, the two themes would be
    // stored as four and the three episodes as six.
    Manager().SaveGameUserState();
    // Read back from the stored JSON and not from UserStateInstance, so that writing and parsing
    // are covered as well.
    auto stored = DataLoadSaveManager<GameUserState>().LoadJsonGameDataObject(GameConstants::UserStateJson);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ThemesDataList->size(), 2u);
    ASSERT_EQ(stored->EpisodeDataList->size(), 3u);
    EXPECT_EQ(stored->InstructionDataList->size(), 1u);
    EXPECT_EQ(stored->EpisodeDataList->at(0)->UserLevelWonCount, 2);
    EXPECT_EQ(stored->EpisodeDataList->at(1)->UserLevelWonCount, 0);
    EXPECT_EQ(stored->UserGoldCoins, 55);
}

TEST_F(ProgressTest, TheBoostersOfTheActiveLevelOfAnOpenEpisodeGoIntoTheSnapshot) {
    EpisodeAt(0).EpisodeStatus = Status::Inprogress;
    At(0, 2).LevelStatus = Status::Active;
    At(0, 2).Boosters->Glue = 4;
    At(0, 2).Boosters->Undo = 2;
    At(1, 2).LevelStatus = Status::Active;  // its episode is locked: not visited
    // If locked episodes were visited too, this 99 could end up in the snapshot in place of the 4.
    At(1, 2).Boosters->Glue = 99;
    Manager().SaveGameUserState();
    EXPECT_EQ(Manager().UserStateInstance->Glue, 4);
    EXPECT_EQ(Manager().UserStateInstance->Undos, 2);
}

// The merge works from three parts of the snapshot: the won count per episode, the position of the
// active level, and the instruction list.
TEST_F(ProgressTest, MergingASnapshotSetsTheLevelsWonAndTheActiveOne) {
    auto state = std::make_shared<GameUserState>();
    state->EpisodeNumber = 1;
    state->LevelNumber = 4;
    state->UserGoldCoins = 300;
    state->Glue = 6;
    state->Undos = 1;
    state->EpisodeDataList.emplace();
    // Six levels won in episode 1 covers positions 0 to 5. Level 4 is also the snapshot's active
    // level, and Active must win over Completed there, while level 6 stays locked.
    state->EpisodeDataList->push_back(std::make_shared<EpisodeData>(1, Status::Inprogress, 6));
    state->InstructionDataList.emplace();
    state->InstructionDataList->push_back(std::make_shared<InstructionData>(
        GameEnums::InstructionType::GlueInstruction, GameEnums::CheckStatus::Disable, 1, 8));
    Manager().UserStateInstance = state;
    Manager().MergingUserDatatoLocalData();
    for (int l : {0, 1, 2, 3, 5}) EXPECT_EQ(At(1, l).LevelStatus, Status::Completed) << l;
    EXPECT_EQ(At(1, 4).LevelStatus, Status::Active);
    EXPECT_EQ(At(1, 6).LevelStatus, Status::Locked);
    EXPECT_EQ(EpisodeAt(1).EpisodeStatus, Status::Inprogress);
    EXPECT_EQ(Manager().EpisodeActiveNumber, 1);
    EXPECT_EQ(Manager().LevelActiveNumber, 4);
    // The snapshot holds one pair of booster counts for the whole game, and they land on the
    // active level.
    EXPECT_EQ(At(1, 4).Boosters->Glue, 6);
    EXPECT_EQ(At(1, 4).Boosters->Undo, 1);
    // The last two arguments of the InstructionData above, 1 and 8, are the episode and level that
    // receive the instruction.
    EXPECT_EQ(At(1, 8).InstructionType, GameEnums::InstructionType::GlueInstruction);
    EXPECT_EQ(At(1, 8).InstructionMode, GameEnums::CheckStatus::Disable);
    EXPECT_EQ(Manager().UserDataModelInstance->GoldCoins, 300);
}

// Both numbers overshoot the ten levels: 500 won and active level 99. The merge must stop at the
// end of the list, completing levels 0 to 9 and making none active.
TEST_F(ProgressTest, AWonCountBeyondTheEpisodeChangesEveryLevelAndStops) {
    auto state = std::make_shared<GameUserState>();
    state->EpisodeNumber = 2;
    state->LevelNumber = 99;
    state->EpisodeDataList.emplace();
    state->EpisodeDataList->push_back(std::make_shared<EpisodeData>(2, Status::Completed, 500));
    Manager().UserStateInstance = state;
    Manager().MergingUserDatatoLocalData();
    for (int l = 0; l < 10; ++l) EXPECT_EQ(At(2, l).LevelStatus, Status::Completed) << l;
    EXPECT_EQ(EpisodeAt(2).EpisodeStatus, Status::Completed);
}

// UserStateInstance is not assigned here, and the coins must keep the 12 they had before the call.
TEST_F(ProgressTest, MergingWithoutASnapshotDoesNothing) {
    Manager().UserDataModelInstance->GoldCoins = 12;
    Manager().MergingUserDatatoLocalData();
    EXPECT_EQ(Manager().UserDataModelInstance->GoldCoins, 12);
}

}  // namespace
}  // namespace huefall::test
