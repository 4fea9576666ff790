#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace huefall::server {

// Token buckets by key (an install, an address): `rate` per second, at most `burst` saved up.
// Kept in the process: with several servers behind one proxy each counts its own share.
class RateLimiter {
public:
    RateLimiter(double rate, double burst) : rate_(rate), burst_(burst) {}
    // True when `cost` fits now; otherwise false and `retryAfter` says how long to wait.
    bool Take(const std::string& key, double cost, std::chrono::seconds* retryAfter = nullptr);

private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    void Prune(std::chrono::steady_clock::time_point now);

    double rate_, burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::chrono::steady_clock::time_point lastPrune_{};
};

}  // namespace huefall::server
