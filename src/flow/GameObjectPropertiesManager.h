#pragma once
#include "data/GameDataModel.h"
#include "engine/Singleton.h"

namespace huefall {

// Merges the ball presets held by the game manager into a freshly read packed catalogue.
class GameObjectPropertiesManager : public engine::Singleton<GameObjectPropertiesManager> {
public:
    // Whether every ball was merged; without presets nothing is merged. An incomplete merge is
    // silent towards the player.
    bool SetItemsDefaultGameData(GameDataModel& gameDataModel);
};

}  // namespace huefall
