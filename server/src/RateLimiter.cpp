#include "RateLimiter.h"

#include <cmath>

#include "Database.h"

namespace huefall::server {
namespace {
// ?1 bucket, ?2 burst, ?3 cost, ?4 now (seconds), ?5 rate. The refill and the take are one
// statement, so two servers taking from one bucket at once cannot both spend the same tokens.
// A clock that steps back refills nothing.
constexpr const char* kRefilled =
    "(CASE WHEN rate_buckets.tokens + (CASE WHEN CAST(?4 AS DOUBLE PRECISION) > rate_buckets.at "
    "THEN CAST(?4 AS DOUBLE PRECISION) - rate_buckets.at ELSE 0 END) * CAST(?5 AS DOUBLE PRECISION) > CAST(?2 AS DOUBLE PRECISION) "
    "THEN CAST(?2 AS DOUBLE PRECISION) ELSE rate_buckets.tokens + (CASE WHEN CAST(?4 AS DOUBLE PRECISION) > rate_buckets.at "
    "THEN CAST(?4 AS DOUBLE PRECISION) - rate_buckets.at ELSE 0 END) * CAST(?5 AS DOUBLE PRECISION) END)";

const std::string kTake = std::string("INSERT INTO rate_buckets (bucket, tokens, at) VALUES (?1, CAST(?2 AS DOUBLE PRECISION) - "
                                      "CAST(?3 AS DOUBLE PRECISION), CAST(?4 AS DOUBLE PRECISION)) "
                                      "ON CONFLICT (bucket) DO UPDATE SET tokens = ") +
                          kRefilled + " - CAST(?3 AS DOUBLE PRECISION), at = CASE WHEN CAST(?4 AS DOUBLE PRECISION) > rate_buckets.at "
                          "THEN CAST(?4 AS DOUBLE PRECISION) ELSE rate_buckets.at END WHERE " + kRefilled +
                          " >= CAST(?3 AS DOUBLE PRECISION) RETURNING tokens";

constexpr double kPruneSeconds = 60;

double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }
}  // namespace

bool RateLimiter::Take(const std::string& key, double cost, std::chrono::seconds* retryAfter) {
    const double now = Now();
    Prune(now);
    const std::string bucket = name_ + ":" + key;
    if (cost <= burst_ && !db_.Query(kTake, {bucket, burst_, cost, now, rate_}).rows.empty()) return true;
    if (retryAfter) {
        const auto held = db_.ReadQuery("SELECT tokens, at FROM rate_buckets WHERE bucket = ?1", {bucket});
        double tokens = burst_;
        if (!held.rows.empty()) tokens = std::min(burst_, AsDouble(held.rows[0][0]) + std::max(0.0, now - AsDouble(held.rows[0][1])) * rate_);
        *retryAfter = std::chrono::seconds(static_cast<long>(std::ceil(std::max(0.0, std::min(cost, burst_) - tokens) / rate_)));
    }
    return false;
}

// Full buckets carry nothing worth keeping. Each server prunes its limiters' own buckets now
// and then; the names keep one limiter's buckets apart from another's.
void RateLimiter::Prune(double now) {
    double last = lastPrune_.load();
    if (now - last < kPruneSeconds || !lastPrune_.compare_exchange_strong(last, now)) return;
    db_.Query("DELETE FROM rate_buckets WHERE substr(bucket, 1, length(?1)) = ?1 AND tokens + (CAST(?2 AS DOUBLE PRECISION) - at) * "
              "CAST(?3 AS DOUBLE PRECISION) >= CAST(?4 AS DOUBLE PRECISION)",
              {name_ + ":", now, rate_, burst_});
}

}  // namespace huefall::server
