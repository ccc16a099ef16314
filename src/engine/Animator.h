#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/AnimatorController.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class Sprite;

/// Plays the states of a controller on its object's tree, led by parameters that the game sets. It starts again
/// from the default state each time it is shown.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    void setController(std::shared_ptr<const AnimatorController> controller);

    /// How fast everything plays; 1 is as made.
    float speed = 1;

    // A parameter that the controller does not have is ignored.
    void setBool(std::string_view name, bool value) { set(name, value ? 1.0f : 0.0f); }
    bool getBool(std::string_view name) const { return get(name) != 0; }
    void setFloat(std::string_view name, float value) { set(name, value); }
    float getFloat(std::string_view name) const { return get(name); }
    void setInteger(std::string_view name, int value) { set(name, static_cast<float>(value)); }
    int getInteger(std::string_view name) const { return static_cast<int>(get(name)); }
    void setTrigger(std::string_view name) { set(name, 1); }
    void resetTrigger(std::string_view name) { set(name, 0); }
    bool hasParameter(std::string_view name) const { return find(name) >= 0; }

    /// Goes to the state of that name at once, from its start.
    void play(std::string_view state);
    std::string_view currentState() const;
    /// How much of the current clip has played: 1 at its end, more after rounds of a loop.
    float normalizedTime() const;

protected:
    void onEnable() override;
    void update() override;

private:
    int find(std::string_view parameter) const;
    void set(std::string_view name, float value);
    float get(std::string_view name) const;
    int stateIndex(std::string_view name) const;
    void enter(int state);
    bool passes(const AnimatorTransition& transition) const;
    /// True when it entered another state.
    bool takeTransition();
    /// Sets what the moving tracks of the clip show at its time.
    void apply();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0;
    // The objects that the current clip's moving tracks drive, and their sprites, found when the state begins rather
    // than every frame; the tracks that hold one value for the whole clip are set then and left alone after. A
    // flock drives thousands of tracks a frame, most of which hold still.
    struct Target {
        std::size_t track;
        Handle<GameObject> object;
        Handle<Sprite> sprite;
    };
    static void drive(const Target& target, const AnimationTrack& track, float at);
    static void show(const Target& target, const PictureTrack& track, float at);
    std::vector<Target> movingTracks_;
    std::vector<Target> movingPictures_;
    // The transitions depend on the state and the parameters alone, unless one waits for an exit time: once they
    // have let none through, they are asked again only when either changes.
    bool timedTransitions_ = false;
    bool settled_ = false;
};

}  // namespace ovandrel
