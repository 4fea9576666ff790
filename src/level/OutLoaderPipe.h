#pragma once
#include "level/NonBoosterBehaviour.h"

namespace huefall {

// A pipe placed from a layout record: a spawn pipe (full or half) that balls drop from, or an
// exit pipe. Balls take its position and current rotation when they spawn at it. Its first
// child, when it has one, holds the label.
class OutLoaderPipe : public NonBoosterBehaviour {
public:
    void Start() override;
};

}  // namespace huefall
