/*
 * Plays the states of a controller on the tree of objects below the animator. Entering a state
 * resolves its clip's tracks to objects and applies them at time 0; each update then advances the
 * time and either takes a transition, which enters another state, or applies the tracks that
 * change. Parameters are held as floats, and settled_ records that no transition passed since the
 * last parameter change or entry, so that idle frames can skip the tests.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace ovandrel {
namespace {

// The sprite is looked up only for a colour, since a handle reads a flag apart from what it points to.
void drive(GameObject& object, const Handle<Sprite>& tinted, AnimatedProperty property, float value) {
    Transform& place = object.transform();
    Vec3 position = place.localPosition();
    Vec3 scale = place.localScale();
    switch (property) {
        case AnimatedProperty::positionX: position.x = value; break;
        case AnimatedProperty::positionY: position.y = value; break;
        case AnimatedProperty::positionZ: position.z = value; break;
        case AnimatedProperty::scaleX: scale.x = value; break;
        case AnimatedProperty::scaleY: scale.y = value; break;
        case AnimatedProperty::rotation: place.setLocalRotation(value); return;
        case AnimatedProperty::red:
            if (Sprite* each = tinted.get()) each->color.r = value;
            return;
        case AnimatedProperty::green:
            if (Sprite* each = tinted.get()) each->color.g = value;
            return;
        case AnimatedProperty::blue:
            if (Sprite* each = tinted.get()) each->color.b = value;
            return;
        case AnimatedProperty::alpha:
            if (Sprite* each = tinted.get()) each->color.a = value;
            return;
    }
    // The setters run only when the track changes something.
    if (position != place.localPosition()) place.setLocalPosition(position);
    if (scale != place.localScale()) place.setLocalScale(scale);
}

// Must list each colour that drive handles: enter looks up a sprite only for these, and a colour
// left out would have no sprite to act on.
bool tints(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::red:
        case AnimatedProperty::green:
        case AnimatedProperty::blue:
        case AnimatedProperty::alpha: return true;
        default: return false;
    }
}

// A curve that gives the same value at any time: one key, or keys of one value that are flat.
bool holdsOneValue(const Curve& curve) {
    const auto& keys = curve.keys();
    if (keys.size() <= 1) return true;
    return std::all_of(keys.begin(), keys.end(), [&](const Keyframe& key) {
        // Two keys of equal value with a slope between them still swing away and back, so the
        // slopes must be zero too.
        return key.value == keys.front().value && key.inSlope == 0 && key.outSlope == 0;
    });
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Values run parallel to the controller's parameters, so one index from find serves both.
    values_.clear();
    timedTransitions_ = false;
    if (controller_) {
        for (const auto& parameter : controller_->parameters) values_.push_back(parameter.initial);
        // An exit time can let a transition pass with no parameter changed, so such a controller
        // is tested every frame.
        timedTransitions_ = std::any_of(controller_->transitions.begin(), controller_->transitions.end(),
                                        [](const AnimatorTransition& each) { return each.exitTime.has_value(); });
    }
    // The old index may lie outside the new controller's states; -1 means that no state is
    // playing.
    state_ = -1;
    if (isActiveAndEnabled()) onEnable();
}

int Animator::find(std::string_view parameter) const {
    if (!controller_) return -1;
    const auto& list = controller_->parameters;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == parameter) return static_cast<int>(i);
    }
    return -1;
}

void Animator::set(std::string_view name, float value) {
    const int at = find(name);
    if (at < 0) return;
    float& held = values_[static_cast<std::size_t>(at)];
    // Setting the same value again each frame leaves settled_ alone and costs no new transition
    // tests.
    if (held == value) return;
    held = value;
    settled_ = false;
}

float Animator::get(std::string_view name) const {
    const int at = find(name);
    // An unknown parameter reads as 0, so an isFalse condition on it holds.
    return at >= 0 ? values_[static_cast<std::size_t>(at)] : 0;
}

int Animator::stateIndex(std::string_view name) const {
    if (!controller_) return -1;
    const auto& states = controller_->states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::play(std::string_view state) {
    // Enters without testing conditions and restarts the state if it is already playing; an
    // unknown name changes nothing.
    if (const int at = stateIndex(state); at >= 0) enter(at);
}

std::string_view Animator::currentState() const {
    return state_ >= 0 ? std::string_view(controller_->states[static_cast<std::size_t>(state_)].name) : "";
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0;
    const auto& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    // The result is not wrapped: 5 seconds into a looping clip of 2 it is 2.5, so an exit time
    // above 1 can wait for later rounds. A state without a clip, or with one of no length, counts
    // as finished.
    return clip && clip->length > 0 ? time_ / clip->length : 1;
}

// Enabling starts over from the default state, or from the first if that name is unknown, while
// the parameters keep their values.
void Animator::onEnable() {
    if (!controller_ || controller_->states.empty()) return;
    const int first = stateIndex(controller_->defaultState);
    enter(first >= 0 ? first : 0);
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    settled_ = false;
    movingTracks_.clear();
    movingPictures_.clear();
    const auto& clip = controller_->states[static_cast<std::size_t>(state)].clip;
    if (!clip) return;
    // An empty path is the animator's own object; a path that is not found gives null, and its
    // track is skipped when driven.
    const auto target = [this](const std::string& path) -> GameObject* {
        if (path.empty()) return &gameObject();
        Transform* found = transform().find(path);
        return found ? &found->gameObject() : nullptr;
    };
    const auto spriteOf = [](GameObject* object) -> Sprite* {
        return object ? object->getComponent<Sprite>() : nullptr;
    };
    for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
        const AnimationTrack& track = clip->tracks[i];
        GameObject* object = target(track.path);
        // The track's index is kept because the moving list leaves tracks out, so its positions
        // differ from the clip's.
        Target driven{i, object, tints(track.property) ? spriteOf(object) : nullptr};
        drive(driven, track, 0);
        // A constant track has just been written and is not written again until the next entry.
        if (!holdsOneValue(track.curve)) movingTracks_.push_back(std::move(driven));
    }
    for (std::size_t i = 0; i < clip->pictures.size(); ++i) {
        const PictureTrack& track = clip->pictures[i];
        Target shown{i, target(track.path), nullptr};
        shown.sprite = spriteOf(shown.object.get());
        show(shown, track, 0);
        if (track.frames.size() > 1) movingPictures_.push_back(std::move(shown));
    }
}

void Animator::update() {
    if (state_ < 0) return;
    const AnimatorState& state = controller_->states[static_cast<std::size_t>(state_)];
    time_ += time().delta() * speed * state.speed;
    // A transition applies the whole of the state that it enters.
    if (!takeTransition()) apply();
}

// Every condition must hold, and the exit time must be reached: 0.75 on a clip of 2 seconds passes
// from 1.5 on. With neither, the transition passes at once. A trigger is only read here, since a
// transition that fails must not use it up.
bool Animator::passes(const AnimatorTransition& transition) const {
    if (transition.exitTime && normalizedTime() < *transition.exitTime) return false;
    for (const auto& condition : transition.conditions) {
        const float value = get(condition.parameter);
        bool holds = false;
        switch (condition.test) {
            case AnimatorCondition::Test::isTrue:
            case AnimatorCondition::Test::trigger: holds = value != 0; break;
            case AnimatorCondition::Test::isFalse: holds = value == 0; break;
            case AnimatorCondition::Test::greater: holds = value > condition.threshold; break;
            case AnimatorCondition::Test::less: holds = value < condition.threshold; break;
            case AnimatorCondition::Test::equals: holds = value == condition.threshold; break;
            case AnimatorCondition::Test::notEqual: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::takeTransition() {
    if (settled_ && !timedTransitions_) return false;
    const std::string_view current = currentState();
    for (const auto& transition : controller_->transitions) {
        // An empty `from` matches any state but the target itself; otherwise the state would
        // restart each frame while the conditions held.
        const bool fromHere = transition.from.empty() ? transition.to != current : transition.from == current;
        if (!fromHere || !passes(transition)) continue;
        const int next = stateIndex(transition.to);
        // Skipped before any trigger is reset, so a later transition can still use it.
        if (next < 0) continue;
        for (const auto& condition : transition.conditions) {
            if (condition.test == AnimatorCondition::Test::trigger) resetTrigger(condition.parameter);
        }
        enter(next);
        return true;
    }
    // Stays set until a parameter changes or a state is entered.
    settled_ = true;
    return false;
}

void Animator::drive(const Target& target, const AnimationTrack& track, float at) {
    if (GameObject* object = target.object.get())
        ovandrel::drive(*object, target.sprite, track.property, track.curve(at));
}

void Animator::show(const Target& target, const PictureTrack& track, float at) {
    Sprite* sprite = target.sprite.get();
    const std::string* shown = nullptr;
    for (const auto& [from, picture] : track.frames) {
        // The last frame that has begun wins, so frames must stand in order of time: with frames
        // at 0, 0.5 and 1, time 0.7 shows the second. Before the first frame's time the sprite
        // keeps its picture.
        if (from <= at) shown = &picture;
    }
    if (sprite && shown && sprite->picture() != *shown) sprite->setPicture(*shown, sprite->swaps());
}

void Animator::apply() {
    const auto& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    if (!clip) return;
    // At 5 seconds a clip of 2 is read at 1 if it loops and held at its end, 2, if not. The length
    // test keeps fmod from dividing by zero.
    const float at = clip->loop && clip->length > 0 ? std::fmod(time_, clip->length) : std::min(time_, clip->length);
    for (const Target& each : movingTracks_) drive(each, clip->tracks[each.track], at);
    for (const Target& each : movingPictures_) show(each, clip->pictures[each.track], at);
}

}  // namespace ovandrel
