/*
 * Converts the root of the level catalogue, so one call here carries the whole tree of episodes
 * and their levels.
 */
#include "data/GameDataModel.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"DefaultGameStateVersion", "EpisodeList"};
}  // namespace

void to_json(Json& json, const GameDataModel& model) {
    json = Json::object();
    // The version may be absent, so it goes through the text helper, which accepts the optional,
    // and not through a plain assignment.
    json["DefaultGameStateVersion"] = TextJson(model.DefaultGameStateVersion);
    json["EpisodeList"] = ListJson(model.EpisodeList);
}

void from_json(const Json& json, GameDataModel& model) {
    JsonReader r(json, "GameDataModel", kMembers);
    model.DefaultGameStateVersion = r.Text("DefaultGameStateVersion");
    model.EpisodeList = r.List<Episode>("EpisodeList");
}

}  // namespace huefall
