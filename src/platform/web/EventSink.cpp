#include "platform/EventSink.h"

#include <iterator>
#include <utility>

#include "platform/AnalyticsEventStore.h"
#include "platform/HttpPost.h"

// The page has no threads: an event goes to the analytics table as it is logged (a few rows a
// screen, a fraction of a millisecond each), and what the table refused waits for the next one.
namespace huefall {

EventSink::EventSink(Config config) : config_(std::move(config)) {
    OpenStore();
    if (store_ && !config_.collectorUrl.empty()) {
        problem_ = "This page keeps analytics events and does not send them to " + config_.collectorUrl + " yet.";
    }
}

EventSink::~EventSink() { Write(); }

void EventSink::Log(std::string name, Parameters parameters) {
    if (!collecting_) return;
    queue_.push_back({config_.service, std::move(name), std::move(parameters), AnalyticsRecord::Clock::now()});
    ++logged_;
    Write();
}

void EventSink::SetCollectionEnabled(bool enabled) { collecting_ = enabled; }

// Kept for the batches the page will send; it sends none yet.
void EventSink::SetBatchFields(std::function<BatchFields()> provider) { batchFields_ = std::move(provider); }

bool EventSink::Flush(std::chrono::milliseconds) {
    Write();
    return written_ >= logged_;
}

std::size_t EventSink::Logged() const { return logged_; }

std::string EventSink::Problem() const { return problem_; }

void EventSink::SetProblem(std::string problem) { problem_ = std::move(problem); }

void EventSink::Write() {
    if (queue_.empty()) return;
    std::vector<AnalyticsRecord> taken;
    taken.swap(queue_);
    StoreTaken(taken);
}

void EventSink::StoreTaken(std::vector<AnalyticsRecord>& taken) {
    if (store_ && !store_->Append(taken)) {
        problem_ = "The analytics file " + store_->File().string() + " took no events; they wait in memory.";
        queue_.insert(queue_.begin(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
        return;
    }
    written_ += taken.size();
    ++stores_;
}


}  // namespace huefall
