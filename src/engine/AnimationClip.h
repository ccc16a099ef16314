#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Curve.h"

namespace ovandrel {

/// What a track of a clip drives on its object.
enum class AnimatedProperty { positionX, positionY, positionZ, scaleX, scaleY, rotation, red, green, blue, alpha };

/// One value of one object of the animated tree over the clip's time. `path` names the object below the animator's
/// own ("head/ear"); empty is the animator's object itself. Colours act on the object's sprite.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::positionX;
    Curve curve;
};

/// The pictures that a sprite shows in turn: each from its time on.
struct PictureTrack {
    std::string path;
    std::vector<std::pair<float, std::string>> frames;
};

/// A piece of animation: tracks over `length` seconds, played once or round and round.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<AnimationTrack> tracks;
    std::vector<PictureTrack> pictures;
};

}  // namespace ovandrel
