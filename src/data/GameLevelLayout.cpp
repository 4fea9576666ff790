/*
 * Converts a level's layout, a single list of objects, to and from JSON.
 */
#include "data/GameLevelLayout.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"NonBoosters"};
}  // namespace

void to_json(Json& json, const GameLevelLayout& layout) {
    json = Json::object();
    // The order of the list matters, because objects are placed in it.
    json["NonBoosters"] = ListJson(layout.NonBoosters);
}

void from_json(const Json& json, GameLevelLayout& layout) {
    JsonReader r(json, "GameLevelLayout", kMembers);
    layout.NonBoosters = r.List<GameNonBoosters>("NonBoosters");
}

}  // namespace huefall
