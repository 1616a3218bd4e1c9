#pragma once
// Resumable routines as C++20 coroutines. A routine is started by a component, runs its first
// step at once and then resumes after each `co_await`:
//   co_await WaitSeconds{0.5f};   // game time; a wait shorter than a frame resumes next frame
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return done; }};  // checked once per frame
//   co_await OtherRoutine();      // runs a nested routine to its end
// Routines end with their object's deactivation or destruction, or when stopped by handle.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitSeconds {
    float seconds = 0;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, Frame, Until, Nested };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0;
        std::function<bool()> until;
        Handle nested;        // innermost routine being awaited, owned by its awaiting frame
        Handle continuation;  // the routine that awaits this one, if nested
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        auto await_transform(WaitSeconds w) {
            wait = WaitKind::Seconds;
            seconds = w.seconds;
            return std::suspend_always{};
        }
        auto await_transform(NextFrame) {
            wait = WaitKind::Frame;
            return std::suspend_always{};
        }
        auto await_transform(WaitUntil w) {
            wait = WaitKind::Until;
            until = std::move(w.condition);
            return std::suspend_always{};
        }
        struct NestedAwaiter {
            Handle inner;  // owned: destroyed when the awaiting frame moves on or goes
            explicit NestedAwaiter(Handle h) : inner(h) {}
            NestedAwaiter(NestedAwaiter&& o) noexcept : inner(std::exchange(o.inner, {})) {}
            NestedAwaiter(const NestedAwaiter&) = delete;
            ~NestedAwaiter() {
                if (inner) inner.destroy();
            }
            bool await_ready() const noexcept { return !inner || inner.done(); }
            void await_suspend(Handle outer) noexcept {
                outer.promise().wait = WaitKind::Nested;
                outer.promise().nested = inner;
                inner.promise().continuation = outer;
            }
            void await_resume() noexcept {}
        };
        // The nested routine runs its first step when the scheduler steps it, right away.
        NestedAwaiter await_transform(Routine inner);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine inner) {
    return NestedAwaiter(inner.release());
}

// Identifies a started routine so it can be stopped; 0 is no routine.
using RoutineHandle = unsigned long long;

}  // namespace engine
