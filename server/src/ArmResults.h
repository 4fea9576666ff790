#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "Experiments.h"

namespace huefall::server {

class Database;

// An experiment's arms side by side: players, level win rate, sessions and ad shows per
// player, each with a 95% confidence interval.
class ArmResults {
public:
    explicit ArmResults(Database& db) : db_(db) {}
    nlohmann::json Of(const Experiments::Experiment& experiment);

    // The Wilson interval of `hits` in `trials`; a proportion with its bounds.
    static nlohmann::json Proportion(std::int64_t hits, std::int64_t trials);
    // The normal interval of a mean from the count, the sum and the sum of squares.
    static nlohmann::json Mean(std::int64_t n, double sum, double squares);

private:
    Database& db_;
};

}  // namespace huefall::server
