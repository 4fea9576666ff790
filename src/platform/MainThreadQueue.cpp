/*
 * Keeps callbacks in a list under a mutex; Post appends and Drain runs them as a batch.
 */
#include "platform/MainThreadQueue.h"

namespace huefall {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the list first lets callbacks run unlocked, so one may call Post without
        // deadlock.
        ready.swap(queued_);
    }
    for (auto& work : ready) work();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace huefall
