#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/Booster.h"
#include "data/GameEnums.h"
#include "data/GameLevelLayout.h"
#include "data/Items.h"
#include "data/JsonFwd.h"

namespace huefall {

// One level of an episode: its content and the player's progress on it. LevelNumber is also
// the level's index in its episode's LevelList. Nested records are shared, as the booster
// record of the level being played is shared with the levels completed before it.
struct Level {
    std::optional<std::string> LevelUniqueId;
    int32_t LevelNumber = 0;
    GameEnums::ProgressStatus LevelStatus = GameEnums::ProgressStatus::Locked;
    GameEnums::CheckStatus InstructionMode = GameEnums::CheckStatus::Enable;
    GameEnums::InstructionType InstructionType = GameEnums::InstructionType::Disabled;
    int32_t BucketCount = 0;
    int32_t TargetScore = 0;
    std::shared_ptr<huefall::Items> ItemsList;
    std::shared_ptr<Booster> Boosters;
    std::shared_ptr<GameLevelLayout> GameLayout;
};

void to_json(Json& json, const Level& level);
void from_json(const Json& json, Level& level);

}  // namespace huefall
