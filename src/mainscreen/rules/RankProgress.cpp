#include "mainscreen/rules/RankProgress.h"

#include "data/GameConstants.h"

namespace huefall {

int32_t RankProgress::PointsForNext(int32_t rank) { return GameConstants::RankCalculatingValue * (rank + 1); }

RankProgress::Result RankProgress::Promote(int32_t points, int32_t rank) {
    while (points >= PointsForNext(rank)) {
        points -= PointsForNext(rank);
        ++rank;
    }
    return {rank, points};
}

}  // namespace huefall
