/*
 * Converts the player's profile to and from JSON, member by member. The name list, the writer and
 * the reader carry the same names, so a new stored field has to be added to all three as well as
 * to the struct. Values are taken over here without range limits; RecordCheck::Prepare passes a
 * profile on to ProfileCheck for clamping.
 */
#include "data/UserDataModel.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
using C = GameEnums;
constexpr std::string_view kMembers[] = {
    "Rank", "UserNickName", "Avatar", "GoldCoins", "UserGamePoints", "AppVersion",
    "AppBundleIdentifier", "PrivacyInstructionMode", "MainScreenInstructionMode",
    "CurrentActiveTheme", "UserCountry", "UserLanguage", "Music", "Theme", "BoosterShopping"};
}  // namespace

void to_json(Json& json, const UserDataModel& user) {
    json = Json::object();
    json["Rank"] = user.Rank;
    // Nickname, version and country are optional, so they go through TextJson, unlike the plain
    // integers.
    json["UserNickName"] = TextJson(user.UserNickName);
    json["Avatar"] = EnumJson(user.Avatar);
    json["GoldCoins"] = user.GoldCoins;
    json["UserGamePoints"] = user.UserGamePoints;
    json["AppVersion"] = TextJson(user.AppVersion);
    json["AppBundleIdentifier"] = user.AppBundleIdentifier;
    json["PrivacyInstructionMode"] = EnumJson(user.PrivacyInstructionMode);
    json["MainScreenInstructionMode"] = EnumJson(user.MainScreenInstructionMode);
    json["CurrentActiveTheme"] = EnumJson(user.CurrentActiveTheme);
    json["UserCountry"] = TextJson(user.UserCountry);
    json["UserLanguage"] = EnumJson(user.UserLanguage);
    json["Music"] = RecordJson(user.Music);
    // A theme's position in this list is its number, so the order of entries carries meaning.
    json["Theme"] = ListJson(user.Theme);
    json["BoosterShopping"] = ListJson(user.BoosterShopping);
}

// Members are replaced one after another. If a read throws, those before it already hold new
// values and the rest old ones, so the profile should not be used after a failure.
void from_json(const Json& json, UserDataModel& user) {
    JsonReader r(json, "UserDataModel", kMembers);
    user.Rank = r.Int("Rank");
    user.UserNickName = r.Text("UserNickName");
    user.Avatar = r.Enum<C::UserAvatar>("Avatar");
    user.GoldCoins = r.Int("GoldCoins");
    user.UserGamePoints = r.Int("UserGamePoints");
    user.AppVersion = r.Text("AppVersion");
    user.AppBundleIdentifier = r.Int("AppBundleIdentifier");
    user.PrivacyInstructionMode = r.Enum<C::CheckStatus>("PrivacyInstructionMode");
    user.MainScreenInstructionMode = r.Enum<C::CheckStatus>("MainScreenInstructionMode");
    user.CurrentActiveTheme = r.Enum<C::ThemeType>("CurrentActiveTheme");
    user.UserCountry = r.Text("UserCountry");
    user.UserLanguage = r.Enum<C::Language>("UserLanguage");
    user.Music = r.Record<GameMusic>("Music");
    user.Theme = r.List<GameTheme>("Theme");
    user.BoosterShopping = r.List<BoosterShop>("BoosterShopping");
}

}  // namespace huefall
