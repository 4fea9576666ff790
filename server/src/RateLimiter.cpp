#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace huefall::server {

bool RateLimiter::Take(const std::string& key, double cost, std::chrono::seconds* retryAfter) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    Prune(now);
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& bucket = it->second;
    if (!fresh) {
        const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
        bucket.tokens = std::min(burst_, bucket.tokens + elapsed * rate_);
        bucket.last = now;
    }
    if (bucket.tokens >= cost) {
        bucket.tokens -= cost;
        return true;
    }
    if (retryAfter) *retryAfter = std::chrono::seconds(static_cast<long>(std::ceil((cost - bucket.tokens) / rate_)));
    return false;
}

// Full buckets carry nothing worth keeping.
void RateLimiter::Prune(std::chrono::steady_clock::time_point now) {
    if (now - lastPrune_ < std::chrono::seconds(60)) return;
    lastPrune_ = now;
    std::erase_if(buckets_, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.last).count();
        return entry.second.tokens + elapsed * rate_ >= burst_;
    });
}

}  // namespace huefall::server
