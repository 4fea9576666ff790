#pragma once
#include "engine/Template.h"

namespace huefall {

// The burst placed below a bucket when it is filled; it plays once and goes.
engine::Template BucketFilledEffectTemplate();

}  // namespace huefall
