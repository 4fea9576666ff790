#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/BoosterShop.h"
#include "data/GameConstants.h"
#include "data/GameMusic.h"
#include "data/GameTheme.h"
#include "data/Json.h"

namespace huefall {

// The player's profile and settings. Members a stored text lacks stay zero or null: a profile
// without "UserCountry" has no country, which equals no country name.
struct UserDataModel {
    int32_t Rank = 0;
    std::optional<std::string> UserNickName;
    GameConstants::UserAvatar Avatar = GameConstants::UserAvatar::Funny;
    int32_t GoldCoins = 0;
    int32_t UserGamePoints = 0;
    std::optional<std::string> AppVersion;
    int32_t AppBundleIdentifier = 0;
    GameConstants::CheckStatus PrivacyInstructionMode = GameConstants::CheckStatus::Enable;
    GameConstants::CheckStatus MainScreenInstructionMode = GameConstants::CheckStatus::Enable;
    GameConstants::ThemeType CurrentActiveTheme = GameConstants::ThemeType::Basic;
    std::optional<std::string> UserCountry;
    GameConstants::Language UserLanguage = GameConstants::Language::English;
    std::shared_ptr<GameMusic> Music;
    RecordList<GameTheme> Theme;  // indexed by theme number
    RecordList<BoosterShop> BoosterShopping;
};

void to_json(Json& json, const UserDataModel& user);
void from_json(const Json& json, UserDataModel& user);

}  // namespace huefall
