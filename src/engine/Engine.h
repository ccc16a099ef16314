#pragma once

#include <cstddef>
#include <vector>

#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TimedCalls.h"

namespace ovandrel {

class Component;
class GameObject;

/// Runs the frames: input, the start of new components, updates, routines and timed calls, late updates,
/// destruction, scene changes, drawing. There is one engine at a time; components reach it through `instance`.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The engine that is running; a fault when there is none.
    static Engine& instance();
    static bool exists();

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    Input& input() { return input_; }

    /// Calls `method` on every component of every shown object, in every scene.
    void tellAll(void (Component::*method)(bool), bool value);

    /// Runs one frame that lasted `seconds` of real time.
    void runFrame(float seconds);
    /// Runs frames of `1 / framesPerSecond` seconds until `seconds` of real time have passed; the last one may be
    /// shorter.
    void advance(double seconds, int framesPerSecond = Time::kDefaultFrameRate);

    /// Called first in every frame, after the input has been handed out.
    Signal<> frameBegan;
    /// Called last in every frame, once the scene changes are done; the frame loop draws after it.
    Signal<> frameEnded;

    /// Holds back the creation (`awake`) of new components until the outermost batch ends, so that a scene or a
    /// template can wire all its objects first.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();  // NOLINT(bugprone-exception-escape): see the definition
    };

    /// Destroys at once what is waiting for the end of the frame.
    void destroyPending();

private:
    friend class Component;
    friend class GameObject;

    void created(Component& component);
    void enlistStart(Component& component);
    void enlistUpdate(Component& component);
    void delistUpdate(Component& component);
    void enlistRoutines(Component& component);
    void delistRoutines(Component& component);
    void doom(GameObject& object);
    void doom(Component& component);

    void startNew();
    void update();
    void stepRoutines();
    void lateUpdate();
    void compact();
    void endBatch();

    Time time_;
    Input input_;
    SceneManager scenes_{*this};
    TimedCalls timedCalls_;

    int batchDepth_ = 0;
    std::vector<Handle<Component>> awaitingCreation_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> startingNow_;
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    std::vector<Component*> routineOwners_;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::vector<GameObject*> dyingObjects_;
    std::vector<Component*> dyingComponents_;
};

}  // namespace ovandrel
