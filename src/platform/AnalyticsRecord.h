#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace huefall {

// One event handed to an analytics service: which service, its name, its named parameters in
// the order given (a value marked integer travels as a number) and when it was logged.
struct AnalyticsRecord {
    struct Parameter {
        std::string name;
        std::string value;
        bool integer = false;
    };
    using Clock = std::chrono::system_clock;

    std::string service;
    std::string name;
    std::vector<Parameter> parameters;
    Clock::time_point time;
};

// An event as it sits in the store, with the row id the upload marks it by.
struct StoredAnalyticsRecord {
    std::int64_t id = 0;
    std::string service;
    std::string name;
    std::string parameters;  // a JSON object
    std::string time;        // UTC, ISO 8601 with milliseconds
};

}  // namespace huefall
