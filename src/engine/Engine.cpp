#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

Engine* running = nullptr;

// Destroying may destroy more; past this many rounds in one frame something destroys without end.
constexpr int kDestroyRounds = 64;

// Closes the gaps that delisted components left, in order. Only the components after the first gap move and learn
// their new place: told every frame, every component of a large farm would be touched for nothing.
template <class T>
void compactList(std::vector<T*>& list, std::ptrdiff_t T::*slot) {
    const auto firstGap = std::find(list.begin(), list.end(), nullptr);
    if (firstGap == list.end()) return;
    const auto from = static_cast<std::size_t>(firstGap - list.begin());
    list.erase(std::remove(firstGap, list.end(), nullptr), list.end());
    for (std::size_t i = from; i < list.size(); ++i) list[i]->*slot = static_cast<std::ptrdiff_t>(i);
}

// Leaves a gap at `slot` of `list`, which the end of the frame closes.
template <class T>
void delist(std::vector<T*>& list, std::ptrdiff_t& slot) {
    if (slot < 0) return;
    list[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
}

}  // namespace

Engine::Engine() {
    if (running) throw std::logic_error("only one engine may run at a time");
    running = this;
}

Engine::~Engine() {
    scenes_.closeAll();
    timedCalls_.clear();
    running = nullptr;
}

Engine& Engine::instance() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

bool Engine::exists() {
    return running != nullptr;
}

void Engine::runFrame(float seconds) {
    time_.advance(seconds);
    input_.dispatch();
    frameBegan.emit();
    startNew();
    update();
    stepRoutines();
    timedCalls_.run(time_.now());
    lateUpdate();
    compact();
    destroyPending();
    scenes_.applyChanges();
    frameEnded.emit();
}

void Engine::tellAll(void (Component::*method)(bool), bool value) {
    const auto tell = [&](Scene& scene) {
        for (std::size_t i = 0; i < scene.rootCount(); ++i) scene.root(i).broadcast(method, value);
    };
    for (std::size_t i = 0; i < scenes_.count(); ++i) tell(scenes_.at(i));
    tell(scenes_.kept());
}

void Engine::advance(double seconds, int framesPerSecond) {
    const double frame = 1.0 / std::max(framesPerSecond, 1);
    // A remainder below a microsecond is rounding, not a frame.
    constexpr double kNegligible = 1e-6;
    while (seconds > kNegligible) {
        const double step = std::min(seconds, frame);
        runFrame(static_cast<float>(step));
        seconds -= step;
    }
}

Engine::Batch::Batch() {
    ++Engine::instance().batchDepth_;
}

// Each component's own code runs guarded; what can still throw while the batch wakes is the engine's lists running
// out of memory, and ending the game there is the only sound answer.
Engine::Batch::~Batch() {  // NOLINT(bugprone-exception-escape)
    Engine& engine = Engine::instance();
    if (--engine.batchDepth_ == 0) engine.endBatch();
}

void Engine::endBatch() {
    while (!awaitingCreation_.empty()) {
        const std::vector<Handle<Component>> created = std::move(awaitingCreation_);
        awaitingCreation_.clear();
        for (const auto& each : created) {
            if (Component* component = each.get()) component->runAwake();
        }
        for (const auto& each : created) {
            if (Component* component = each.get()) component->refreshLife();
        }
    }
}

void Engine::created(Component& component) {
    if (batchDepth_ > 0) {
        awaitingCreation_.emplace_back(&component);
        return;
    }
    component.runAwake();
    component.refreshLife();
}

void Engine::enlistStart(Component& component) {
    starting_.emplace_back(&component);
}

// A component goes on the list of each call that its class has, or may have: the first call of one that it lacks
// takes it off that list for good.
void Engine::enlistUpdate(Component& component) {
    if (component.updates_ && component.updateSlot_ < 0) {
        component.updateSlot_ = static_cast<std::ptrdiff_t>(updating_.size());
        updating_.push_back(&component);
    }
    if (component.lateUpdates_ && component.lateUpdateSlot_ < 0) {
        component.lateUpdateSlot_ = static_cast<std::ptrdiff_t>(lateUpdating_.size());
        lateUpdating_.push_back(&component);
    }
}

void Engine::delistUpdate(Component& component) {
    delist(updating_, component.updateSlot_);
    delist(lateUpdating_, component.lateUpdateSlot_);
}

void Engine::enlistRoutines(Component& component) {
    if (component.routineSlot_ >= 0) return;
    component.routineSlot_ = static_cast<std::ptrdiff_t>(routineOwners_.size());
    routineOwners_.push_back(&component);
}

void Engine::delistRoutines(Component& component) {
    delist(routineOwners_, component.routineSlot_);
}

void Engine::doom(GameObject& object) {
    doomedObjects_.push_back(&object);
}

void Engine::doom(Component& component) {
    doomedComponents_.push_back(&component);
}

void Engine::startNew() {
    // Components shown while others start are started in the next frame.
    startingNow_.swap(starting_);
    for (const auto& each : startingNow_) {
        if (Component* component = each.get()) component->runStart();
    }
    startingNow_.clear();
}

void Engine::update() {
    const std::size_t count = updating_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updating_[i];
        if (!component || !component->standing()) continue;
        Component::guarded(*component, "update", [=] { component->update(); });
        if (!component->updates_) delist(updating_, component->updateSlot_);
    }
}

void Engine::stepRoutines() {
    const std::size_t count = routineOwners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = routineOwners_[i];
        if (component && component->standing() && !component->routinesRest(time_)) component->stepRoutines();
    }
    // Dropping a routine runs the destructors of its locals, which could start others, so go by index: the list may
    // grow under the loop, which a range loop does not survive.
    for (std::size_t i = 0; i < routineOwners_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = routineOwners_[i];
        if (!component) continue;
        component->dropFinishedRoutines();
        if (component->routines_.empty()) delistRoutines(*component);
    }
}

void Engine::lateUpdate() {
    const std::size_t count = lateUpdating_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = lateUpdating_[i];
        if (!component || !component->standing()) continue;
        Component::guarded(*component, "lateUpdate", [=] { component->lateUpdate(); });
        if (!component->lateUpdates_) delist(lateUpdating_, component->lateUpdateSlot_);
    }
}

void Engine::compact() {
    compactList(updating_, &Component::updateSlot_);
    compactList(lateUpdating_, &Component::lateUpdateSlot_);
    compactList(routineOwners_, &Component::routineSlot_);
}

void Engine::destroyPending() {
    for (int round = 0; !doomedObjects_.empty() || !doomedComponents_.empty(); ++round) {
        if (round == kDestroyRounds) {
            logs::error("objects kept destroying others for {} rounds; the rest wait for the next frame", round);
            break;
        }
        dyingComponents_.swap(doomedComponents_);
        dyingObjects_.swap(doomedObjects_);
        // What lies in a dying tree goes with the top of that tree.
        std::erase_if(dyingComponents_, [](Component* each) { return each->object_.dying_; });
        std::erase_if(dyingObjects_, [](GameObject* each) {
            const Transform* parent = each->transform_.parent();
            return parent && parent->gameObject().dying_;
        });
        for (Component* component : dyingComponents_) {
            component->runDestroy();
            component->object_.removeComponent(*component);
        }
        for (GameObject* object : dyingObjects_) {
            object->runDestroy();
            object->transform_.detach();
        }
        dyingComponents_.clear();
        dyingObjects_.clear();
    }
    compact();
}

}  // namespace ovandrel
