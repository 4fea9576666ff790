#pragma once
#include "level/PrefabLoading.h"

namespace huefall {

// Gives the level screen's template lists and theme pictures, in the orders placement expects.
void FillPrefabLoading(PrefabLoading& resources);

}  // namespace huefall
