/*
 * Turns a property bag of text into typed numbers, flags and enumeration values on demand, and
 * moves the record to and from JSON. The views share three last-parsed fields, one per kind, so
 * what a view returns for a missing key depends on which views were read before it. Loading starts
 * from a fresh record and writing reads the views in a fixed order, so a newly loaded record is
 * written the same way each time.
 */
#include "data/GameNonBoosters.h"

#include "data/GameConstants.h"
#include "data/JsonReader.h"
#include "data/TextParse.h"

namespace huefall {
namespace {
using C = GameConstants;
constexpr std::string_view kMembers[] = {
    "NonBoosterProperties", "Type", "Color", "XPosition", "YPosition", "Angle",
    "MovingPosX", "MovingPosY", "IsMovingEnable", "HintType"};
}  // namespace

// The shared field is replaced only when the key exists. With a type text of "2" and no color key,
// Type() returns 2 and a Color() call right after it returns 2 as well.
int32_t GameNonBoosters::ParsedInt(const char* key) const {
    if (const std::string* text = NonBoosterProperties.Find(key)) parsedIntValue = ParseInt32Text(*text).value_or(0);
    return parsedIntValue;
}

float GameNonBoosters::ParsedFloat(const char* key) const {
    if (const std::string* text = NonBoosterProperties.Find(key)) parsedFloatValue = ParseFloatText(*text).value_or(0.0f);
    return parsedFloatValue;
}

// IsMovingEnable is the sole caller, so a missing key here repeats that view's own last result and
// not another's.
bool GameNonBoosters::ParsedBool(const char* key) const {
    if (const std::string* text = NonBoosterProperties.Find(key)) parsedBoolValue = ParseBoolText(*text).value_or(false);
    return parsedBoolValue;
}

C::NonBoosterType GameNonBoosters::Type() const {
    return type = static_cast<C::NonBoosterType>(ParsedInt(C::NonBoosterTypeName));
}
C::SpriteColorType GameNonBoosters::Color() const {
    return color = static_cast<C::SpriteColorType>(ParsedInt(C::NonBoosterColor));
}
float GameNonBoosters::XPosition() const { return xPosition = ParsedFloat(C::NonBoosterXpos); }
float GameNonBoosters::YPosition() const { return yPosition = ParsedFloat(C::NonBoosterYpos); }
int32_t GameNonBoosters::Angle() const { return angle = ParsedInt(C::NonBoosterAngle); }
float GameNonBoosters::MovingPosX() const { return movingPosX = ParsedFloat(C::NonBoosterMovingPosx); }
float GameNonBoosters::MovingPosY() const { return movingPosY = ParsedFloat(C::NonBoosterMovingPosy); }
bool GameNonBoosters::IsMovingEnable() const { return isMovingEnable = ParsedBool(C::NonBoosterIsMoving); }
C::HintsType GameNonBoosters::HintType() const {
    return hintType = static_cast<C::HintsType>(ParsedInt(C::HintListType));
}

// The order of these reads matters: Type, Color, Angle and HintType share one integer, so moving a
// line can change the number written for a missing key.
void to_json(Json& json, const GameNonBoosters& object) {
    json = Json::object();
    json["NonBoosterProperties"] = object.NonBoosterProperties;
    json["Type"] = EnumJson(object.Type());
    json["Color"] = EnumJson(object.Color());
    json["XPosition"] = FloatJson(object.XPosition());
    json["YPosition"] = FloatJson(object.YPosition());
    json["Angle"] = object.Angle();
    json["MovingPosX"] = FloatJson(object.MovingPosX());
    json["MovingPosY"] = FloatJson(object.MovingPosY());
    json["IsMovingEnable"] = object.IsMovingEnable();
    json["HintType"] = EnumJson(object.HintType());
}

void from_json(const Json& json, GameNonBoosters& object) {
    JsonReader r(json, "GameNonBoosters", kMembers);
    // Clears the last-parsed values of a reused target, so a key missing from the new bag reads as
    // zero until another key of the same kind has been parsed.
    object = GameNonBoosters();
    object.NonBoosterProperties = r.Bag("NonBoosterProperties");
    // Stored copies carry the computed views too; they are checked and set, and the bag wins.
    object.SetType(r.Enum<C::NonBoosterType>("Type"));
    object.SetColor(r.Enum<C::SpriteColorType>("Color"));
    object.SetXPosition(r.Float("XPosition"));
    object.SetYPosition(r.Float("YPosition"));
    object.SetAngle(r.Int("Angle"));
    object.SetMovingPosX(r.Float("MovingPosX"));
    object.SetMovingPosY(r.Float("MovingPosY"));
    object.SetIsMovingEnable(r.Bool("IsMovingEnable"));
    object.SetHintType(r.Enum<C::HintsType>("HintType"));
}

}  // namespace huefall
