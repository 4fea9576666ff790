#pragma once
#include <cstdint>

#include "data/GameEnums.h"
#include "data/JsonFwd.h"
#include "data/PropertyBag.h"

namespace huefall {

// One static or moving object of a level layout, held as a property bag. The typed views parse
// the bag on every read; a view whose key is missing returns the last value of its kind
// (integer, float or boolean) parsed on this record, and unparsable text gives 0, 0.0 or false.
// Setting a view keeps the value only in the view's own field and never reaches the bag, so it
// is not read back. Reading changes the last-parsed state, hence the mutable fields.
class GameNonBoosters {
public:
    PropertyBag NonBoosterProperties;

    GameEnums::NonBoosterType Type() const;
    GameEnums::SpriteColorType Color() const;
    float XPosition() const;
    float YPosition() const;
    int32_t Angle() const;
    float MovingPosX() const;
    float MovingPosY() const;
    bool IsMovingEnable() const;
    GameEnums::HintsType HintType() const;

    void SetType(GameEnums::NonBoosterType value) { type = value; }
    void SetColor(GameEnums::SpriteColorType value) { color = value; }
    void SetXPosition(float value) { xPosition = value; }
    void SetYPosition(float value) { yPosition = value; }
    void SetAngle(int32_t value) { angle = value; }
    void SetMovingPosX(float value) { movingPosX = value; }
    void SetMovingPosY(float value) { movingPosY = value; }
    void SetIsMovingEnable(bool value) { isMovingEnable = value; }
    void SetHintType(GameEnums::HintsType value) { hintType = value; }

private:
    // Each parses the key's text into the last-parsed value of its kind when the key is
    // present, and returns that value.
    int32_t ParsedInt(const char* key) const;
    float ParsedFloat(const char* key) const;
    bool ParsedBool(const char* key) const;

    mutable int32_t parsedIntValue = 0;
    mutable float parsedFloatValue = 0.0f;
    mutable bool parsedBoolValue = false;
    mutable GameEnums::NonBoosterType type = GameEnums::NonBoosterType::Bucket;
    mutable GameEnums::SpriteColorType color = GameEnums::SpriteColorType::Basic;
    mutable float xPosition = 0.0f;
    mutable float yPosition = 0.0f;
    mutable int32_t angle = 0;
    mutable float movingPosX = 0.0f;
    mutable float movingPosY = 0.0f;
    mutable bool isMovingEnable = false;
    mutable GameEnums::HintsType hintType = GameEnums::HintsType::None;
};

// Writes the bag, then every view as read in member order.
void to_json(Json& json, const GameNonBoosters& object);
void from_json(const Json& json, GameNonBoosters& object);

}  // namespace huefall
