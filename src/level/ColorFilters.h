#pragma once
#include "level/NonBoosterBehaviour.h"

namespace huefall {

// A colour filter that balls pass through and change colour in (the ball does the mixing); it
// may move back and forth. The glue booster stops it by stopping its sequences.
class ColorFilters : public NonBoosterBehaviour {
public:
    void Start() override;
};

}  // namespace huefall
