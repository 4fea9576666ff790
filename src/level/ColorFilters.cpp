/*
 * Starts a filter's MoveObject coroutine when its gameNonBoosters enables moving.
 */
#include "level/ColorFilters.h"

namespace huefall {

void ColorFilters::Start() {
    if (gameNonBoosters && gameNonBoosters->IsMovingEnable()) StartCoroutine(MoveObject());
}

}  // namespace huefall
