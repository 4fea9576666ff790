#pragma once
#include <atomic>
#include <chrono>
#include <string>

namespace huefall::server {

class Database;

// Token buckets by key (an install, an address): `rate` per second, at most `burst` saved up.
// The buckets live in the database, so several servers on one database share them: a client
// spreading its requests over them gets no more than from one.
class RateLimiter {
public:
    RateLimiter(Database& db, std::string name, double rate, double burst)
        : db_(db), name_(std::move(name)), rate_(rate), burst_(burst) {}
    // True when `cost` fits now; otherwise false and `retryAfter` says how long to wait.
    bool Take(const std::string& key, double cost, std::chrono::seconds* retryAfter = nullptr);

private:
    void Prune(double now);

    Database& db_;
    std::string name_;
    double rate_, burst_;
    std::atomic<double> lastPrune_{0};
};

}  // namespace huefall::server
