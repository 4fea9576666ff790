#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"

namespace huefall::test {

// The names the app analytics logged, in order.
inline std::vector<std::string> AppEvents() {
    std::vector<std::string> names;
    if (auto* app = FirebaseCustomAnalytics::Instance()) {
        for (const auto& e : app->Logged()) names.push_back(e.name);
    }
    return names;
}

// The hub's reports as "Event" or "Event:value" (the first parameter's value).
inline std::vector<std::string> HubEvents() {
    std::vector<std::string> names;
    if (auto* hub = AnalyticsManager::Instance()) {
        for (const auto& e : hub->Raised()) names.push_back(e.parameters.empty() ? e.name : e.name + ":" + e.parameters[0].second);
    }
    return names;
}

inline bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace huefall::test
