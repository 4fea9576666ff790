#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/BoosterShop.h"
#include "data/GameEnums.h"
#include "data/GameMusic.h"
#include "data/GameTheme.h"
#include "data/JsonFwd.h"

namespace huefall {

// The player's profile and settings. Members a stored text lacks stay zero or null: a profile
// without "UserCountry" has no country, which equals no country name.
struct UserDataModel {
    int32_t Rank = 0;
    std::optional<std::string> UserNickName;
    GameEnums::UserAvatar Avatar = GameEnums::UserAvatar::Funny;
    int32_t GoldCoins = 0;
    int32_t UserGamePoints = 0;
    std::optional<std::string> AppVersion;
    int32_t AppBundleIdentifier = 0;
    GameEnums::CheckStatus PrivacyInstructionMode = GameEnums::CheckStatus::Enable;
    GameEnums::CheckStatus MainScreenInstructionMode = GameEnums::CheckStatus::Enable;
    GameEnums::ThemeType CurrentActiveTheme = GameEnums::ThemeType::Basic;
    std::optional<std::string> UserCountry;
    GameEnums::Language UserLanguage = GameEnums::Language::English;
    std::shared_ptr<GameMusic> Music;
    RecordList<GameTheme> Theme;  // indexed by theme number
    RecordList<BoosterShop> BoosterShopping;
};

void to_json(Json& json, const UserDataModel& user);
void from_json(const Json& json, UserDataModel& user);

}  // namespace huefall
