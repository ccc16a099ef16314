#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ovandrel {

class Time;

/// What a suspended routine waits for before it goes on.
struct RoutineWait {
    enum class Kind { frame, scaledSeconds, unscaledSeconds, condition, flag };

    Kind kind = Kind::frame;
    double seconds = 0;
    std::function<bool()> condition;
    const bool* flag = nullptr;

    // Set when the routine suspends, from the time of that frame.
    bool armed = false;
    double until = 0;
    std::int64_t frame = 0;

    void arm(const Time& time);
    bool ready(const Time& time) const;
};

/// A resumable piece of work, written as a C++20 coroutine and owned by a component (`Component::startRoutine`).
/// It runs at once up to its first wait, then goes on once a frame when what it waits for has come. Awaiting another
/// routine runs that one as a step of this one. Pass arguments by value; never make a capturing lambda a routine.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineWait wait;
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})), stopped_(other.stopped_) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True once the routine has ended, been stopped, or never held work.
    bool finished() const { return stopped_ || !frame_ || frame_.done(); }

    /// Runs the routine up to its first wait. An exception that it throws comes out here.
    void start(const Time& time);

    /// Goes on from the current wait when it has come. An exception that the routine throws comes out here.
    void step(const Time& time);

    /// The routine never resumes again; its frame goes when the `Routine` does.
    void stop() { stopped_ = true; }
    /// What it waits for now; none once it has finished.
    const RoutineWait* waiting() const { return finished() ? nullptr : &innermost().promise().wait; }

    // Awaiting a routine inside another runs it at once as a step of the outer one.
    bool await_ready() const noexcept { return finished(); }
    std::coroutine_handle<> await_suspend(Frame outer) noexcept;
    void await_resume();

private:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) noexcept {
            const std::coroutine_handle<> parent = frame.promise().parent;
            return parent ? parent : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame innermost() const;
    void resume(const Time& time);

    Frame frame_;
    bool stopped_ = false;
};

/// Makes a routine wait for something. Only a routine may await it.
struct RoutineAwaiter {
    RoutineWait wait;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) { frame.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled time, at least until the next frame.
RoutineAwaiter seconds(float seconds);
/// Waits `seconds` of unscaled time, at least until the next frame.
RoutineAwaiter unscaledSeconds(float seconds);
/// Waits until the next frame.
RoutineAwaiter nextFrame();
/// Checks `condition` once a frame, from the next frame on, and goes on when it holds.
RoutineAwaiter until(std::function<bool()> condition);
/// Goes on, from the next frame on, once `flag` is true; a reply handler sets such a flag. It must outlive the wait.
RoutineAwaiter untilSet(const bool& flag);

}  // namespace ovandrel
