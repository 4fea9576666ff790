#pragma once
#include <cstdint>

#include "level/NonBoosterBehaviour.h"

namespace huefall {

// A spinning gear; its spin factor comes from its record's angle.
class GearRotation : public NonBoosterBehaviour {
public:
    int32_t rotateSide = 0;
};

}  // namespace huefall
