#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace huefall {

// One report as it was made: a name and its named parameters in the order given.
struct AnalyticsEvent {
    using Parameter = std::pair<std::string, std::string>;

    std::string name;
    std::vector<Parameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

// The fronts keep their recent reports in memory for inspection (the services keep them all):
// once a log holds twice kKeptInMemory, the older half goes, so a long session stays small.
constexpr std::size_t kKeptInMemory = 10000;
inline void KeepRecent(std::vector<AnalyticsEvent>& log, AnalyticsEvent event) {
    if (log.size() >= 2 * kKeptInMemory) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(kKeptInMemory));
    log.push_back(std::move(event));
}

}  // namespace huefall
