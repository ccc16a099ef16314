/*
 * Turns a rig's clips into an animator controller for one look. `controller` first collects every
 * pair of part and channel that some clip animates, then builds each clip with a track for all of
 * these pairs, so that a clip which leaves a channel alone still holds it at rest. Offsets and
 * scales build on the look's resting values, and places and turns pass through RigSpace into the
 * objects' units. Finished controllers stay in a cache for the life of the program.
 */
#include "farm/look/RigAnimation.h"

#include <map>
#include <set>
#include <string>

#include "engine/AnimatorController.h"
#include "farm/look/Rig.h"
#include "farm/look/RigLook.h"
#include "farm/look/RigSpace.h"

namespace ovandrel {
namespace {

enum class Channel { rotation, offset, scale, swap };

// Straight lines between the keys: each key leaves and arrives with the slope of its segment.
template <class Read>
Curve linear(const auto& keys, Read read) {
    std::vector<Keyframe> made;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Keyframe key{keys[i].first, read(keys[i].second), 0, 0};
        const auto slope = [&](std::size_t a, std::size_t b) {
            // Two keys at the same time would divide by zero, so their segment counts as flat.
            // Keys (0, 0), (0.5, 10) and (1, 10) give slopes 20 and 0: the middle key arrives with
            // 20 and leaves with 0.
            const float span = keys[b].first - keys[a].first;
            return span > 0 ? (read(keys[b].second) - read(keys[a].second)) / span : 0.0f;
        };
        if (i > 0) key.inSlope = slope(i - 1, i);
        if (i + 1 < keys.size()) key.outSlope = slope(i, i + 1);
        made.push_back(key);
    }
    return Curve(std::move(made));
}

Curve constant(float value) {
    return Curve({Keyframe{0, value, 0, 0}});
}

// The set drops repeats and sorts by part, then channel, so the tracks of every clip come out in
// the same order.
std::set<std::pair<int, Channel>> animatedChannels(const Rig& rig) {
    std::set<std::pair<int, Channel>> animated;
    for (const RigClip& clip : rig.clips) {
        // No state is made for the overlay clip, so a channel that it alone moves must not be held
        // at rest by the other clips.
        if (clip.name == rig.overlayClip) continue;
        for (const RigTrack& track : clip.tracks) {
            if (!track.rotation.empty()) animated.emplace(track.part, Channel::rotation);
            if (!track.offset.empty()) animated.emplace(track.part, Channel::offset);
            if (!track.scale.empty()) animated.emplace(track.part, Channel::scale);
            if (!track.swap.empty()) animated.emplace(track.part, Channel::swap);
        }
    }
    return animated;
}

void addPlace(AnimationClip& made, const Rig& rig, const RigLook& look, int part, const RigTrack* track,
              const std::string& path) {
    const Vec2 rest = look.parts[static_cast<std::size_t>(part)].position;
    // The offset is added in the drawing's units, before RigSpace flips y. With the parent's pivot
    // at (50, 80), a part resting at (60, 30) stands at (10, 50); an offset of (0, 5) brings it
    // down to (10, 45).
    const auto x = [&](Vec2 offset) { return RigSpace::place(rig, part, rest + offset).x; };
    const auto y = [&](Vec2 offset) { return RigSpace::place(rig, part, rest + offset).y; };
    const bool moves = track && !track->offset.empty();
    made.tracks.push_back({path, AnimatedProperty::positionX, moves ? linear(track->offset, x) : constant(x(Vec2(0)))});
    made.tracks.push_back({path, AnimatedProperty::positionY, moves ? linear(track->offset, y) : constant(y(Vec2(0)))});
}

void addScale(AnimationClip& made, const RigLook& look, int part, const RigTrack* track, const std::string& path) {
    const Vec2 rest = look.parts[static_cast<std::size_t>(part)].scale;
    // Keys multiply the resting scale instead of replacing it: a part that the layout draws at 0.8
    // reaches 0.88 at a key of 1.1.
    const auto x = [&](Vec2 scale) { return rest.x * scale.x; };
    const auto y = [&](Vec2 scale) { return rest.y * scale.y; };
    const bool grows = track && !track->scale.empty();
    made.tracks.push_back({path, AnimatedProperty::scaleX, grows ? linear(track->scale, x) : constant(rest.x)});
    made.tracks.push_back({path, AnimatedProperty::scaleY, grows ? linear(track->scale, y) : constant(rest.y)});
}

void addRotation(AnimationClip& made, const RigTrack* track, const std::string& path) {
    const bool turns = track && !track->rotation.empty();
    made.tracks.push_back({path, AnimatedProperty::rotation,
                           turns ? linear(track->rotation, RigSpace::turn) : constant(RigSpace::turn(0))});
}

// A part that a clip does not swap shows its resting drawing, so that no clip leaves another's behind.
void addSwap(AnimationClip& made, const Rig& rig, const RigLook& look, int part, const RigTrack* track,
             const std::string& path) {
    const std::string& rest = look.parts[static_cast<std::size_t>(part)].file;
    // A part that the look leaves out gets no pictures at all, so a clip's swap cannot bring it
    // in.
    if (rest.empty()) return;
    PictureTrack pictures{path, {}};
    // A first swap at 0.4 would leave the time before it without a picture; the resting drawing
    // fills it from 0. A swap at 0 needs no such frame.
    if (!track || track->swap.empty() || track->swap.front().first > 0) pictures.frames.emplace_back(0.0f, rest);
    if (track) {
        for (const auto& [time, variant] : track->swap) {
            const std::string* file = rig.parts[static_cast<std::size_t>(part)].file(variant);
            // A variant that the part does not have falls back to the resting drawing.
            pictures.frames.emplace_back(time, file ? look.resolve(*file) : rest);
        }
    }
    made.pictures.push_back(std::move(pictures));
}

std::shared_ptr<const AnimationClip> makeClip(const Rig& rig, const RigLook& look, const RigClip& clip,
                                              const std::set<std::pair<int, Channel>>& animated) {
    auto made = std::make_shared<AnimationClip>();
    made->name = clip.name;
    made->length = clip.length;
    made->loop = clip.loop;
    for (const auto& [part, channel] : animated) {
        // Null when the clip does not move this part; the helpers then write the resting value.
        const RigTrack* track = clip.track(part);
        const std::string path = RigSpace::path(rig, part);
        switch (channel) {
            case Channel::rotation: addRotation(*made, track, path); break;
            case Channel::offset: addPlace(*made, rig, look, part, track, path); break;
            case Channel::scale: addScale(*made, look, part, track, path); break;
            case Channel::swap: addSwap(*made, rig, look, part, track, path); break;
        }
    }
    return made;
}

// The first parameter of the priority list that is set wins; with none set the default clip plays.
void addTransitions(AnimatorController& controller, const Rig& rig) {
    // Collects an "is false" test for each parameter already passed. For priorities a, b the
    // transitions ask for a; for not a and b; and for neither, so no two of them can hold at once.
    std::vector<AnimatorCondition> unset;
    for (const auto& [parameter, clip] : rig.priority) {
        controller.parameters.push_back({parameter, AnimatorParameter::Type::boolean, 0});
        AnimatorTransition transition{{}, clip, unset, std::nullopt};
        transition.conditions.push_back({parameter, AnimatorCondition::Test::isTrue, 0});
        controller.transitions.push_back(std::move(transition));
        unset.push_back({parameter, AnimatorCondition::Test::isFalse, 0});
    }
    controller.transitions.push_back({{}, rig.defaultClip, unset, std::nullopt});
}

// Places and scales are not in the key because `RigLooks` takes them from the rig and the layout
// alone; if a look could vary them otherwise, they would have to be added. Drawings matter only
// for swapped parts, as no other drawing enters a clip.
std::string cacheKey(const Rig& rig, const RigLook& look, const std::set<std::pair<int, Channel>>& animated) {
    std::string key = rig.folder + "|" + look.layout;
    for (const auto& [part, channel] : animated) {
        if (channel == Channel::swap) key += "|" + look.parts[static_cast<std::size_t>(part)].file;
    }
    return key;
}

}  // namespace

std::shared_ptr<const AnimatorController> RigAnimation::controller(const Rig& rig, const RigLook& look) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> made;
    const auto animated = animatedChannels(rig);
    const std::string key = cacheKey(rig, look, animated);
    if (const auto found = made.find(key); found != made.end()) return found->second;
    auto controller = std::make_shared<AnimatorController>();
    for (const RigClip& clip : rig.clips) {
        if (clip.name != rig.overlayClip)
            controller->states.push_back({clip.name, makeClip(rig, look, clip, animated), 1});
    }
    controller->defaultState = rig.defaultClip;
    addTransitions(*controller, rig);
    return made.emplace(key, std::move(controller)).first->second;
}

}  // namespace ovandrel
