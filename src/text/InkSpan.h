#pragma once
#include <algorithm>
#include <climits>

namespace huefall {

// The pixel columns [left, right) that a text's ink covers; empty until something is added.
struct InkSpan {
    int left = INT_MAX;
    int right = INT_MIN;

    bool Empty() const { return left >= right; }
    void Add(int from, int to) {
        if (from >= to) return;
        left = std::min(left, from);
        right = std::max(right, to);
    }
};

}  // namespace huefall
