/*
 * Builds catalogue trees in memory for tests, with calls nested from a spawner's bag up through
 * level and episode to the model. Lists and records are created even when empty, so a test starts
 * from a complete structure and removes the part it wants absent.
 */
#pragma once
#include <initializer_list>
#include <memory>

#include "data/GameDataModel.h"

namespace huefall::test {

// A ball spawner with the given bag.
inline std::shared_ptr<SpawneeBall> Spawner(PropertyBag bag) {
    auto ball = std::make_shared<SpawneeBall>();
    ball->SpawnItemProperties = std::move(bag);
    return ball;
}

// A level holding the given spawners, with empty layout and boosters.
inline std::shared_ptr<Level> LevelWith(int32_t number, std::initializer_list<std::shared_ptr<SpawneeBall>> balls) {
    auto level = std::make_shared<Level>();
    level->LevelNumber = number;
    level->ItemsList = std::make_shared<Items>();
    // The shared pointers are copied, not the balls, so a test that keeps a pointer still changes
    // the same object.
    level->ItemsList->Spawnee.emplace(balls);
    level->Boosters = std::make_shared<Booster>();
    level->GameLayout = std::make_shared<GameLevelLayout>();
    level->GameLayout->NonBoosters.emplace();
    return level;
}

inline std::shared_ptr<Episode> EpisodeWith(int32_t number, std::initializer_list<std::shared_ptr<Level>> levels) {
    auto episode = std::make_shared<Episode>();
    episode->EpisodeNumber = number;
    // Null pointers passed in stay as null entries, and an empty argument gives an empty list, not
    // an absent one.
    episode->LevelList.emplace(levels);
    return episode;
}

inline GameDataModel CatalogueWith(std::initializer_list<std::shared_ptr<Episode>> episodes) {
    GameDataModel model;
    model.DefaultGameStateVersion = "test";
    model.EpisodeList.emplace(episodes);
    return model;
}

}  // namespace huefall::test
