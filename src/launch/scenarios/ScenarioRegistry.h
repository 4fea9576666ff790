#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "launch/scenarios/Scenario.h"

namespace huefall {

// The scenarios by name, each registered by its own file (see ScenarioFiles.h).
class ScenarioRegistry {
public:
    static const ScenarioRegistry& Game();

    // Throws std::invalid_argument on a name taken before.
    void Add(Scenario scenario);
    const Scenario* Find(std::string_view name) const;
    const std::vector<Scenario>& All() const { return scenarios_; }
    // "gear, pipes, ..." in registration order.
    std::string Names() const;

private:
    std::vector<Scenario> scenarios_;
};

}  // namespace huefall
