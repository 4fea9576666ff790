/*
 * Writes the five ball presets to JSON and reads them back, each preset being an object of text
 * properties.
 */
#include "data/GameObjectProperties.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"BasicBall", "BouncyBall", "MassBall", "FrictionBall", "GravityBall"};
}  // namespace

void to_json(Json& json, const GameObjectProperties& presets) {
    json = Json::object();
    json["BasicBall"] = presets.BasicBall;
    json["BouncyBall"] = presets.BouncyBall;
    json["MassBall"] = presets.MassBall;
    json["FrictionBall"] = presets.FrictionBall;
    json["GravityBall"] = presets.GravityBall;
}

// Each map is replaced, so an absent or null preset empties whatever the target held before. Plain
// numbers in a preset turn into text: 2.5 is kept as "2.5".
void from_json(const Json& json, GameObjectProperties& presets) {
    JsonReader r(json, "GameObjectProperties", kMembers);
    presets.BasicBall = r.Bag("BasicBall");
    presets.BouncyBall = r.Bag("BouncyBall");
    presets.MassBall = r.Bag("MassBall");
    presets.FrictionBall = r.Bag("FrictionBall");
    presets.GravityBall = r.Bag("GravityBall");
}

}  // namespace huefall
