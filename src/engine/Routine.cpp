/*
 * Drives nested coroutines one frame at a time. An awaited routine hangs from its parent as
 * `child`, and the deepest one is what runs and waits. start and step both go through resume,
 * which runs that deepest frame and then arms the wait it stopped at; step first asks that wait
 * whether it is ready.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

namespace ovandrel {

void RoutineWait::arm(const Time& time) {
    armed = true;
    frame = time.frameCount();
    if (kind == Kind::scaledSeconds) until = time.now() + seconds;
    if (kind == Kind::unscaledSeconds) until = time.unscaledNow() + seconds;
}

bool RoutineWait::ready(const Time& time) const {
    // Even a wait of 0 seconds lasts until the frame count rises. Armed in frame 10 at time 2.0
    // for 0.5 seconds, it goes on in the first later frame whose now() is at least 2.5.
    if (time.frameCount() <= frame) return false;
    switch (kind) {
        case Kind::frame: return true;
        case Kind::scaledSeconds: return time.now() >= until;
        case Kind::unscaledSeconds: return time.unscaledNow() >= until;
        case Kind::condition: return condition();
        case Kind::flag: return *flag;
    }
    return true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (frame_) frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
        stopped_ = other.stopped_;
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

void Routine::start(const Time& time) {
    if (finished()) return;
    resume(time);
}

void Routine::step(const Time& time) {
    if (finished()) return;
    const Frame inner = innermost();
    if (!inner.promise().wait.ready(time)) return;
    resume(time);
}

Routine::Frame Routine::innermost() const {
    Frame inner = frame_;
    while (inner.promise().child) inner = inner.promise().child;
    return inner;
}

void Routine::resume(const Time& time) {
    innermost().resume();
    if (frame_.done()) {
        // The exchange clears the stored error, so it is thrown to the caller once.
        if (auto error = std::exchange(frame_.promise().error, {})) std::rethrow_exception(error);
        return;
    }
    // Looked up again, since the run may have entered or left a child and so changed the deepest
    // frame.
    RoutineWait& wait = innermost().promise().wait;
    wait.arm(time);
}

std::coroutine_handle<> Routine::await_suspend(Frame outer) noexcept {
    frame_.promise().parent = outer;
    outer.promise().child = frame_;
    return frame_;
}

void Routine::await_resume() {
    if (!frame_) return;
    // Unhooks the child first, so that innermost() ends at the outer frame again even when the
    // next line throws the child's error into it.
    if (const Frame outer = std::exchange(frame_.promise().parent, {})) outer.promise().child = {};
    if (auto error = std::exchange(frame_.promise().error, {})) std::rethrow_exception(error);
}

RoutineAwaiter seconds(float seconds) {
    return {{.kind = RoutineWait::Kind::scaledSeconds, .seconds = seconds}};
}

RoutineAwaiter unscaledSeconds(float seconds) {
    return {{.kind = RoutineWait::Kind::unscaledSeconds, .seconds = seconds}};
}

RoutineAwaiter nextFrame() {
    return {{.kind = RoutineWait::Kind::frame}};
}

RoutineAwaiter until(std::function<bool()> condition) {
    return {{.kind = RoutineWait::Kind::condition, .condition = std::move(condition)}};
}

RoutineAwaiter untilSet(const bool& flag) {
    return {{.kind = RoutineWait::Kind::flag, .flag = &flag}};
}

}  // namespace ovandrel
