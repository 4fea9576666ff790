#pragma once
#include <cstdint>

namespace huefall {

// Ranks bought with game points: rank r costs 25 (r + 1) points, paid from the points held,
// as many ranks as the points cover.
class RankProgress {
public:
    struct Result {
        int32_t rank;
        int32_t pointsLeft;
        bool operator==(const Result&) const = default;
    };

    static int32_t PointsForNext(int32_t rank);
    static Result Promote(int32_t points, int32_t rank);
};

}  // namespace huefall
