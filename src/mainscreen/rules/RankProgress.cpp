#include "mainscreen/rules/RankProgress.h"

#include <algorithm>
#include <limits>

#include "data/GameConstants.h"

namespace huefall {
namespace {

constexpr int64_t kMaxPoints = std::numeric_limits<int32_t>::max();

// In 64 bits: a forged rank near int's end must not overflow the price.
int64_t Price(int32_t rank) { return int64_t{GameConstants::RankCalculatingValue} * (int64_t{std::max(rank, 0)} + 1); }

}  // namespace

int32_t RankProgress::PointsForNext(int32_t rank) { return static_cast<int32_t>(std::min(Price(rank), kMaxPoints)); }

RankProgress::Result RankProgress::Promote(int32_t points, int32_t rank) {
    int64_t left = points;
    rank = std::max(rank, 0);
    while (rank < std::numeric_limits<int32_t>::max() && left >= Price(rank)) {
        left -= Price(rank);
        ++rank;
    }
    return {rank, static_cast<int32_t>(left)};
}

}  // namespace huefall
