/*
 * Collects request times and gives percentiles by sorting them and picking one that was measured,
 * without interpolation.
 */
#pragma once
#include <algorithm>
#include <vector>

namespace huefall::load {

// Request times in milliseconds, with their percentiles.
class Latencies {
public:
    void Add(double ms) { times_.push_back(ms); }
    void Merge(const Latencies& other) { times_.insert(times_.end(), other.times_.begin(), other.times_.end()); }
    std::size_t Count() const { return times_.size(); }
    double Percentile(double p) {
        if (times_.empty()) return 0;
        std::sort(times_.begin(), times_.end());
        // The position is rounded down: with 200 times, p = 99 gives 0.99 * 199 = 197.01, so index
        // 197. p must lie from 0 to 100 to stay inside the list.
        const auto at = static_cast<std::size_t>(p / 100.0 * static_cast<double>(times_.size() - 1));
        return times_[at];
    }

private:
    std::vector<double> times_;
};

}  // namespace huefall::load
