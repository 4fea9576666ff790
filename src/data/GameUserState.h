#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/EpisodeData.h"
#include "data/GameEnums.h"
#include "data/InstructionData.h"
#include "data/JsonFwd.h"
#include "data/ThemeData.h"

namespace huefall {

// A flat snapshot of the player's progress and inventory, built from the profile and the
// catalogue and able to be merged back into them.
struct GameUserState {
    std::optional<std::string> UserNickName;
    int32_t UserGoldCoins = 0;
    int32_t UserRank = 0;
    int32_t UserPoints = 0;
    GameEnums::UserAvatar Avatar = GameEnums::UserAvatar::Funny;
    GameEnums::CheckStatus PrivacyInstructionMode = GameEnums::CheckStatus::Enable;
    GameEnums::CheckStatus MainScreenInstructionMode = GameEnums::CheckStatus::Enable;
    GameEnums::ThemeType CurrentActiveTheme = GameEnums::ThemeType::Basic;
    RecordList<ThemeData> ThemesDataList;
    RecordList<InstructionData> InstructionDataList;
    int32_t EpisodeNumber = 0;
    int32_t LevelNumber = 0;
    RecordList<EpisodeData> EpisodeDataList;
    int32_t BarCoaters = 0;
    int32_t ColorChangers = 0;
    int32_t LineClearers = 0;
    int32_t Glue = 0;
    int32_t Filters = 0;
    int32_t SlowMotion = 0;
    int32_t FastMotion = 0;
    int32_t DoubleTarget = 0;
    int32_t DisableNegativeBall = 0;
    int32_t Shields = 0;
    int32_t Trophies = 0;
    int32_t Undos = 0;  // the catalogue's Booster calls this count Undo
    int32_t TimeCapsules = 0;
    int32_t Hints = 0;
};

void to_json(Json& json, const GameUserState& state);
void from_json(const Json& json, GameUserState& state);

}  // namespace huefall
