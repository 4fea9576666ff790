/*
 * Reads a ball spawner's numbers out of its property bag and converts the record to and from JSON.
 * Each view goes through ParsedInt, which shares one last-parsed integer between all views, so the
 * order in which views are read can change what they return. Writing therefore reads them in a
 * fixed order, and loading starts from a fresh record.
 */
#include "data/SpawneeBall.h"

#include "data/GameConstants.h"
#include "data/JsonReader.h"
#include "data/TextParse.h"

namespace huefall {
namespace {
using C = GameConstants;
constexpr std::string_view kMembers[] = {
    "SpawnItemProperties", "Type", "SpawnXPosition", "SpawnYPosition", "Friction",
    "Gravity", "Bounciness", "Mass", "SpawnBallColor"};
}  // namespace

int32_t SpawneeBall::ParsedInt(const char* key) const {
    // Unparsable text stores 0 here, and later views with a missing key then return that 0 too.
    if (const std::string* text = SpawnItemProperties.Find(key)) parsedIntValue = ParseInt32Text(*text).value_or(0);
    return parsedIntValue;
}

C::SpawnBallType SpawneeBall::Type() const {
    return type = static_cast<C::SpawnBallType>(ParsedInt(C::SpawnItemType));
}
int32_t SpawneeBall::SpawnXPosition() const { return spawnXpos = ParsedInt(C::SpawnItemXpos); }
int32_t SpawneeBall::SpawnYPosition() const { return spawnYpos = ParsedInt(C::SpawnItemYpos); }
int32_t SpawneeBall::Friction() const { return friction = ParsedInt(C::SpawnItemFriction); }
int32_t SpawneeBall::Gravity() const { return gravity = ParsedInt(C::SpawnItemGravity); }
int32_t SpawneeBall::Bounciness() const { return bounciness = ParsedInt(C::SpawnItemBounciness); }
int32_t SpawneeBall::Mass() const { return mass = ParsedInt(C::SpawnItemlMass); }
C::SpriteColorType SpawneeBall::SpawnBallColor() const {
    return spawneecolor = static_cast<C::SpriteColorType>(ParsedInt(C::SpawnItemColor));
}

void to_json(Json& json, const SpawneeBall& ball) {
    json = Json::object();
    json["SpawnItemProperties"] = ball.SpawnItemProperties;
    // These reads run in member order because of the shared integer: with friction text "7" and no
    // gravity key, Gravity is written as 7 as well.
    json["Type"] = EnumJson(ball.Type());
    json["SpawnXPosition"] = ball.SpawnXPosition();
    json["SpawnYPosition"] = ball.SpawnYPosition();
    json["Friction"] = ball.Friction();
    json["Gravity"] = ball.Gravity();
    json["Bounciness"] = ball.Bounciness();
    json["Mass"] = ball.Mass();
    json["SpawnBallColor"] = EnumJson(ball.SpawnBallColor());
}

void from_json(const Json& json, SpawneeBall& ball) {
    JsonReader r(json, "SpawneeBall", kMembers);
    // Clears the last-parsed integer, which would otherwise leak from the old record into views
    // whose key is missing.
    ball = SpawneeBall();
    ball.SpawnItemProperties = r.Bag("SpawnItemProperties");
    // Stored copies carry the computed views too; they are checked and set, and the bag wins.
    ball.SetType(r.Enum<C::SpawnBallType>("Type"));
    // The setters do not touch the last-parsed integer: a stored Mass of 4 with no mass key in the
    // bag does not make Mass() return 4.
    ball.SetSpawnXPosition(r.Int("SpawnXPosition"));
    ball.SetSpawnYPosition(r.Int("SpawnYPosition"));
    ball.SetFriction(r.Int("Friction"));
    ball.SetGravity(r.Int("Gravity"));
    ball.SetBounciness(r.Int("Bounciness"));
    ball.SetMass(r.Int("Mass"));
    ball.SetSpawnBallColor(r.Enum<C::SpriteColorType>("SpawnBallColor"));
}

}  // namespace huefall
