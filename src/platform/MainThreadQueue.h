#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace huefall {

// Work handed over from a kit's own threads to the engine's main thread. Any thread may Post;
// the main thread runs what is queued with Drain, once a frame, in the order it was posted.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was queued before the call; work posted while it runs waits for the next Drain,
    // so a handler that posts again cannot keep the frame from ending.
    void Drain();
    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace huefall

namespace huefall {

// A handler that, wherever it is called, runs `work` on the main thread at the queue's next drain.
template <class... Args>
std::function<void(Args...)> OnMainThread(std::shared_ptr<MainThreadQueue> queue, std::function<void(Args...)> work) {
    return [queue = std::move(queue), work = std::move(work)](Args... args) {
        queue->Post([work, args...] { work(args...); });
    };
}

}  // namespace huefall
