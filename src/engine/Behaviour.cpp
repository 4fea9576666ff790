/*
 * Gives a behaviour its enabled state, its coroutines and its delayed calls. Starting a coroutine
 * runs it at once up to its first wait; RunScheduled later resumes those whose wait is over and
 * then makes the calls that are due. Code run this way may start or stop other work on the same
 * behaviour, so both lists are walked by index, and stopping or cancelling only marks an entry.
 * Marked entries are erased when no loop or running coroutine depends on them.
 */
#include "engine/Behaviour.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {
bool WaitIsOver(const WaitState& wait, const Clock& clock) {
    if (clock.frameCount <= wait.suspendedFrame) return false;  // never in the frame that began the wait
    switch (wait.kind) {
        case WaitState::Kind::ScaledTicks: return clock.ticks >= wait.wakeTick;
        case WaitState::Kind::UnscaledTicks: return clock.unscaledTicks >= wait.wakeTick;
        case WaitState::Kind::NextFrame: return true;
        case WaitState::Kind::None: return true;
    }
    return true;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before waking, or under an inactive object, only the flag changes and no callback is sent.
    if (!awoken_ || !gameObject().activeInHierarchy()) return;
    if (value) {
        // Set before the callback, so that an OnEnable which disables the behaviour again still
        // gets its matching OnDisable.
        onEnableSent_ = true;
        OnEnable();
    } else if (onEnableSent_) {
        onEnableSent_ = false;
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

// Returns 0 when nothing was started. A sequence that ends before its first wait is never stored,
// yet it still gets an id.
std::uint64_t Behaviour::StartCoroutine(Task task) {
    if (!task.Valid() || task.Done()) return 0;
    if (!gameObject().activeInHierarchy()) {
        Debug::LogError("A timed sequence cannot start on the inactive object \"" + gameObject().name + "\".");
        return 0;
    }
    std::uint64_t id = nextCoroutineId_++;
    // While this is above zero, StopCoroutine and StopAllCoroutines only mark entries. Erasing
    // them could destroy the frame of a coroutine that is still executing.
    ++resuming_;
    auto ctx = task.Begin();
    --resuming_;
    Running running{id, std::move(task), std::move(ctx)};
    if (!Finish(running)) coroutines_.push_back(std::move(running));
    return id;
}

// True when the sequence has ended (done, failed or stopped) and can go.
bool Behaviour::Finish(Running& running) {
    // The error is logged on each call, so a sequence must be dropped once this has returned true.
    if (running.ctx->error) {
        Debug::LogError("A timed sequence of \"" + gameObject().name + "\" failed: " + Describe(running.ctx->error));
        return true;
    }
    return running.ctx->done || running.stopped;
}

// An id that is unknown or has already ended matches nothing and does no harm.
void Behaviour::StopCoroutine(std::uint64_t id) {
    for (auto& r : coroutines_) {
        if (r.id == id) r.stopped = true;
    }
    if (resuming_ == 0) Reap();
}

void Behaviour::StopAllCoroutines() {
    for (auto& r : coroutines_) r.stopped = true;
    if (resuming_ == 0) Reap();  // a sequence that stops itself goes at its next wait
}

int Behaviour::RunningCoroutines() const {
    return static_cast<int>(std::count_if(coroutines_.begin(), coroutines_.end(), [](const Running& r) {
        return !r.stopped && !r.ctx->done;
    }));
}

void Behaviour::Reap() {
    std::vector<Running> ended;
    for (auto it = coroutines_.begin(); it != coroutines_.end();) {
        if (Finish(*it)) {
            ended.push_back(std::move(*it));
            it = coroutines_.erase(it);
        } else {
            ++it;
        }
    }
    // Frames are destroyed here, after the list is consistent again: a destructor may start sequences.
}

void Behaviour::Invoke(const std::string& name, std::function<void()> call, float delaySeconds) {
    const Clock& clock = Engine::Current().clock();
    // The last 0 marks a call that runs once; RunInvokes cancels such an entry instead of moving
    // it on.
    invokes_.push_back({name, std::move(call), clock.ticks + Clock::SecondsToTicks(delaySeconds), 0});
}

void Behaviour::InvokeRepeating(const std::string& name, std::function<void()> call, float firstSeconds,
                                float everySeconds) {
    const Clock& clock = Engine::Current().clock();
    // A repeat of zero would never let the frame end: it runs once a frame instead.
    std::int64_t every = std::max<std::int64_t>(1, Clock::SecondsToTicks(everySeconds));
    invokes_.push_back({name, std::move(call), clock.ticks + Clock::SecondsToTicks(firstSeconds), every});
}

void Behaviour::CancelInvoke(const std::string& name) {
    // Only marks the entries, so a call may cancel itself or others while RunInvokes is walking
    // the list.
    for (auto& inv : invokes_) {
        if (inv.name == name) inv.cancelled = true;
    }
}

void Behaviour::CancelInvoke() {
    for (auto& inv : invokes_) inv.cancelled = true;
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invocation& inv) { return !inv.cancelled && inv.name == name; });
}

void Behaviour::RunScheduled(const Clock& clock) {
    // Runs first, so a call that a coroutine schedules with no delay is made in the same frame.
    ResumeCoroutines(clock);
    RunInvokes(clock);
}

void Behaviour::ResumeCoroutines(const Clock& clock) {
    // Sequences started during the loop lie beyond this count and wait for the next pass. The
    // second bound in the loop covers a list that has become shorter.
    size_t count = coroutines_.size();
    for (size_t i = 0; i < count && i < coroutines_.size(); ++i) {
        // Copied out of the list, because a resumed sequence may start another and make the vector
        // move its entries.
        auto ctx = coroutines_[i].ctx;
        if (coroutines_[i].stopped || ctx->done || ctx->error || !WaitIsOver(ctx->wait, clock)) continue;
        ctx->wait.kind = WaitState::Kind::None;
        ++resuming_;
        ctx->leaf.resume();
        --resuming_;
        // Once the behaviour is to be destroyed the remaining sequences are not resumed, but ended
        // ones are still cleared below.
        if (DestroyRequested()) break;
    }
    Reap();
}

void Behaviour::RunInvokes(const Clock& clock) {
    // Calls added while the loop runs are left for the next frame, so a call that schedules itself
    // with no delay cannot hold up this one.
    size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        // Catch up on every period that has passed, as a repeating call would have run in each.
        while (i < invokes_.size() && !invokes_[i].cancelled && clock.ticks >= invokes_[i].nextTick) {
            auto call = invokes_[i].call;  // the list may grow while it runs
            // The entry is settled before the call is made. A one-time call that throws is
            // therefore not made again, a repeating one keeps its rhythm, and IsInvoking no longer
            // counts a one-time call from within it.
            if (invokes_[i].everyTicks == 0) {
                invokes_[i].cancelled = true;
            } else {
                invokes_[i].nextTick += invokes_[i].everyTicks;
            }
            try {
                call();
            } catch (const std::exception& e) {
                Debug::LogError("The call \"" + invokes_[i].name + "\" of \"" + gameObject().name + "\" failed: " + e.what());
            }
            if (DestroyRequested()) return;
        }
    }
    // Erased only after the loop, since removing an entry earlier would shift the indexes still in
    // use.
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invocation& inv) { return inv.cancelled; }),
                   invokes_.end());
}

}  // namespace engine
