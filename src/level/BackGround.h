#pragma once
#include "level/NonBoosterBehaviour.h"

namespace huefall {

// A static piece of the level's frame. Placement puts the theme's picture on its own sprite
// renderer; a piece drawn as several arms shows that picture on each of them.
class BackGround : public NonBoosterBehaviour {
public:
    void Start() override;
};

}  // namespace huefall
