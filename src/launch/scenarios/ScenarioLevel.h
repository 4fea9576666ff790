#pragma once
#include <cstdint>

#include "data/GameEnums.h"

namespace huefall {

struct Level;

// The level record a scenario lays out: it starts empty (no layout, no spawn records, no
// lesson, no boosters, one bucket to fill) and takes records as the packed levels write them.
class ScenarioLevel {
public:
    using Kind = GameEnums::NonBoosterType;
    using Colour = GameEnums::SpriteColorType;

    explicit ScenarioLevel(Level& level);

    ScenarioLevel& Place(Kind kind, float x, float y, int32_t angle = 0);
    // A record whose second point means something: a moving object's far end, an entry pipe's exit.
    ScenarioLevel& PlaceTo(Kind kind, float x, float y, float toX, float toY, bool moving);
    // Balls of one colour from a spawn pipe placed at (x, y); the balls drop from whole units.
    ScenarioLevel& Spawner(Colour colour, int32_t x, int32_t y);
    ScenarioLevel& BucketsToFill(int32_t count);

private:
    Level& level_;
};

}  // namespace huefall
