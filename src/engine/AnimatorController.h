#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"

namespace ovandrel {

/// A value that the game sets on an animator to choose what it plays.
struct AnimatorParameter {
    enum class Type { boolean, number, integer, trigger };

    std::string name;
    Type type = Type::boolean;
    float initial = 0;
};

/// One test on a parameter that a transition needs. A trigger passes while it is set, and is used up by the
/// transition that it lets through.
struct AnimatorCondition {
    enum class Test { isTrue, isFalse, greater, less, equals, notEqual, trigger };

    std::string parameter;
    Test test = Test::isTrue;
    float threshold = 0;
};

/// A way from one state to another, taken at the first frame at which all its conditions hold, and, with an exit
/// time, once that share of the state's clip has played.
struct AnimatorTransition {
    /// Empty: from any other state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

/// A state plays its clip at its speed.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

/// The states of an animated rig and the ways between them, shared by every animator of that rig.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    /// Empty: the first state.
    std::string defaultState;
};

}  // namespace ovandrel
