/*
 * Takes a component through its life and runs its routines. `refreshLife` compares whether it
 * should be live with whether it is, and on a change tells the engine and calls the matching hook.
 * Hooks and routines run through `guarded`, so an exception ends in the log rather than in the
 * engine's loop. After each round of routines `noteRest` records how long they all wait, which
 * `routinesRest` checks and `wake` cancels. Timed calls are kept by the engine, under this
 * component.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence `std::free`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// Starts at 1 because `startRoutine` returns 0 when nothing is left running.
Component::RoutineId nextRoutineId = 1;

}  // namespace

Component::Component() : object_(GameObject::constructing()) {}

Component::~Component() {
    expire();
}

Transform& Component::transform() const {
    return object_.transform();
}

Engine& Component::engine() {
    return Engine::instance();
}

const Time& Component::time() {
    return Engine::instance().time();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    refreshLife();
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && object_.activeInHierarchy();
}

void Component::destroy() {
    if (destroyQueued_ || !alive()) return;
    // Handles must read empty at once, while `runDestroy` does the cleaning up later. The flag set
    // here also makes a second call return early.
    markDestroyed();
    engine().doom(*this);
}

void Component::reportFault(const Component& component, const char* what, std::exception_ptr fault) noexcept {
    std::string reason = "an unknown exception";
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    logs::error("{} of {} on \"{}\" failed: {}", what, typeName(typeid(component)), component.object_.name(), reason);
}

void Component::runAwake() {
    if (awoken_ || !alive()) return;
    // Set before the hook runs, so that a call arriving from within `awake` does not run it again.
    awoken_ = true;
    guarded(*this, "awake", [this] { awake(); });
}

void Component::refreshLife() {
    if (!alive()) return;
    const bool wanted = awoken_ && enabled_ && object_.activeInHierarchy();
    if (wanted == live_) return;
    // Changed before any hook is called: a hook that hides or disables this component comes back
    // into this method and must find the state already up to date.
    live_ = wanted;
    Engine& engine = Engine::instance();
    if (wanted) {
        if (started_) {
            engine.enlistUpdate(*this);
        } else {
            // Updates wait until `runStart` has run. If the component is hidden before that, it
            // stays unstarted and is enlisted here again when next shown.
            engine.enlistStart(*this);
        }
        guarded(*this, "onEnable", [this] { onEnable(); });
    } else {
        engine.delistUpdate(*this);
        // Disabling the component alone leaves its routines running; only hiding its object stops
        // them.
        if (!object_.activeInHierarchy()) stopRoutines();
        guarded(*this, "onDisable", [this] { onDisable(); });
    }
}

void Component::runStart() {
    if (started_ || !live_ || !alive()) return;
    started_ = true;
    guarded(*this, "start", [this] { start(); });
    // `start` may have disabled or destroyed this component, so both are asked again.
    if (live_ && alive()) Engine::instance().enlistUpdate(*this);
}

Component::RoutineId Component::startRoutine(Routine routine) {
    if (!alive() || !object_.activeInHierarchy()) {
        logs::warning("a routine of {} on hidden \"{}\" was not started", typeName(typeid(*this)), object_.name());
        return 0;
    }
    guarded(*this, "a routine", [&] { routine.start(time()); });
    // The first stretch may have hidden the object. `stopRoutines` could not reach this routine
    // then, as it was not yet in the list, so it is dropped here.
    if (routine.finished() || !alive() || !object_.activeInHierarchy()) return 0;
    const RoutineId id = nextRoutineId++;
    // Held by pointer because a running routine may start another: the list may then grow, but the
    // routine being stepped stays where it is.
    routines_.push_back(std::make_unique<RunningRoutine>(RunningRoutine{id, std::move(routine)}));
    wake();
    Engine::instance().enlistRoutines(*this);
    return id;
}

void Component::stopRoutine(RoutineId id) {
    for (const auto& each : routines_) {
        if (each->id != id) continue;
        each->routine.stop();
        // The entry is only marked, not erased, since a routine may stop itself or another while
        // `stepRoutines` walks the list by index. `dropFinishedRoutines` erases it later.
        routineEnded_ = true;
        wake();
    }
}

void Component::stopRoutines() {
    for (const auto& each : routines_) each->routine.stop();
    if (routines_.empty()) return;
    routineEnded_ = true;
    // The flag that a stopped routine waited for may go with it.
    wake();
}

bool Component::hasRoutines() const {
    return std::any_of(routines_.begin(), routines_.end(), [](const auto& each) { return !each->routine.finished(); });
}

void Component::stepRoutines() {
    // Routines started meanwhile have run already in this frame.
    const std::size_t count = routines_.size();
    // A routine may destroy this component, in which case the remaining ones are not stepped.
    for (std::size_t i = 0; i < count && standing(); ++i) {
        Routine& routine = routines_[i]->routine;
        guarded(*this, "a routine", [&] { routine.step(time()); });
        if (routine.finished()) routineEnded_ = true;
    }
    noteRest();
}

bool Component::routinesRest(const Time& time) const {
    return time.now() < restsUntil_ && time.unscaledNow() < restsUnscaledUntil_ &&
           !(restsUnlessSet_ && *restsUnlessSet_);
}

void Component::wake() {
    // No clock reads below the lowest double, so `routinesRest` is false until `noteRest` sets new
    // limits.
    restsUntil_ = restsUnscaledUntil_ = std::numeric_limits<double>::lowest();
    restsUnlessSet_ = nullptr;
}

void Component::noteRest() {
    // Waits until 5 and 8 on the scaled clock leave 5 there and infinity on the unscaled one, so
    // only the scaled clock can end the rest.
    restsUntil_ = restsUnscaledUntil_ = std::numeric_limits<double>::infinity();
    restsUnlessSet_ = nullptr;
    for (const auto& each : routines_) {
        const RoutineWait* wait = each->routine.waiting();
        if (!wait) continue;
        switch (wait->kind) {
            case RoutineWait::Kind::scaledSeconds: restsUntil_ = std::min(restsUntil_, wait->until); break;
            case RoutineWait::Kind::unscaledSeconds:
                restsUnscaledUntil_ = std::min(restsUnscaledUntil_, wait->until);
                break;
            case RoutineWait::Kind::flag:
                // There is room for one flag. A second flag, or any other kind of wait, gives up
                // the rest and has the routines looked at every frame.
                if (!restsUnlessSet_) {
                    restsUnlessSet_ = wait->flag;
                    break;
                }
                return wake();
            default: return wake();
        }
    }
}

void Component::dropFinishedRoutines() {
    if (!routineEnded_) return;
    routineEnded_ = false;
    std::erase_if(routines_, [](const auto& each) { return each->routine.finished(); });
}

void Component::scheduleCall(Callback<> call, float delay, float period) {
    if (!alive()) return;
    Engine& engine = Engine::instance();
    // The delay becomes a moment on the scaled clock: 2 seconds asked for at 10 fall due at 12.
    engine.timedCalls_.add(*this, std::move(call), engine.time().now() + delay, period);
}

void Component::cancelCalls(const Callback<>& call) {
    Engine::instance().timedCalls_.cancel(*this, call);
}

bool Component::hasCalls(const Callback<>& call) const {
    return Engine::instance().timedCalls_.has(*this, call);
}

void Component::markDestroyed() {
    destroyQueued_ = true;
    expire();
}

void Component::runDestroy() {
    if (live_) {
        // Cleared by hand, since `refreshLife` returns early for a component that is no longer
        // alive.
        live_ = false;
        Engine::instance().delistUpdate(*this);
        guarded(*this, "onDisable", [this] { onDisable(); });
    }
    // The frames go while the whole component is still there, since their locals may use it.
    routines_.clear();
    Engine::instance().delistRoutines(*this);
    // Paired with `awake`: a component that never awoke gets no `onDestroy`.
    if (awoken_) guarded(*this, "onDestroy", [this] { onDestroy(); });
}

}  // namespace ovandrel
