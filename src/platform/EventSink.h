#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsRecord.h"

namespace huefall {

class AnalyticsEventStore;
class HttpPost;

// One analytics service's end: Log() queues an event and returns at once (the frame thread
// never waits for disk or network). A writer thread appends the queue to the analytics_events
// table; with a collector address an uploader thread sends the unsent events in batches as
// JSON, retrying with a doubling back-off while the collector is away, so a slow collector
// never holds up the writing. Unsent events stay in the table, so the next run sends them.
// Without a store file events are only counted.
class EventSink {
public:
    struct Config {
        std::string service;                       // the name the rows carry
        std::optional<std::filesystem::path> store;  // the analytics file; none: nothing kept
        std::string collectorUrl;                  // empty: nothing uploaded
        double requestSeconds = 5;                 // time limit of one upload
        std::size_t batchSize = 500;
        std::chrono::milliseconds firstRetry{1000};
        std::chrono::milliseconds longestRetry{60000};
        // At shutdown a collector that is answering gets this long to take what is unsent.
        std::chrono::milliseconds shutdownGrace{1000};
    };
    using Parameters = std::vector<AnalyticsRecord::Parameter>;

    explicit EventSink(Config config);
    // Writes what is queued to the store; with a collector that is answering, uploads what is
    // unsent for at most shutdownGrace; then stops (an upload still in flight is cancelled).
    ~EventSink();
    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;

    void Log(std::string name, Parameters parameters = {});
    void SetCollectionEnabled(bool enabled);
    // What a batch carries besides its events: the Authorization header a collector wants
    // ("Bearer <token>"; empty: none) and the experiment arms this run is in ({"name": "arm"}).
    struct BatchFields {
        std::string authorization;
        nlohmann::json arms = nlohmann::json::object();
    };
    // Asked on the uploader thread before each batch (it may wait, for a sign-in say).
    void SetBatchFields(std::function<BatchFields()> provider);

    // Waits (at most `limit`) until everything logged so far is in the store; true when it is.
    bool Flush(std::chrono::milliseconds limit);
    const std::string& Service() const { return config_.service; }
    std::size_t Logged() const;
    // The sentence of the last thing that went wrong (store or upload); empty when all is well.
    std::string Problem() const;

private:
    void OpenStore();  // the analytics file, if the config names one (EventSink_Store.cpp)
    void Write();
    void StoreTaken(std::vector<AnalyticsRecord>& taken);
    void Upload();
    void UploadDue(std::unique_lock<std::mutex>& lock);
    bool UploadBatch();
    void SetProblem(std::string problem);

    Config config_;
    std::unique_ptr<AnalyticsEventStore> store_;        // the writer's connection
    std::unique_ptr<AnalyticsEventStore> uploadStore_;  // the uploader's
    std::unique_ptr<HttpPost> post_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable uploadWake_;
    std::condition_variable stored_;
    std::vector<AnalyticsRecord> queue_;
    std::size_t logged_ = 0;
    std::size_t written_ = 0;
    bool collecting_ = true;
    bool stopping_ = false;      // the writer's end
    bool draining_ = false;      // the uploader's last round, at shutdown
    bool uploaderIdle_ = false;  // ... has ended
    bool closing_ = false;       // the uploader's end
    std::condition_variable uploadIdle_;
    bool unsentWaiting_ = true;  // the store may hold unsent rows (from an earlier run, say)
    std::size_t stores_ = 0;     // appends so far, so the uploader sees one it raced with
    std::chrono::steady_clock::time_point nextUpload_{};
    std::chrono::milliseconds retry_{0};
    std::string problem_;
    std::function<BatchFields()> batchFields_;
    std::thread writer_;
    std::thread uploader_;
    struct PageUpload;  // the page's uploads, through the browser's fetch (web/EventSink.cpp)
    std::shared_ptr<PageUpload> page_;
};

}  // namespace huefall
