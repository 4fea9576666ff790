#pragma once
#include <cstdint>

#include "data/GameEnums.h"
#include "data/JsonFwd.h"
#include "data/PropertyBag.h"

namespace huefall {

// One ball spawner of a level, held as a property bag. The typed views parse the bag on every
// read. A view whose key is missing returns the last integer parsed on this record, whichever
// view parsed it; unparsable text gives 0. Setting a view keeps the value only in the view's
// own field and never reaches the bag, so it is not read back: the bag is the only truth.
// Reading changes the last-parsed state, hence the mutable fields behind const views.
class SpawneeBall {
public:
    PropertyBag SpawnItemProperties;

    GameEnums::SpawnBallType Type() const;
    int32_t SpawnXPosition() const;
    int32_t SpawnYPosition() const;
    int32_t Friction() const;
    int32_t Gravity() const;
    int32_t Bounciness() const;
    int32_t Mass() const;
    GameEnums::SpriteColorType SpawnBallColor() const;

    void SetType(GameEnums::SpawnBallType value) { type = value; }
    void SetSpawnXPosition(int32_t value) { spawnXpos = value; }
    void SetSpawnYPosition(int32_t value) { spawnYpos = value; }
    void SetFriction(int32_t value) { friction = value; }
    void SetGravity(int32_t value) { gravity = value; }
    void SetBounciness(int32_t value) { bounciness = value; }
    void SetMass(int32_t value) { mass = value; }
    void SetSpawnBallColor(GameEnums::SpriteColorType value) { spawneecolor = value; }

private:
    // Parses the key's text into the last-parsed integer when the key is present; returns it.
    int32_t ParsedInt(const char* key) const;

    mutable int32_t parsedIntValue = 0;
    mutable GameEnums::SpawnBallType type = GameEnums::SpawnBallType::Basic;
    mutable int32_t spawnXpos = 0;
    mutable int32_t spawnYpos = 0;
    mutable int32_t friction = 0;
    mutable int32_t gravity = 0;
    mutable int32_t bounciness = 0;
    mutable int32_t mass = 0;
    mutable GameEnums::SpriteColorType spawneecolor = GameEnums::SpriteColorType::Basic;
};

// Writes the bag, then every view as read in member order.
void to_json(Json& json, const SpawneeBall& ball);
void from_json(const Json& json, SpawneeBall& ball);

}  // namespace huefall
