/*
 * Runs account work on detached threads, counted in `underWay_` so that WaitForWork can sleep
 * until the count is zero.
 */
#include "platform/ServerAccount.h"

#include <thread>

namespace huefall {

void ServerAccount::InBackground(std::function<void(ServerAccount&)> work) {
    // The thread shares ownership, so the account outlives a Use that replaces it; an account that
    // is not the active one runs nothing.
    std::shared_ptr<ServerAccount> self = active_.get() == this ? active_ : nullptr;
    if (!self) return;
    {
        // Counted before the thread starts, so a WaitForWork called right after sees it.
        std::lock_guard lock(mutex_);
        ++underWay_;
    }
    std::thread([self, work = std::move(work)] {
        work(*self);
        std::lock_guard lock(self->mutex_);
        --self->underWay_;
        self->workDone_.notify_all();
    }).detach();
}

void ServerAccount::WaitForWork(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    workDone_.wait_for(lock, limit, [this] { return underWay_ == 0; });
}

}  // namespace huefall
