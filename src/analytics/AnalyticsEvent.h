#pragma once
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

}  // namespace huefall
