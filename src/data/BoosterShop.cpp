/*
 * Converts one shop entry to and from a JSON object with the keys "Type" and "Price", which the
 * key list, writer and reader must spell alike.
 */
#include "data/BoosterShop.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"Type", "Price"};
}  // namespace

void to_json(Json& json, const BoosterShop& shop) {
    json = Json::object();
    json["Type"] = EnumJson(shop.Type);
    json["Price"] = shop.Price;
}

void from_json(const Json& json, BoosterShop& shop) {
    JsonReader r(json, "BoosterShop", kMembers);
    shop.Type = r.Enum<GameEnums::BoosterType>("Type");
    shop.Price = r.Int("Price");
}

}  // namespace huefall
