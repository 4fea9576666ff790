/*
 * Drives timed sequences: Begin starts the outermost coroutine with a context that nested ones
 * share, and each wait records there which frame to resume and when. When a coroutine ends,
 * FinalAwaiter passes control to the awaiting one or marks the context done.
 */
#include "engine/Task.h"

#include "engine/Engine.h"

namespace engine {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    // The awaiting sequence goes on at once, unless this one failed: a failure ends the whole sequence.
    if (promise.parent && !(promise.ctx && promise.ctx->error)) return promise.parent;
    // Reached when the outermost coroutine ends or a nested one fails; the no-op handle returns
    // control to whoever resumed the sequence.
    if (promise.ctx) promise.ctx->done = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() noexcept {
    if (ctx && !ctx->error) ctx->error = std::current_exception();
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

std::shared_ptr<CoroutineContext> Task::Begin() {
    auto ctx = std::make_shared<CoroutineContext>();
    // The context must be in place before the first resume, because the body may reach a wait that
    // uses it.
    handle_.promise().ctx = ctx;
    ctx->leaf = handle_;
    handle_.resume();
    return ctx;
}

namespace {
void Suspend(Task::Handle h, WaitState::Kind kind, float seconds) {
    auto& ctx = *h.promise().ctx;
    const Clock& clock = Engine::Current().clock();
    // The innermost frame becomes the one to resume, not the sequence that awaits it.
    ctx.leaf = h;
    ctx.wait.kind = kind;
    ctx.wait.suspendedFrame = clock.frameCount;
    std::int64_t now = kind == WaitState::Kind::UnscaledTicks ? clock.unscaledTicks : clock.ticks;
    ctx.wait.wakeTick = now + Clock::SecondsToTicks(seconds);
}
}  // namespace

void WaitForSeconds::await_suspend(Task::Handle h) const noexcept { Suspend(h, WaitState::Kind::ScaledTicks, seconds); }

void WaitForSecondsRealtime::await_suspend(Task::Handle h) const noexcept {
    Suspend(h, WaitState::Kind::UnscaledTicks, seconds);
}

void NextFrame::await_suspend(Task::Handle h) const noexcept { Suspend(h, WaitState::Kind::NextFrame, 0); }

}  // namespace engine
