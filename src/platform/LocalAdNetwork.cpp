/*
 * Queues load requests with a due time on a clock of its own and answers them when Tick moves that
 * clock past it. The delay is read from the settings when a load is asked, the fill chance and
 * failure text when it is answered. An advertisement holds its network by shared pointer while the
 * queue holds the advertisement weakly, so the two do not keep each other alive. One mutex guards
 * all the changing state.
 */
#include "platform/LocalAdNetwork.h"

#include <cmath>

namespace huefall {
namespace {
// Whole microseconds keep the sums exact once a step is rounded: a frame of 1/60 s adds 16667, so
// a load with a delay of 1 s is due on the 60th such frame (1000020), not the 59th (983353).
std::int64_t Micros(double seconds) { return std::llround(seconds * 1e6); }
}  // namespace

// The fill draws are seeded by the network's name, so a run fills the same loads every time.
LocalAdNetwork::LocalAdNetwork(std::string name, LocalAdSettings settings)
    : name_(std::move(name)), settings_(std::move(settings)) {
    std::seed_seq seed(name_.begin(), name_.end());
    fillDraws_.seed(seed);
}

LocalAdSettings LocalAdNetwork::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void LocalAdNetwork::SetSettings(LocalAdSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

void LocalAdNetwork::Initialize(InitializationDone done) {
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
    }
    // Called without the mutex, so `done` may call back into the network.
    if (done) done({{name_, true}});
}

bool LocalAdNetwork::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void LocalAdNetwork::SetUrlPrefix(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    urlPrefix_ = prefix;
}

std::string LocalAdNetwork::urlPrefix() const {
    std::lock_guard lock(mutex_);
    return urlPrefix_;
}

void LocalAdNetwork::SetMediationConsent(const std::string& adapter, bool consent) {
    std::lock_guard lock(mutex_);
    consent_[adapter] = consent;
}

bool LocalAdNetwork::MediationConsent(const std::string& adapter) const {
    std::lock_guard lock(mutex_);
    auto it = consent_.find(adapter);
    return it != consent_.end() && it->second;
}

std::shared_ptr<LocalAd> LocalAdNetwork::CreateAd(LocalAd::Kind kind, const std::string& placement) {
    return std::make_shared<LocalAd>(shared_from_this(), kind, placement);
}

int LocalAdNetwork::loadsRequested() const {
    std::lock_guard lock(mutex_);
    return loadsRequested_;
}

void LocalAdNetwork::Schedule(const std::shared_ptr<LocalAd>& ad, double extraSeconds) {
    std::lock_guard lock(mutex_);
    ++loadsRequested_;
    // With the clock at 2 s, a delay of 1 s and 1 s extra, the load is due at 4000000.
    pending_.push_back({ad, clockMicros_ + Micros(settings_.loadDelaySeconds + extraSeconds)});
}

// The caller holds the mutex. A fill of 1 or 0 takes no number from the generator, so such loads
// leave the later draws as they were.
bool LocalAdNetwork::DrawFill() {
    if (settings_.fill >= 1) return true;
    if (settings_.fill <= 0) return false;
    return std::uniform_real_distribution<double>(0, 1)(fillDraws_) < settings_.fill;
}

// Answers every load that is due, in the order they were asked, outside the lock so that a
// handler may load again.
void LocalAdNetwork::Tick(double seconds) {
    struct Answer {
        std::shared_ptr<LocalAd> ad;
        bool filled;
        std::string error;
    };
    std::vector<Answer> answers;
    {
        std::lock_guard lock(mutex_);
        clockMicros_ += Micros(seconds);
        std::vector<PendingLoad> waiting;
        for (PendingLoad& load : pending_) {
            std::shared_ptr<LocalAd> ad = load.ad.lock();
            // Nobody owns this advertisement any more, so its load is dropped without an answer or
            // a draw.
            if (!ad) continue;
            if (load.dueMicros > clockMicros_) {
                waiting.push_back(std::move(load));
                continue;
            }
            if (!initialized_) {
                answers.push_back({std::move(ad), false, kNotInitialised});
            } else {
                const bool filled = DrawFill();
                answers.push_back({std::move(ad), filled, filled ? "" : settings_.failureText});
            }
        }
        // Swapped before any answer goes out: a load asked by a handler joins the new queue and
        // waits for a later Tick, even with no delay.
        pending_.swap(waiting);
    }
    for (Answer& answer : answers) answer.ad->AnswerLoad(answer.filled, answer.error);
}

}  // namespace huefall
