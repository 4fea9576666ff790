// The autoplay killed at random moments, again and again: the store stays readable and the
// progress is never behind a result line that was printed.
#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/UserUpdation.h"
#include "engine/Prefs.h"
#include "level/LevelMarkers.h"
#include "support/FlowFixture.h"

namespace huefall::test {
namespace {
using Status = GameEnums::ProgressStatus;

class KilledRunTest : public FlowFixture {
protected:
    // Every stored record opens; each level with a complete printed line is stored as won.
    void ExpectStoreHolds(const std::vector<std::pair<int, int>>& printed) {
        engine::Prefs::UseBackend(nullptr);
        prefs_ = std::make_shared<engine::SqlitePrefs>(dir_ / "prefs.sqlite3");
        engine::Prefs::UseBackend(prefs_);
        auto catalogue = DataLoadSaveManager<GameDataModel>().Load(GameConstants::GameObjectState);
        auto profile = DataLoadSaveManager<UserDataModel>().Load(GameConstants::UserDataModelState);
        auto flags = DataLoadSaveManager<UserUpdation>().Load(GameConstants::UserAfterUpdates);
        EXPECT_TRUE(catalogue.record || catalogue.source != RecordSource::Stored) << catalogue.error;
        EXPECT_TRUE(profile.record || profile.source != RecordSource::Stored) << profile.error;
        EXPECT_TRUE(flags.record || flags.source != RecordSource::Stored) << flags.error;
        for (const auto& key : prefs_->Keys()) EXPECT_EQ(key.find(".damaged."), std::string::npos) << key;
        if (printed.empty()) return;
        ASSERT_EQ(catalogue.source, RecordSource::Stored);
        for (auto [e, l] : printed) {
            const Status s = catalogue.record->EpisodeList->at(e)->LevelList->at(l)->LevelStatus;
            EXPECT_TRUE(s == Status::Active || s == Status::Completed) << e << ":" << l << " is " << int(s);
            EXPECT_TRUE(engine::Prefs::HasKey(LevelMarkerKey(GameConstants::UserAlreadyWonLevel, e, l)));
        }
    }
};

TEST_F(KilledRunTest, TheStoreSurvivesKillsAndProgressKeepsUpWithThePrintedLines) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> moment(5, 160);
    std::vector<std::pair<int, int>> printed;
    const std::vector<std::string> args{"--headless", "--accept-terms", "--play-next", "10", "--data-dir", dir_.string()};
    for (int run = 0; run < 12; ++run) {
        std::istringstream lines(RunGame(args, std::chrono::milliseconds(moment(random))).out);
        for (std::string line; std::getline(lines, line);) {
            if (lines.eof()) break;  // a line cut off by the kill was not printed whole
            auto j = nlohmann::json::parse(line);
            if (j["outcome"] == "won") printed.emplace_back(j["episode"].get<int>(), j["level"].get<int>());
        }
        ExpectStoreHolds(printed);
    }
    // Left to finish, the game ends where the levels with a layout end.
    RunGame(args, std::nullopt);
    printed.clear();
    for (int l = 0; l < 10; ++l) printed.emplace_back(0, l);
    ExpectStoreHolds(printed);
}

}  // namespace
}  // namespace huefall::test
