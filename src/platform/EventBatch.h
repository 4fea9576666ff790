#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsRecord.h"

namespace huefall {

// One upload of a service's oldest unsent events, as the collector takes it. The batch is named
// by the rows it holds, so that a retry of the same rows is known to the collector as a repeat.
struct EventBatch {
    std::vector<std::int64_t> ids;
    nlohmann::json body;

    static EventBatch From(const std::string& service, const std::vector<StoredAnalyticsRecord>& rows);
    // The text sent, with the experiment arms of the run when there are any.
    std::string Text(const nlohmann::json& arms) const;

    // The pause before the next try after a batch was not taken: the first, then doubling up to the longest.
    static std::chrono::milliseconds NextRetry(std::chrono::milliseconds last, std::chrono::milliseconds first,
                                               std::chrono::milliseconds longest);
    static std::string NotTaken(const std::string& collector, std::size_t events, const std::string& error);
};

}  // namespace huefall
