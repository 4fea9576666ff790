/*
 * Moves events from the calling thread to the analytics file and on to the collector. Log puts
 * them in queue_; the writer thread swaps the queue out and appends it through StoreTaken, which
 * then wakes the uploader to read unsent rows back from the file and post them. mutex_ guards the
 * queue, counters and flags, and is released around file and network work. Shutdown ends the
 * writer first, then the uploader.
 */
#include "platform/EventSink.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsEventStore.h"
#include "platform/EventBatch.h"
#include "platform/HttpAddress.h"
#include "platform/HttpPost.h"

namespace huefall {

EventSink::EventSink(Config config) : config_(std::move(config)) {
    OpenStore();
    if (store_ && !config_.collectorUrl.empty()) {
        post_ = std::make_unique<HttpPost>(config_.collectorUrl, config_.requestSeconds);
        if (!post_->Valid()) {
            problem_ = "The analytics collector is not used: " + HttpAddress::WhyNot(config_.collectorUrl) +
                       "; events are kept, not sent.";
            post_.reset();
        } else {
            try {
                // A second connection, so that the two threads do not share one store object. If
                // it cannot open, post_ is dropped too and no uploader starts.
                uploadStore_ = std::make_unique<AnalyticsEventStore>(*config_.store);
            } catch (const AnalyticsStoreError& e) {
                problem_ = e.what();
                post_.reset();
            }
        }
    }
    // The threads start last because they read store_, uploadStore_ and post_ without the lock.
    writer_ = std::thread(&EventSink::Write, this);
    if (post_) uploader_ = std::thread(&EventSink::Upload, this);
}

EventSink::~EventSink() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined before draining_ is set, so the uploader's last round sees what the writer stored
    // last.
    writer_.join();
    if (!uploader_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        draining_ = true;
        uploadWake_.notify_all();
        uploadIdle_.wait_for(lock, config_.shutdownGrace, [this] { return uploaderIdle_; });
        closing_ = true;
    }
    // closing_ is already set, so once a cancelled Send returns, Upload leaves its loop instead of
    // waiting for a retry.
    post_->Cancel();
    uploadWake_.notify_all();
    uploader_.join();
}

void EventSink::Log(std::string name, Parameters parameters) {
    const auto now = AnalyticsRecord::Clock::now();
    bool wasEmpty = false;
    {
        std::lock_guard lock(mutex_);
        // Events dropped here do not count in logged_, so Flush does not wait for them.
        if (!collecting_) return;
        wasEmpty = queue_.empty();
        queue_.push_back({config_.service, std::move(name), std::move(parameters), now});
        ++logged_;
    }
    // The worker drains the whole queue once woken, so only the first event needs to wake it.
    if (wasEmpty) wake_.notify_one();
}

void EventSink::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

bool EventSink::Flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Fixed on entry, so events logged during the wait do not prolong it: with 5 logged and 3
    // written it ends at 5.
    const std::size_t target = logged_;
    return stored_.wait_for(lock, limit, [&] { return written_ >= target; });
}

void EventSink::SetBatchFields(std::function<BatchFields()> provider) {
    std::lock_guard lock(mutex_);
    batchFields_ = std::move(provider);
}

std::size_t EventSink::Logged() const {
    std::lock_guard lock(mutex_);
    return logged_;
}

std::string EventSink::Problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

// Takes mutex_ itself, so a caller must not hold it; StoreTaken, which does, sets problem_
// directly.
void EventSink::SetProblem(std::string problem) {
    std::lock_guard lock(mutex_);
    problem_ = std::move(problem);
}

void EventSink::Write() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!queue_.empty()) {
            std::vector<AnalyticsRecord> taken;
            taken.swap(queue_);
            lock.unlock();
            StoreTaken(taken);
            lock.lock();
            continue;
        }
        // Looked at only with an empty queue, so events still queued at shutdown get a last
        // append.
        if (stopping_) break;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    }
}

