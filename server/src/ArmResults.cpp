/*
 * Turns the per-install counters of each arm into JSON figures with confidence bounds. Of runs one
 * aggregate query per arm and hands the totals to Proportion and Mean, which only calculate. A
 * figure with nothing to measure has null for its value and bounds, not zero.
 */
#include "ArmResults.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Database.h"

namespace huefall::server {
namespace {
constexpr double kZ = 1.959964;  // 95%
}  // namespace

nlohmann::json ArmResults::Proportion(std::int64_t hits, std::int64_t trials) {
    if (trials <= 0) return {{"value", nullptr}, {"low", nullptr}, {"high", nullptr}, {"hits", hits}, {"trials", trials}};
    const double n = double(trials), p = double(hits) / n, z2 = kZ * kZ;
    // The centre moves from p towards one half, more so when trials are few: 8 hits in 10 keep the
    // value 0.8 but get bounds of about 0.49 and 0.94.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {{"value", p}, {"low", std::max(0.0, centre - half)}, {"high", std::min(1.0, centre + half)}, {"hits", hits}, {"trials", trials}};
}

nlohmann::json ArmResults::Mean(std::int64_t n, double sum, double squares) {
    if (n <= 0) return {{"value", nullptr}, {"low", nullptr}, {"high", nullptr}};
    const double mean = sum / double(n);
    // Rounding can push this difference just below zero, which sqrt must not see. A single player
    // gives variance 0, so both bounds equal the mean.
    const double variance = n > 1 ? std::max(0.0, (squares - double(n) * mean * mean) / double(n - 1)) : 0.0;
    const double half = kZ * std::sqrt(variance / double(n));
    return {{"value", mean}, {"low", std::max(0.0, mean - half)}, {"high", mean + half}};
}

nlohmann::json ArmResults::Of(const Experiments::Experiment& experiment) {
    nlohmann::json arms = nlohmann::json::array();
    for (const auto& arm : experiment.arms) {
        // Without GROUP BY the query returns one row even for an arm with no installs; players is
        // then 0 and Mean answers null without using the sums.
        const auto row = db_.ReadQuery(
            "SELECT COUNT(*), SUM(sessions), SUM(sessions * sessions), SUM(ad_shows), SUM(ad_shows * ad_shows), SUM(wins), SUM(losses) "
            "FROM arm_installs WHERE experiment = ?1 AND arm = ?2", {experiment.name, arm.name}).rows.at(0);
        const std::int64_t players = AsInt(row[0]);
        arms.push_back({{"name", arm.name}, {"value", arm.value}, {"share", arm.share / 100.0}, {"stopped", arm.stopped},
                        {"players", players}, {"winRate", Proportion(AsInt(row[5]), AsInt(row[5]) + AsInt(row[6]))},
                        {"sessions", Mean(players, AsDouble(row[1]), AsDouble(row[2]))},
                        {"adShows", Mean(players, AsDouble(row[3]), AsDouble(row[4]))}});
    }
    return {{"experiment", Experiments::ToJson(experiment)}, {"arms", arms}};
}

}  // namespace huefall::server
