#pragma once
#include <cstdint>

#include "level/NonBoosterBehaviour.h"

namespace huefall {

// A spinning gear: rotateSide x 150 degrees a second about z, counter-clockwise when positive.
// Its spin factor comes from its record's angle.
class GearRotation : public NonBoosterBehaviour {
public:
    int32_t rotateSide = 0;

    void Start() override;
    void Update() override;
};

}  // namespace huefall
