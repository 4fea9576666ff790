/*
 * Writes the progress snapshot as one flat JSON object and reads it back. Both directions handle
 * the profile members first and hand the inventory counts to a helper. Member names are repeated
 * as text in the name table, the writer and the reader, so adding or renaming one means changing
 * all three.
 */
#include "data/GameUserState.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
using C = GameEnums;
// Used for the reader's shape check: {"Hints": 3} is accepted and the other members read as zero
// or null, {} is accepted too, while a non-empty object with none of these names is refused.
constexpr std::string_view kMembers[] = {
    "UserNickName", "UserGoldCoins", "UserRank", "UserPoints", "Avatar", "PrivacyInstructionMode",
    "MainScreenInstructionMode", "CurrentActiveTheme", "ThemesDataList", "InstructionDataList",
    "EpisodeNumber", "LevelNumber", "EpisodeDataList", "BarCoaters", "ColorChangers", "LineClearers",
    "Glue", "Filters", "SlowMotion", "FastMotion", "DoubleTarget", "DisableNegativeBall", "Shields",
    "Trophies", "Undos", "TimeCapsules", "Hints"};

void WriteCounts(Json& json, const GameUserState& s) {
    json["BarCoaters"] = s.BarCoaters;
    json["ColorChangers"] = s.ColorChangers;
    json["LineClearers"] = s.LineClearers;
    json["Glue"] = s.Glue;
    json["Filters"] = s.Filters;
    json["SlowMotion"] = s.SlowMotion;
    json["FastMotion"] = s.FastMotion;
    json["DoubleTarget"] = s.DoubleTarget;
    json["DisableNegativeBall"] = s.DisableNegativeBall;
    json["Shields"] = s.Shields;
    json["Trophies"] = s.Trophies;
    json["Undos"] = s.Undos;
    json["TimeCapsules"] = s.TimeCapsules;
    json["Hints"] = s.Hints;
}

void ReadCounts(const JsonReader& r, GameUserState& s) {
    s.BarCoaters = r.Int("BarCoaters");
    s.ColorChangers = r.Int("ColorChangers");
    s.LineClearers = r.Int("LineClearers");
    s.Glue = r.Int("Glue");
    s.Filters = r.Int("Filters");
    s.SlowMotion = r.Int("SlowMotion");
    s.FastMotion = r.Int("FastMotion");
    s.DoubleTarget = r.Int("DoubleTarget");
    s.DisableNegativeBall = r.Int("DisableNegativeBall");
    s.Shields = r.Int("Shields");
    s.Trophies = r.Int("Trophies");
    s.Undos = r.Int("Undos");
    s.TimeCapsules = r.Int("TimeCapsules");
    s.Hints = r.Int("Hints");
}

}  // namespace

void to_json(Json& json, const GameUserState& s) {
    json = Json::object();
    json["UserNickName"] = TextJson(s.UserNickName);
    json["UserGoldCoins"] = s.UserGoldCoins;
    json["UserRank"] = s.UserRank;
    json["UserPoints"] = s.UserPoints;
    json["Avatar"] = EnumJson(s.Avatar);
    json["PrivacyInstructionMode"] = EnumJson(s.PrivacyInstructionMode);
    json["MainScreenInstructionMode"] = EnumJson(s.MainScreenInstructionMode);
    json["CurrentActiveTheme"] = EnumJson(s.CurrentActiveTheme);
    // A list that was never set is written as null and an empty one as [], so the difference
    // survives a round trip.
    json["ThemesDataList"] = ListJson(s.ThemesDataList);
    json["InstructionDataList"] = ListJson(s.InstructionDataList);
    json["EpisodeNumber"] = s.EpisodeNumber;
    json["LevelNumber"] = s.LevelNumber;
    json["EpisodeDataList"] = ListJson(s.EpisodeDataList);
    // Runs last because Json keeps insertion order, so the counts follow EpisodeDataList in the
    // output.
    WriteCounts(json, s);
}

// Members are assigned one by one and a member of the wrong JSON type throws, so after a failure
// the target may hold a mix of new and old values.
void from_json(const Json& json, GameUserState& s) {
    JsonReader r(json, "GameUserState", kMembers);
    s.UserNickName = r.Text("UserNickName");
    s.UserGoldCoins = r.Int("UserGoldCoins");
    s.UserRank = r.Int("UserRank");
    s.UserPoints = r.Int("UserPoints");
    s.Avatar = r.Enum<C::UserAvatar>("Avatar");
    s.PrivacyInstructionMode = r.Enum<C::CheckStatus>("PrivacyInstructionMode");
    s.MainScreenInstructionMode = r.Enum<C::CheckStatus>("MainScreenInstructionMode");
    s.CurrentActiveTheme = r.Enum<C::ThemeType>("CurrentActiveTheme");
    s.ThemesDataList = r.List<ThemeData>("ThemesDataList");
    // InstructionData has no default constructor, so its entries are built by the
    // nlohmann::adl_serializer specialisation that returns a finished value.
    s.InstructionDataList = r.List<InstructionData>("InstructionDataList");
    s.EpisodeNumber = r.Int("EpisodeNumber");
    s.LevelNumber = r.Int("LevelNumber");
    s.EpisodeDataList = r.List<EpisodeData>("EpisodeDataList");
    ReadCounts(r, s);
}

}  // namespace huefall
