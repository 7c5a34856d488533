// Work that spans frames, written top to bottom as a coroutine:
//
//     Routine Lamp::Blink() {
//         co_await Seconds(1);
//         co_await FadeOut();  // another routine; it starts at once, and we go on as soon as it ends
//     }
//
// Nothing runs until Component::StartRoutine is given it or another routine awaits it. A routine outlives the
// call that made it: take arguments by value, and never write one as a lambda that captures.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// When a waiting routine goes on.
struct Wait {
    enum class Phase { Update, EndOfFrame };

    Phase phase = Phase::Update;
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {};
}

// Seconds of frame time, and one frame at least.
inline Wait Seconds(double seconds) {
    return {Wait::Phase::Update, seconds};
}

// After the frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame, 0};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};
