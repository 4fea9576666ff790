/*
 * Converts a level with its nested items, boosters and layout to and from JSON. The nested records
 * are converted by their own functions, and a null pointer is written as null and read back as
 * null.
 */
#include "data/Level.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
using C = GameEnums;
constexpr std::string_view kMembers[] = {
    "LevelUniqueId", "LevelNumber", "LevelStatus", "InstructionMode", "InstructionType",
    "BucketCount", "TargetScore", "ItemsList", "Boosters", "GameLayout"};
}  // namespace

void to_json(Json& json, const Level& level) {
    json = Json::object();
    json["LevelUniqueId"] = TextJson(level.LevelUniqueId);
    json["LevelNumber"] = level.LevelNumber;
    json["LevelStatus"] = EnumJson(level.LevelStatus);
    json["InstructionMode"] = EnumJson(level.InstructionMode);
    json["InstructionType"] = EnumJson(level.InstructionType);
    json["BucketCount"] = level.BucketCount;
    json["TargetScore"] = level.TargetScore;
    json["ItemsList"] = RecordJson(level.ItemsList);
    json["Boosters"] = RecordJson(level.Boosters);
    json["GameLayout"] = RecordJson(level.GameLayout);
}

void from_json(const Json& json, Level& level) {
    JsonReader r(json, "Level", kMembers);
    level.LevelUniqueId = r.Text("LevelUniqueId");
    level.LevelNumber = r.Int("LevelNumber");
    level.LevelStatus = r.Enum<C::ProgressStatus>("LevelStatus");
    level.InstructionMode = r.Enum<C::CheckStatus>("InstructionMode");
    level.InstructionType = r.Enum<C::InstructionType>("InstructionType");
    level.BucketCount = r.Int("BucketCount");
    level.TargetScore = r.Int("TargetScore");
    level.ItemsList = r.Record<Items>("ItemsList");
    // Makes a new Booster for each level read. Two levels that shared one record when written come
    // back with separate copies, so sharing has to be set up again after loading where it is
    // needed.
    level.Boosters = r.Record<Booster>("Boosters");
    level.GameLayout = r.Record<GameLevelLayout>("GameLayout");
}

}  // namespace huefall
