// Records at start-up: stored else packed, the release merges, the returning-player schedule,
// the earlier-release check and the level swap.
#include <chrono>

#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "support/FlowFixture.h"
#include "Reports.h"
#include "data/Booster.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameLevelLayout.h"
#include "data/Items.h"
#include "data/SpawneeBall.h"
#include "engine/Prefs.h"
#include "flow/LocalDateTime.h"

namespace huefall::test {
namespace {
using namespace std::chrono_literals;
using Status = GameEnums::ProgressStatus;

// Runs the manager's load calls against prepared preferences and checks what ends up in memory and
// in storage. A test calls Serve, stores the records, flags or due date it needs, then calls
// LoadAll and compares the result with a catalogue read afresh by Packed. Storing has to come
// before loading, because the load calls are what read engine::Prefs and fill the static
// GameManager::DataModelInstance. ReturningPlayerTest feeds the return schedule from a table of
// day offsets, and LevelSwapTest begins each test with a catalogue already loaded.
std::shared_ptr<GameDataModel> Packed() {
    return DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(GameConstants::DefaultGameLayout);
}

// Both indices count from 0. The reference points into the catalogue itself, so writing through it
// changes that catalogue, which must outlive the reference.
Level& At(GameDataModel& catalogue, int e, int l) { return *catalogue.EpisodeList->at(e)->LevelList->at(l); }

// Positive for a date ahead, negative for one gone by. Text that does not parse gives -1e9, so far
// from any expected value that the comparison fails instead of an empty result being read.
double DaysFromNow(const std::string& text) {
    auto when = LocalDateTime::Parse(text);
    if (!when) return -1e9;
    // The ratio makes one unit a day of 86400 seconds and the double keeps fractions: 36 hours
    // ahead gives 1.5.
    return std::chrono::duration<double, std::ratio<86400>>(*when - LocalDateTime::Now()).count();
}

class LoadingTest : public FlowFixture {
protected:
    // A result of Save that tests true counts as failure. The fatal assertion leaves only this
    // helper, so the calling test goes on with the failure recorded.
    void StoreCatalogue(const GameDataModel& catalogue) {
        ASSERT_FALSE(DataLoadSaveManager<GameDataModel>().Save(catalogue, GameConstants::GameObjectState));
    }
    // The first flag asks for the catalogue merge, the second for the profile merge, and neither
    // touches the other record.
    void StoreFlags(bool catalogue, bool profile) {
        UserUpdation flags{catalogue, profile};
        ASSERT_FALSE(DataLoadSaveManager<UserUpdation>().Save(flags, GameConstants::UserAfterUpdates));
    }
    // The flags are loaded first because they decide whether the stored catalogue and profile are
    // merged with the packed ones.
    void LoadAll() {
        Manager().LoadUserUpdate();
        Manager().LoadGameObjectProperties();
        Manager().LoadUserDataModel();
        Manager().LoadingInitialLevelData();
    }
};

TEST_F(LoadingTest, FirstStartUsesThePackedCatalogueWithPresetsAndSetsTomorrowAsDue) {
    Serve();
    LoadAll();
    ASSERT_TRUE(GameManager::DataModelInstance);
    // The tolerance of 0.001 day is about 86 seconds, room for the time between the load and this
    // check.
    EXPECT_NEAR(DaysFromNow(engine::Prefs::GetString(GameConstants::ReturningUser)), 1.0, 0.001);
    EXPECT_TRUE(Has(AppEvents(), "New_Users"));
    EXPECT_FALSE(Has(AppEvents(), "Returning_Users"));
    // The packed flags start out true, as the test of the earlier release's key shows, so false
    // here means that loading cleared them.
    EXPECT_FALSE(Manager().UserUpdationJsonData->IsNewUpdateAvailable);
    EXPECT_FALSE(Manager().UserUpdationJsonData->IsUserDataUpdateAvailable);
    // The presets reached the ball bags: a spawner of level 0 holds more than its own keys.
    const auto& ball = At(*GameManager::DataModelInstance, 0, 0).ItemsList->Spawnee->at(0);
    EXPECT_TRUE(ball->SpawnItemProperties.Contains(GameConstants::SpawnItemFriction));
}

// The stored catalogue is a packed one altered field by field, so each check can tell a kept
// player value from content taken from the release.
TEST_F(LoadingTest, ReleaseMergeKeepsProgressAndTakesTheNewContent) {
    Serve();
    auto stored = Packed();
    stored->EpisodeList->at(0)->EpisodeStatus = Status::Inprogress;
    Level& won = At(*stored, 0, 0);
    won.LevelStatus = Status::Completed;
    won.InstructionMode = GameEnums::CheckStatus::Disable;
    won.InstructionType = GameEnums::InstructionType::ShieldInstruction;
    won.Boosters = std::make_shared<Booster>();
    won.Boosters->Glue = 7;
    won.Boosters->BoosterUpdated = GameEnums::BoosterUpdated::NotUpdated;
    At(*stored, 0, 1).GameLayout = std::make_shared<GameLevelLayout>();  // an older, empty layout
    At(*stored, 0, 1).LevelStatus = Status::Active;
    stored->EpisodeList->at(0)->LevelList->pop_back();  // the release adds level 39
    StoreCatalogue(*stored);
    // Only the catalogue flag is set, which leaves the profile out of this merge.
    StoreFlags(true, false);

    LoadAll();
    GameDataModel& merged = *GameManager::DataModelInstance;
    EXPECT_EQ(merged.EpisodeList->at(0)->EpisodeStatus, Status::Inprogress);
    EXPECT_EQ(At(merged, 0, 0).LevelStatus, Status::Completed);
    EXPECT_EQ(At(merged, 0, 0).InstructionMode, GameEnums::CheckStatus::Disable);
    EXPECT_EQ(At(merged, 0, 0).InstructionType, GameEnums::InstructionType::ShieldInstruction);
    EXPECT_EQ(At(merged, 0, 0).Boosters->Glue, 7);
    EXPECT_EQ(At(merged, 0, 0).Boosters->BoosterUpdated, GameEnums::BoosterUpdated::NotUpdated);
    EXPECT_EQ(At(merged, 0, 1).LevelStatus, Status::Active);
    // The layouts are separate objects, so they are compared by their JSON text. The temporary
    // catalogue from Packed lives until the end of the statement, long enough for the reference
    // into it.
    EXPECT_EQ(Json(*At(merged, 0, 1).GameLayout), Json(*At(*Packed(), 0, 1).GameLayout));
    // Level 39 was removed from the stored copy, so after the merge it can only come from the
    // packed catalogue, status included.
    EXPECT_EQ(At(merged, 0, 39).LevelStatus, At(*Packed(), 0, 39).LevelStatus);
    EXPECT_FALSE(Manager().UserUpdationJsonData->IsNewUpdateAvailable);
    // No due date was stored here: a stored catalogue is enough to count the player as returning.
    EXPECT_TRUE(Has(AppEvents(), "Returning_Users"));
}

TEST_F(LoadingTest, WithoutTheUpdateFlagTheStoredCatalogueStaysAsItIs) {
    Serve();
    auto stored = Packed();
    At(*stored, 0, 1).GameLayout = std::make_shared<GameLevelLayout>();
    StoreCatalogue(*stored);
    StoreFlags(false, false);
    LoadAll();
    // The empty layout has no NonBoosters, so a value here would mean that the packed layout had
    // replaced it.
    EXPECT_FALSE(At(*GameManager::DataModelInstance, 0, 1).GameLayout->NonBoosters.has_value());
}

// The counterpart of the catalogue merge: the version moves from 5.5 to 5.6, while the 777 coins
// of the stored profile survive.
TEST_F(LoadingTest, ProfileMergeTakesOnlyTheReleaseVersion) {
    Serve();
    UserDataModel old;
    old.AppVersion = "5.5";
    old.GoldCoins = 777;
    ASSERT_FALSE(DataLoadSaveManager<UserDataModel>().Save(old, GameConstants::UserDataModelState));
    StoreFlags(false, true);
    LoadAll();
    EXPECT_EQ(Manager().UserDataModelInstance->AppVersion, "5.6");
    EXPECT_EQ(Manager().UserDataModelInstance->GoldCoins, 777);
    EXPECT_FALSE(Manager().UserUpdationJsonData->IsUserDataUpdateAvailable);
}

TEST_F(LoadingTest, TheEarlierReleasesUpdateKeyIsDeletedAndThePackedFlagsUsed) {
    prefs_->Set(GameConstants::PreviousUpdateKey, {engine::PrefValue::Kind::Text, "anything", 0});
    Serve();
    // Only the flags are loaded, because the loads that follow would clear them before they could
    // be checked.
    Manager().LoadUserUpdate();
    EXPECT_FALSE(engine::Prefs::HasKey(GameConstants::PreviousUpdateKey));
    EXPECT_TRUE(Manager().UserUpdationJsonData->IsNewUpdateAvailable);
    EXPECT_TRUE(Manager().UserUpdationJsonData->IsUserDataUpdateAvailable);
}

// Days past the due date → the day count reported and the next due date (0: none, unchanged).
struct ReturnCase {
    // Negative while the due date is still ahead: -3 means three days to go.
    double daysPastDue;
    int reported;
    // Counted from the moment of loading, not from the old due date.
    int nextDueDays;
};

class ReturningPlayerTest : public LoadingTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturningPlayerTest, ReportsTheBucketAndMovesTheDueDate) {
    const ReturnCase c = GetParam();
    Serve();
    StoreCatalogue(*Packed());
    // The fractional days become whole seconds before the subtraction: 1.5 days are 129600
    // seconds.
    const auto due = LocalDateTime::Now() - std::chrono::duration_cast<std::chrono::seconds>(std::chrono::duration<double, std::ratio<86400>>(c.daysPastDue));
    // The exact text is kept, so the cases without a report can prove that the stored date was not
    // rewritten.
    const std::string dueText = LocalDateTime::Format(due);
    engine::Prefs::SetString(GameConstants::ReturningUser, dueText);
    LoadAll();
    h_->StepSeconds(2.1);  // the app analytics hears of it 2 s later
    const std::string count = "returning_usersDays_" + std::to_string(c.reported);
    if (c.reported == 0) {
        EXPECT_EQ(engine::Prefs::GetString(GameConstants::ReturningUser), dueText);
        EXPECT_FALSE(Has(HubEvents(), "ReturningUserAfterDays:0"));
        // Searching backwards from position 0 matches only at the start of the event, so this
        // rules out a report with whatever day count.
        for (const auto& e : HubEvents()) EXPECT_EQ(e.rfind("ReturningUserAfterDays", 0), std::string::npos) << e;
        return;
    }
    // The tolerance of 0.01 day is 864 seconds.
    EXPECT_NEAR(DaysFromNow(engine::Prefs::GetString(GameConstants::ReturningUser)), c.nextDueDays, 0.01);
    EXPECT_TRUE(Has(HubEvents(), "ReturningUserAfterDays:" + std::to_string(c.reported)));
    EXPECT_TRUE(Has(AppEvents(), count));
}

// The count reported is the largest of 1, 3, 5, 7, 15 and 30 that the days past due have reached,
// and the following step becomes the new wait: 4.2 days report 3 and set the next date 5 days from
// now. Before one full day, and at 45.2, beyond the last step, nothing is reported and the date
// stays.
INSTANTIATE_TEST_SUITE_P(Buckets, ReturningPlayerTest,
                         ::testing::Values(ReturnCase{-3, 0, 0}, ReturnCase{0.6, 0, 0}, ReturnCase{1.5, 1, 3},
                                           ReturnCase{4.2, 3, 5}, ReturnCase{6.9, 5, 7}, ReturnCase{14.5, 7, 15},
                                           ReturnCase{20, 15, 30}, ReturnCase{44.5, 30, 45}, ReturnCase{45.2, 0, 0}));

// A due date that does not parse must neither stop the loading nor be replaced by a new one.
TEST_F(LoadingTest, AnUnreadableDueDateEndsTheCheckQuietly) {
    Serve();
    StoreCatalogue(*Packed());
    engine::Prefs::SetString(GameConstants::ReturningUser, "yesterday-ish");
    LoadAll();
    EXPECT_TRUE(GameManager::DataModelInstance);
    EXPECT_EQ(engine::Prefs::GetString(GameConstants::ReturningUser), "yesterday-ish");
}

class LevelSwapTest : public LoadingTest {
protected:
    void SetUp() override {
        LoadingTest::SetUp();
        Serve();
        LoadAll();
        // These are copies of the ids, since the swap changes the loaded catalogue in place.
        before_ = {At(*GameManager::DataModelInstance, 0, 1).LevelUniqueId, At(*GameManager::DataModelInstance, 0, 2).LevelUniqueId};
    }
    std::pair<std::optional<std::string>, std::optional<std::string>> before_;
};

TEST_F(LevelSwapTest, WithTheDefaultsTheSecondAndThirdLevelsTradePlaces) {
    Manager().GameLayoutLevelChangeConfigOn = 1;
    Manager().LevelSwap();
    GameDataModel& c = *GameManager::DataModelInstance;
    EXPECT_EQ(At(c, 0, 1).LevelUniqueId, before_.second);
    EXPECT_EQ(At(c, 0, 2).LevelUniqueId, before_.first);
    // The numbers belong to the positions: the ids have traded places, yet index 1 still carries
    // number 1 and index 2 number 2.
    EXPECT_EQ(At(c, 0, 1).LevelNumber, 1);
    EXPECT_EQ(At(c, 0, 2).LevelNumber, 2);
}

// The first call leaves the switch at its default, the second turns it on but names version 5.5,
// which is not the running one.
TEST_F(LevelSwapTest, ChangesNothingWhenSwitchedOffOrForAnotherVersion) {
    Manager().LevelSwap();
    Manager().GameLayoutLevelChangeConfigOn = 1;
    Manager().GameLayoutLevelConfigChangeForVersion = 5.5f;
    Manager().LevelSwap();
    EXPECT_EQ(At(*GameManager::DataModelInstance, 0, 1).LevelUniqueId, before_.first);
    EXPECT_EQ(At(*GameManager::DataModelInstance, 0, 2).LevelUniqueId, before_.second);
}

TEST_F(LevelSwapTest, ASwapIsStoredWithTheCatalogue) {
    Manager().GameLayoutLevelChangeConfigOn = 1;
    Manager().LevelSwap();
    EXPECT_TRUE(Manager().SaveRecords().empty());
    // Read back from the preferences, so the check does not depend on the catalogue in memory.
    auto stored = DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(GameConstants::GameObjectState);
    ASSERT_TRUE(stored);
    EXPECT_EQ(At(*stored, 0, 1).LevelUniqueId, before_.second);
}

// A save writes only what changed since the records were read: stored text is sealed afresh each
// time it is written, so an unchanged record keeps its stored value exactly.
TEST_F(LoadingTest, SavingWhatWasReadWritesNothingAndAChangeWritesOnlyItsRecord) {
    Serve();
    StoreCatalogue(*Packed());
    // With a flag set, a merge could alter a record after reading and give the save a reason to
    // write it.
    StoreFlags(false, false);
    ASSERT_FALSE(DataLoadSaveManager<UserDataModel>().Save(
        *DataLoadSaveManager<UserDataModel>().LoadJsonGameDataObject(GameConstants::DefaultUserDataModel),
        GameConstants::UserDataModelState));
    const char* keys[] = {GameConstants::GameObjectState, GameConstants::UserDataModelState, GameConstants::UserAfterUpdates};
    std::map<std::string, std::string> before;
    for (const char* key : keys) before[key] = engine::Prefs::GetString(key);
    LoadAll();
    EXPECT_TRUE(Manager().SaveRecords().empty());
    for (const char* key : keys) EXPECT_EQ(engine::Prefs::GetString(key), before[key]) << key << " was written unchanged";
    // One changed field in the profile is enough to have that record written, while the
    // catalogue's stored text must stay the same.
    Manager().UserDataModelInstance->GoldCoins += 5;
    EXPECT_TRUE(Manager().SaveRecords().empty());
    EXPECT_NE(engine::Prefs::GetString(GameConstants::UserDataModelState), before[GameConstants::UserDataModelState]);
    EXPECT_EQ(engine::Prefs::GetString(GameConstants::GameObjectState), before[GameConstants::GameObjectState]);
}

}  // namespace
}  // namespace huefall::test
