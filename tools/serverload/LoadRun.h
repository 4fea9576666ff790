#pragma once
#include <nlohmann/json_fwd.hpp>

#include "LoadOptions.h"

namespace huefall::load {

// Signs the players in (untimed), then runs the chosen traffic for the given seconds on the
// given number of connections, each with its own share of the players, as fast as answers come.
// The result: requests, items (events or scores) per second, p50 and p99 latency, failures.
nlohmann::json RunLoad(const LoadOptions& options);

}  // namespace huefall::load
