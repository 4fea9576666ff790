/*
 * Converts a level's spawner list to and from JSON, keeping the order of entries and any null
 * entries among them.
 */
#include "data/Items.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"Spawnee"};
}  // namespace

void to_json(Json& json, const Items& items) {
    json = Json::object();
    json["Spawnee"] = ListJson(items.Spawnee);
}

void from_json(const Json& json, Items& items) {
    JsonReader r(json, "Items", kMembers);
    items.Spawnee = r.List<SpawneeBall>("Spawnee");
}

}  // namespace huefall
