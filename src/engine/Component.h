#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Math.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace ovandrel {

class Engine;
class GameObject;
class Transform;

/// A part of an object's behaviour. Its life: created once its fields are wired (`awake`, for every object of a
/// scene, shown or not), shown (`onEnable`), started before its first update (`start`), updated every frame while
/// shown, hidden (`onDisable`), destroyed at the end of the frame (`onDestroy`). An exception thrown from any of these
/// is logged as an error and the frame goes on.
class Component : public Tracked {
public:
    Component();
    virtual ~Component();

    GameObject& gameObject() const { return object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is shown, and not destroyed.
    bool isActiveAndEnabled() const;

    /// Destroys this component at the end of the frame; handles to it read empty at once.
    void destroy();

    // Messages by name, sent with `GameObject::send` and `GameObject::broadcast`.
    virtual void onPress(bool /*pressed*/) {}
    virtual void onDrag(Vec2 /*delta*/) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    using RoutineId = std::uint64_t;

    /// Runs `routine` at once up to its first wait, then once a frame. It ends when this object is hidden or
    /// destroyed. A routine started on a hidden object does not run.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines();
    bool hasRoutines() const;

    /// Calls `method` once after `delay` seconds of scaled time, and then every `period` seconds when that is above
    /// 0, until cancelled or this component is destroyed.
    template <class Owner>
    void invoke(void (Owner::*method)(), float delay, float period = 0) {
        scheduleCall(bindTo(static_cast<Owner&>(*this), method), delay, period);
    }
    template <class Owner>
    void invokeRepeating(void (Owner::*method)(), float delay, float period) {
        invoke(method, delay, period > 0 ? period : kShortestPeriod);
    }
    template <class Owner>
    void cancelInvoke(void (Owner::*method)()) {
        cancelCalls(Callback<>(bindTo(static_cast<Owner&>(*this), method)));
    }
    void cancelInvoke() { cancelCalls({}); }
    template <class Owner>
    bool isInvoking(void (Owner::*method)()) const {
        return hasCalls(Callback<>(bindTo(static_cast<Owner&>(const_cast<Component&>(*this)), method)));
    }
    bool isInvoking() const { return hasCalls({}); }

    /// This component's method as a callback that is dropped when the component is destroyed.
    template <class Owner, class Result, class... Args>
    auto bound(Result (Owner::*method)(Args...)) {
        return bindTo(static_cast<Owner&>(*this), method);
    }
    template <class Owner, class Result, class... Args>
    auto bound(Result (Owner::*method)(Args...) const) const {
        return bindTo(static_cast<const Owner&>(*this), method);
    }

    static Engine& engine();
    static const Time& time();

    /// Runs `work` for `component`; an exception from it is logged as an error naming `what` and the component.
    template <class Work>
    static void guarded(const Component& component, const char* what, Work&& work) noexcept {
        try {
            std::forward<Work>(work)();
        } catch (...) {
            reportFault(component, what, std::current_exception());
        }
    }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The base's own update and late update do nothing but note so, and the engine calls them no more: a flock's
    // sprites and colliders, which have neither, would otherwise be visited twice a frame each for nothing.
    virtual void update() { updates_ = false; }
    virtual void lateUpdate() { lateUpdates_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Engine;
    friend class GameObject;

    struct RunningRoutine {
        RoutineId id;
        Routine routine;
    };

    static constexpr float kShortestPeriod = 1e-4f;

    static void reportFault(const Component& component, const char* what, std::exception_ptr fault) noexcept;

    void scheduleCall(Callback<> call, float delay, float period);
    void cancelCalls(const Callback<>& call);
    bool hasCalls(const Callback<>& call) const;

    void runAwake();
    void refreshLife();
    void runStart();
    void stepRoutines();
    /// No routine of its can go on in this frame: each waits for a time still to come, or for a flag not yet set.
    bool routinesRest(const Time& time) const;
    void noteRest();
    /// Has the engine look at its routines in the next frame.
    void wake();
    void dropFinishedRoutines();
    void markDestroyed();
    void runDestroy();
    /// `alive`, read from the component itself rather than from the flag that its handles share, which lies elsewhere
    /// in memory: the engine asks it of every component that it calls in a frame.
    bool standing() const { return !destroyQueued_; }

    GameObject& object_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyQueued_ = false;
    // Whether its class has an update and a late update of its own, as far as the engine has found out.
    bool updates_ = true;
    bool lateUpdates_ = true;
    // Places in the engine's lists, or -1.
    std::ptrdiff_t updateSlot_ = -1;
    std::ptrdiff_t lateUpdateSlot_ = -1;
    std::ptrdiff_t routineSlot_ = -1;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    // Until when, on the scaled and the unscaled clock, its routines all wait, and the one flag that they may wait for
    // besides, so that the engine looks at its own fields alone while a sheep dozes; the lowest double while one may
    // go on at the next frame.
    double restsUntil_ = std::numeric_limits<double>::lowest();
    double restsUnscaledUntil_ = std::numeric_limits<double>::lowest();
    const bool* restsUnlessSet_ = nullptr;
    // A routine has finished or been stopped since the finished ones were last dropped.
    bool routineEnded_ = false;
};

}  // namespace ovandrel
