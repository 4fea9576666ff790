/*
 * Builds the target table by expanding FuzzTargetList.inc with a macro that pairs each listed name
 * with its Fuzz function.
 */
#include "FuzzTargets.h"

namespace huefall::fuzz {

std::span<const FuzzTarget> FuzzTargets() {
    static const FuzzTarget kTargets[] = {
#define HUEFALL_FUZZ_TARGET(Name) {#Name, &::Fuzz##Name},
#include "FuzzTargetList.inc"
#undef HUEFALL_FUZZ_TARGET
    };
    return kTargets;
}

}  // namespace huefall::fuzz
