/*
 * Passes the catalogue and the manager's presets to MergeBallPresets; without a manager or presets
 * it returns false and leaves the catalogue untouched.
 */
#include "flow/GameObjectPropertiesManager.h"

#include "data/BallPresetMerge.h"
#include "flow/GameManager.h"

namespace huefall {

bool GameObjectPropertiesManager::SetItemsDefaultGameData(GameDataModel& gameDataModel) {
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->GamePropertiesInstance) return false;
    return MergeBallPresets(gameDataModel, *manager->GamePropertiesInstance);
}

}  // namespace huefall
