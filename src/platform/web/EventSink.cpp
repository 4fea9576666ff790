#include "platform/EventSink.h"

#include <iterator>
#include <utility>

#include <emscripten/eventloop.h>

#include "platform/AnalyticsEventStore.h"
#include "platform/EventBatch.h"
#include "platform/HttpAddress.h"
#include "platform/HttpPost.h"
#include "platform/web/PageFetch.h"

// The page has no threads: an event goes to the analytics table as it is logged (a few rows a
// screen, a fraction of a millisecond each), and what the table refused waits for the next one.
// With a collector the unsent rows go in batches through the browser's fetch, one batch at a
// time, marked sent once the collector has taken them; a batch not taken is tried again after
// a doubling pause, under the same name, so the collector stores it once.
namespace huefall {

struct EventSink::PageUpload : std::enable_shared_from_this<EventSink::PageUpload> {
    EventSink* sink = nullptr;  // none once the sink is gone; an answer then lands nowhere
    bool sending = false;
    bool waking = false;

    void Next();
    void Sent(const EventBatch& batch, const PageFetch::Answer& answer);
    void WakeAt(std::chrono::steady_clock::time_point when);
    static void Woken(void* self);
};

void EventSink::PageUpload::Next() {
    if (!sink || sending || !sink->unsentWaiting_) return;
    if (std::chrono::steady_clock::now() < sink->nextUpload_) {
        WakeAt(sink->nextUpload_);
        return;
    }
    const std::vector<StoredAnalyticsRecord> rows = sink->store_->Unsent(sink->config_.service, sink->config_.batchSize);
    if (rows.empty()) {
        sink->unsentWaiting_ = false;
        return;
    }
    sending = true;
    auto batch = std::make_shared<const EventBatch>(EventBatch::From(sink->config_.service, rows));
    PageFetch::Run([self = shared_from_this(), batch] {
        if (!self->sink) return;
        const auto& provider = self->sink->batchFields_;
        const BatchFields fields = provider ? provider() : BatchFields{};
        PageFetch::Request request;
        request.method = "POST";
        request.url = self->sink->config_.collectorUrl;
        request.body = batch->Text(fields.arms);
        request.authorization = fields.authorization;
        request.seconds = self->sink->config_.requestSeconds;
        request.maxBytes = HttpPost::kLargestAnswer;
        self->Sent(*batch, PageFetch::Send(request));
    });
}

void EventSink::PageUpload::Sent(const EventBatch& batch, const PageFetch::Answer& answer) {
    sending = false;
    if (!sink) return;
    if (answer.status / 100 == 2) {
        sink->retry_ = std::chrono::milliseconds(0);
        if (!sink->store_->MarkSent(batch.ids))
            sink->SetProblem("The analytics file " + sink->store_->File().string() + " could not mark sent events; they may be sent again.");
    } else {
        sink->SetProblem(EventBatch::NotTaken(sink->config_.collectorUrl, batch.ids.size(), answer.error));
        sink->retry_ = EventBatch::NextRetry(sink->retry_, sink->config_.firstRetry, sink->config_.longestRetry);
        sink->nextUpload_ = std::chrono::steady_clock::now() + sink->retry_;
    }
    Next();
}

void EventSink::PageUpload::WakeAt(std::chrono::steady_clock::time_point when) {
    if (waking) return;
    waking = true;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(when - std::chrono::steady_clock::now());
    emscripten_set_timeout(&PageUpload::Woken, static_cast<double>(std::max<std::int64_t>(wait.count(), 0) + 1),
                           new std::shared_ptr<PageUpload>(shared_from_this()));
}

void EventSink::PageUpload::Woken(void* self) {
    std::unique_ptr<std::shared_ptr<PageUpload>> upload(static_cast<std::shared_ptr<PageUpload>*>(self));
    (*upload)->waking = false;
    (*upload)->Next();
}

EventSink::EventSink(Config config) : config_(std::move(config)) {
    OpenStore();
    if (!store_ || config_.collectorUrl.empty()) return;
    if (!HttpAddress::Split(config_.collectorUrl)) {
        problem_ = "The analytics collector is not used: " + HttpAddress::WhyNot(config_.collectorUrl) + "; events are kept, not sent.";
        return;
    }
    page_ = std::make_shared<PageUpload>();
    page_->sink = this;
    page_->Next();  // what an earlier visit left unsent
}

EventSink::~EventSink() {
    Write();
    if (page_) page_->sink = nullptr;
}

void EventSink::Log(std::string name, Parameters parameters) {
    if (!collecting_) return;
    queue_.push_back({config_.service, std::move(name), std::move(parameters), AnalyticsRecord::Clock::now()});
    ++logged_;
    Write();
}

void EventSink::SetCollectionEnabled(bool enabled) { collecting_ = enabled; }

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
    unsentWaiting_ = true;
    if (page_) page_->Next();
}

}  // namespace huefall
