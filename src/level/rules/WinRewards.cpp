/*
 * Looks up stars and points in a table of time bands, and pays gold by a separate threshold.
 */
#include "level/rules/WinRewards.h"

#include "data/GameConstants.h"

namespace huefall {
namespace {
struct StarBand {
    float above;  // seconds left, exclusive
    WinRewards::Stars stars;
};
// Highest band first, because the first match wins: 135 seconds left gives two stars, anything
// above it three, and 0 none.
constexpr StarBand kStarBands[] = {{135, {3, GameConstants::WonThreeStar, 90}},
                                   {90, {2, GameConstants::WonTwoStar, 45}},
                                   {0, {1, GameConstants::WonOneStar, 15}}};
}  // namespace

std::optional<WinRewards::Stars> WinRewards::StarsFor(float secondsLeft) {
    for (const StarBand& band : kStarBands) {
        if (secondsLeft > band.above) return band.stars;
    }
    return std::nullopt;
}

int32_t WinRewards::GoldFor(float secondsLeft, bool wonBefore) {
    // Unlike the bands, this limit is inclusive: exactly 10 seconds left still pays.
    return secondsLeft >= kGoldMinimumSeconds && !wonBefore ? kGoldPerWin : 0;
}

}  // namespace huefall
