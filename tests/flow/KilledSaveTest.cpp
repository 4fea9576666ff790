// One save is one transaction: the autoplay killed with SIGKILL at random moments never leaves a
// level stored as won without its gold, or a won marker without the won level.
#include <chrono>
#include <csignal>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/FlowFixture.h"
#include "GameProcess.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/UserDataModel.h"
#include "engine/Prefs.h"
#include "level/LevelMarkers.h"

namespace huefall::test {
namespace {
using Status = GameConstants::ProgressStatus;
constexpr int kGoldPerFirstWin = 20;

class KilledSaveTest : public FlowFixture {
protected:
    struct Stored {
        int won = 0;
        int gold = 0;
        int markedWithoutWin = 0;  // won markers of levels the catalogue does not hold as won
        int winsWithoutMark = 0;
        bool saved = false;  // a kill before the first save leaves nothing, which is no split
        bool split = false;  // the catalogue without the profile, or the other way round
    };

    Stored Read() {
        engine::Prefs::UseBackend(nullptr);
        prefs_ = std::make_shared<engine::SqlitePrefs>(dir_ / "prefs.sqlite3");
        engine::Prefs::UseBackend(prefs_);
        Stored found;
        auto catalogue = DataLoadSaveManager<GameDataModel>().Load(GameConstants::GameObjectState);
        auto profile = DataLoadSaveManager<UserDataModel>().Load(GameConstants::UserDataModelState);
        if (!catalogue.record && !profile.record) return found;
        found.saved = true;
        found.split = !catalogue.record || !profile.record;
        if (found.split) return found;
        found.gold = profile.record->GoldCoins;
        for (size_t e = 0; e < catalogue.record->EpisodeList->size(); ++e) {
            const auto& levels = catalogue.record->EpisodeList->at(e)->LevelList;
            for (size_t l = 0; levels && l < levels->size(); ++l) {
                const Status s = levels->at(l)->LevelStatus;
                const bool won = s == Status::Active || s == Status::Completed;
                const bool marked = engine::Prefs::HasKey(
                    LevelMarkerKey(GameConstants::UserAlreadyWonLevel, static_cast<int>(e), static_cast<int>(l)));
                found.won += won;
                found.markedWithoutWin += marked && !won;
                found.winsWithoutMark += won && !marked;
            }
        }
        return found;
    }

    int StartingGold() {
        engine::Prefs::UseBackend(nullptr);
        return DataLoadSaveManager<UserDataModel>().Load(GameConstants::DefaultUserDataModel).record->GoldCoins;
    }
};

TEST_F(KilledSaveTest, NoKillSplitsALevelsWinFromItsGoldOrItsMarker) {
    const int start = StartingGold();
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> moment(5, 1500);
    const std::vector<std::string> args{"--headless", "--accept-terms", "--play-next", "200", "--data-dir", dir_.string()};
    int kills = 0, lastWon = 0, run = 0;
    // At least 60 runs, more (up to 120) until the kills have come during a dozen levels: a sanitizer
    // build plays several times slower, so the same kill moments reach fewer levels.
    for (; run < 120 && (run < 60 || lastWon <= 10); ++run) {
        const GameRun killed = RunGame(args, std::chrono::milliseconds(moment(random)));
        kills += killed.signal == SIGKILL;
        const Stored stored = Read();
        if (!stored.saved) {
            EXPECT_EQ(lastWon, 0) << "the records went missing after kill " << run;
            continue;
        }
        EXPECT_FALSE(stored.split) << "after kill " << run;
        EXPECT_EQ(stored.gold, start + kGoldPerFirstWin * stored.won) << "after kill " << run << ", " << stored.won << " won";
        EXPECT_EQ(stored.markedWithoutWin, 0) << "after kill " << run;
        EXPECT_EQ(stored.winsWithoutMark, 0) << "after kill " << run;
        EXPECT_GE(stored.won, lastWon) << "progress went back after kill " << run;
        lastWon = stored.won;
        if (HasFailure()) return;
    }
    EXPECT_GT(kills, run * 2 / 3) << "most runs must have been killed, not ended on their own";
    EXPECT_GT(lastWon, 10) << "the kills must come while levels are played";
}

}  // namespace
}  // namespace huefall::test
