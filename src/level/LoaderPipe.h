#pragma once
#include "level/NonBoosterBehaviour.h"

namespace huefall {

// An entry pipe: balls that enter it leave at its record's (MovingPosX, MovingPosY).
class LoaderPipe : public NonBoosterBehaviour {
public:
    engine::Vector2 spawnTransform;
};

}  // namespace huefall
