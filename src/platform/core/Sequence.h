#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended sequence waits for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, Until };
    Kind kind = Kind::NextFrame;
    float seconds = 0.f;
    std::function<bool()> condition;
};

Wait nextFrame();
Wait endOfFrame();
// Game seconds: a time scale of 0 holds it.
Wait seconds(float t);
Wait until(std::function<bool()> condition);

// A timed sequence written as a C++20 coroutine; started with Behaviour::startCoroutine,
// it runs on the game clock and dies with its behaviour. A sequence may co_await another,
// which then runs to its end first.
struct SequenceChildAwaiter;

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        double resumeAt = 0.0;   // game time, for Seconds
        int64_t waitFrame = 0;   // frame the wait began in
        Handle child;            // the nested sequence running in our place

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        WaitAwaiter await_transform(Wait w) { return {std::move(w)}; }
        SequenceChildAwaiter await_transform(Sequence nested);
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(handle_, nullptr); }
    Handle handle() const { return handle_; }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

// Lives in the parent's frame while the child runs, so it owns the child.
struct SequenceChildAwaiter {
    Sequence child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle parent);
    void await_resume() const noexcept {}
};

// Resumes the innermost waiting frame of a sequence whose wait is over.
// Returns false once the whole sequence has finished.
bool stepSequence(Sequence::Handle root, bool endOfFramePhase);

} // namespace engine