void EventSink::Upload() {
    std::unique_lock lock(mutex_);
    while (!closing_) {
        // At shutdown: done once nothing is left or the collector is known to be away.
        if (draining_ && (!unsentWaiting_ || retry_.count() > 0)) {
            uploaderIdle_ = true;
            uploadIdle_.notify_all();
            uploadWake_.wait(lock, [this] { return closing_; });
        } else if (!unsentWaiting_) {
            uploadWake_.wait(lock, [this] { return closing_ || draining_ || unsentWaiting_; });
        } else if (!draining_ && std::chrono::steady_clock::now() < nextUpload_) {
            // New rows do not cut the back-off short, but shutdown does; the first branch then
            // ends the round because retry_ is not zero.
            uploadWake_.wait_until(lock, nextUpload_, [this] { return closing_ || draining_; });
        } else {
            UploadDue(lock);
        }
    }
}

// Called without the lock held.
void EventSink::StoreTaken(std::vector<AnalyticsRecord>& taken) {
    const std::size_t count = taken.size();
    bool kept = !store_ || store_->Append(taken);
    std::unique_lock lock(mutex_);
    if (!kept) {
        problem_ = "The analytics file " + store_->File().string() + " took no events; they wait in memory.";
        // Back to the front of the queue, in order, and try again after a pause.
        queue_.insert(queue_.begin(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
        // The wait releases the lock, so Log may add events behind the returned ones. On a timeout
        // Write takes the whole queue again; on stopping only the first count entries are dropped.
        if (!wake_.wait_for(lock, config_.firstRetry, [this] { return stopping_; })) return;
        // Stopping with a store that refuses: nothing more can be done with them.
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    }
    written_ += count;
    ++stores_;
    unsentWaiting_ = true;
    stored_.notify_all();
    uploadWake_.notify_one();
}

// Expects the lock held and hands it back held, as the waits in Upload require.
void EventSink::UploadDue(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    const bool sent = UploadBatch();
    lock.lock();
    if (sent) {
        retry_ = std::chrono::milliseconds(0);
        return;
    }
    retry_ = EventBatch::NextRetry(retry_, config_.firstRetry, config_.longestRetry);
    nextUpload_ = std::chrono::steady_clock::now() + retry_;
}

// One batch of the oldest unsent events; false when the collector did not take it. Called on
// the uploader without the lock held.
bool EventSink::UploadBatch() {
    std::size_t storesBefore = 0;
    {
        std::lock_guard lock(mutex_);
        // Read before the query: if the writer appends meanwhile, taking it from 4 to 5, an empty
        // result may be out of date and unsentWaiting_ stays true.
        storesBefore = stores_;
    }
    const std::vector<StoredAnalyticsRecord> rows = uploadStore_->Unsent(config_.service, config_.batchSize);
    if (rows.empty()) {
        std::lock_guard lock(mutex_);
        if (stores_ == storesBefore) unsentWaiting_ = false;
        return true;
    }
    const EventBatch batch = EventBatch::From(config_.service, rows);
    std::function<BatchFields()> provider;
    {
        std::lock_guard lock(mutex_);
        // Copied so that it runs without the lock; it may wait, and Log needs mutex_.
        provider = batchFields_;
    }
    const BatchFields fields = provider ? provider() : BatchFields{};
    const HttpPost::Result result = post_->Send(batch.Text(fields.arms), "application/json", fields.authorization);
    if (!result.accepted) {
        SetProblem(EventBatch::NotTaken(config_.collectorUrl, rows.size(), result.error));
        return false;
    }
    // Marked only after the collector accepted, so a run that ends in between sends the rows again
    // instead of losing them.
    if (!uploadStore_->MarkSent(batch.ids)) {
        SetProblem("The analytics file " + uploadStore_->File().string() + " could not mark sent events; they may be sent again.");
    }
    return true;
}

}  // namespace huefall
