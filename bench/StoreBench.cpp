// Cost of saving and loading the two big records through the encrypted store, with a real
// SQLite preferences file: the catalogue (130 levels of about 30 objects) and the profile.
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/UserDataModel.h"
#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"

namespace huefall {
namespace {

using C = GameConstants;

// 5 episodes of 26 levels give the 130 levels of the catalogue, and 30 layout objects plus 3 balls
// go into each level.
constexpr int kEpisodes = 5;
constexpr int kLevelsPerEpisode = 26;
constexpr int kObjectsPerLevel = 30;
constexpr int kBallsPerLevel = 3;

// Everything derives from i, so two runs store identical text. Numbers go in as strings, and
// std::to_string writes a double with six decimals: i = 13 gives type "1", colour "1", x
// "-0.470000", y "1.040000", angle "195" and not moving.
std::shared_ptr<GameNonBoosters> MakeObject(int i) {
    auto object = std::make_shared<GameNonBoosters>();
    object->NonBoosterProperties = PropertyBag{
        {C::NonBoosterTypeName, std::to_string(i % 12)}, {C::NonBoosterColor, std::to_string(i % 6)},
        {C::NonBoosterXpos, std::to_string(-4.5 + 0.31 * i)}, {C::NonBoosterYpos, std::to_string(3.25 - 0.17 * i)},
        {C::NonBoosterAngle, std::to_string((i * 15) % 360)}, {C::NonBoosterMovingPosx, "1.5"},
        {C::NonBoosterMovingPosy, "0"}, {C::NonBoosterIsMoving, i % 4 == 0 ? "true" : "false"}};
    return object;
}

// The x position is integer arithmetic here, so the three balls of a level get "-2", "-1" and "0"
// without decimals.
std::shared_ptr<SpawneeBall> MakeBall(int i) {
    auto ball = std::make_shared<SpawneeBall>();
    ball->SpawnItemProperties = PropertyBag{
        {C::SpawnItemType, std::to_string(i % 5)}, {C::SpawnItemColor, std::to_string(i % 6)},
        {C::SpawnItemXpos, std::to_string(-2 + i)}, {C::SpawnItemYpos, "5"}, {C::SpawnItemFriction, "1"},
        {C::SpawnItemBounciness, "0"}, {C::SpawnItemlMass, "1"}, {C::SpawnItemGravity, "1"}};
    return ball;
}

// Level 0 of every episode starts unlocked and the others locked. The id joins both numbers, as in
// "E2L7", so it stays unique across episodes although LevelNumber restarts at 0.
std::shared_ptr<Level> MakeLevel(int episode, int number) {
    auto level = std::make_shared<Level>();
    level->LevelUniqueId = "E" + std::to_string(episode) + "L" + std::to_string(number);
    level->LevelNumber = number;
    level->LevelStatus = number == 0 ? C::ProgressStatus::Unlocked : C::ProgressStatus::Locked;
    level->BucketCount = 2;
    level->TargetScore = 20 + number;
    level->Boosters = std::make_shared<Booster>();
    level->Boosters->Undo = 2;
    level->ItemsList = std::make_shared<Items>();
    // The list has to be created before the loop pushes into it through the arrow; the same holds
    // for NonBoosters below.
    level->ItemsList->Spawnee.emplace();
    for (int b = 0; b < kBallsPerLevel; ++b) level->ItemsList->Spawnee->push_back(MakeBall(b));
    level->GameLayout = std::make_shared<GameLevelLayout>();
    level->GameLayout->NonBoosters.emplace();
    // Adding the level number shifts the pattern, so neighbouring levels differ: level 0 uses 0 to
    // 29, level 25 uses 25 to 54.
    for (int o = 0; o < kObjectsPerLevel; ++o) level->GameLayout->NonBoosters->push_back(MakeObject(o + number));
    return level;
}

GameDataModel MakeCatalogue() {
    GameDataModel model;
    model.DefaultGameStateVersion = "5.6";
    model.EpisodeList.emplace();
    for (int e = 0; e < kEpisodes; ++e) {
        auto episode = std::make_shared<Episode>();
        episode->EpisodeNumber = e;
        episode->EpisodePrice = e * 1000;
        episode->LevelList.emplace();
        for (int l = 0; l < kLevelsPerEpisode; ++l) episode->LevelList->push_back(MakeLevel(e, l));
        model.EpisodeList->push_back(episode);
    }
    return model;
}

UserDataModel MakeProfile() {
    UserDataModel user;
    // Bytes outside ASCII, so the profile also takes multi-byte text through saving and loading.
    user.UserNickName = "\xe0\xa4\x85\xe0\xa4\xa8\xe0\xa5\x81";
    user.GoldCoins = 1250;
    user.AppVersion = "5.6";
    user.UserCountry = "India";
    user.Music = std::make_shared<GameMusic>(GameMusic{1.0f, 0.5f});
    user.Theme.emplace();
    for (int t = 0; t < 3; ++t) {
        // The loop gives 0, 500 and 1000 as the second value, with the first theme active and the
        // other two locked.
        user.Theme->push_back(std::make_shared<GameTheme>(
            GameTheme{static_cast<C::ThemeType>(t), t * 500, t == 0 ? C::ProgressStatus::Active : C::ProgressStatus::Locked}));
    }
    user.BoosterShopping.emplace();
    for (int b = 0; b < 12; ++b) {
        user.BoosterShopping->push_back(std::make_shared<BoosterShop>(BoosterShop{static_cast<C::BoosterType>(b), 100 + b}));
    }
    return user;
}

// A preferences file of its own in a temp dir for the life of one benchmark.
class TempPrefs {
public:
    TempPrefs() {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("huefall-bench-" + std::to_string(seed()));
        engine::Prefs::UseBackend(std::make_shared<engine::SqlitePrefs>(dir_ / "prefs.sqlite3"));
    }
    // The backend is detached before its directory is deleted, so Prefs no longer points at a file
    // that is going away. The error_code overload keeps a failed removal from throwing out of the
    // destructor, which would end the process.
    ~TempPrefs() {
        engine::Prefs::UseBackend(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

// T is deduced from the maker function. The record is built once before the loop, so its
// construction is not timed, and every pass writes the same key again.
template <class T>
void BM_Save(benchmark::State& state, T (*make)(), const char* key) {
    TempPrefs prefs;
    const T record = make();
    for (auto _ : state) {
        auto error = DataLoadSaveManager<T>().Save(record, key);
        if (error) state.SkipWithError(error->c_str());
    }
    // Read after the loop, so fetching the stored text does not count towards the save time.
    state.counters["stored_bytes"] = static_cast<double>(engine::Prefs::GetString(key).size());
}

template <class T>
void BM_Load(benchmark::State& state, T (*make)(), const char* key) {
    TempPrefs prefs;
    // One untimed save puts the record into this benchmark's own store, so loading does not depend
    // on BM_Save having run.
    if (auto error = DataLoadSaveManager<T>().Save(make(), key)) state.SkipWithError(error->c_str());
    for (auto _ : state) {
        // A new manager for every pass, so nothing kept in the manager object itself can shorten
        // the next load.
        auto loaded = DataLoadSaveManager<T>().LoadJsonGameDataObject(key);
        if (!loaded) state.SkipWithError("the record did not load");
        benchmark::DoNotOptimize(loaded);
    }
}

BENCHMARK_CAPTURE(BM_Save, Catalogue, &MakeCatalogue, C::GameObjectState)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Catalogue, &MakeCatalogue, C::GameObjectState)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, Profile, &MakeProfile, C::UserDataModelState)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Profile, &MakeProfile, C::UserDataModelState)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace huefall
