#pragma once
#include "level/NonBoosterBehaviour.h"

namespace huefall {

// A colour filter that balls pass through and change colour in; it may move back and forth.
class ColorFilters : public NonBoosterBehaviour {
public:
};

}  // namespace huefall
