#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// What a suspended timed sequence is waiting for.
struct WaitState {
    enum class Kind { None, ScaledTicks, UnscaledTicks, NextFrame };
    Kind kind = Kind::None;
    std::int64_t wakeTick = 0;
    std::int64_t suspendedFrame = 0;
};

// Shared by every frame of one running sequence (a sequence may await nested sequences):
// the scheduler resumes the innermost suspended frame when its wait is over.
struct CoroutineContext {
    std::coroutine_handle<> leaf;
    WaitState wait;
    bool done = false;
    std::exception_ptr error;
};

// A timed sequence: a C++20 coroutine the engine resumes between frames.
// `co_await WaitForSeconds{s}`, `co_await WaitForSecondsRealtime{s}`, `co_await NextFrame{}`,
// or `co_await OtherTask()` to run a nested sequence to its end.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::shared_ptr<CoroutineContext> ctx;
        std::coroutine_handle<> parent;
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting a task runs it as a nested sequence of the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        handle_.promise().ctx = awaiting.promise().ctx;
        handle_.promise().parent = awaiting;
        return handle_;
    }
    void await_resume() const noexcept {}

    // Used by the scheduler: attaches a fresh context and runs to the first suspension.
    std::shared_ptr<CoroutineContext> Begin();

private:
    Handle handle_;
};

// Suspends for a number of seconds of game time (stops while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends for a number of seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Suspends until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
