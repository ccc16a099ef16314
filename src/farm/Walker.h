#pragma once

#include <string_view>

#include "base/Math.h"
#include "farm/AiState.h"
#include "farm/SheepEmo.h"

namespace ovandrel {

class Draggable;
class Puppet;
class Transform;

/// How a creature of the farm walks and shows itself, shared by the sheep and the servant: its state, the pose that
/// its animator plays, its bubble, its facing and its steps towards a destination.
class Walker {
public:
    /// Closer than this, squared, a walker has arrived.
    static constexpr float kArrivedSquared = 0.1f;
    static constexpr float kHeldPlayback = 4;
    /// A wander sets off towards a point within this reach of where the creature stands.
    static constexpr float kWanderReach = 2;
    static constexpr float kShortestPause = 2;
    static constexpr float kLongestPause = 4;

    // The animator's flags; a pose sets one of them, or none, and clears the others.
    static constexpr std::string_view kWalk = "walk";
    static constexpr std::string_view kFeed = "feed";
    static constexpr std::string_view kSleep = "sleep";
    static constexpr std::string_view kJoy = "joy";
    static constexpr std::string_view kNoFlag = "";

    /// The look on the creature's object.
    Puppet* puppet = nullptr;
    SheepEmo* emo = nullptr;
    /// World units a second.
    float speed = 1;
    AiState state = AiState::idle;
    Vec3 destination{0};

    /// Puts the game's bubble on `body`, `lift` above it, facing as the creature does; none when the game has no
    /// bubble.
    void addBubble(Transform& body, Vec3 lift);
    /// Sets the state, then the pose and the bubble.
    void pose(AiState newState, std::string_view flag, EmoState feeling);
    /// The pose and the bubble alone; the state stays.
    void gesture(std::string_view flag, EmoState feeling);
    /// The pose alone; the bubble and the state stay.
    void show(std::string_view flag);
    void feel(EmoState feeling);
    /// 4 while the creature is held, 1 otherwise.
    void setPlayback(float speed);

    bool lookingRight() const;
    void flip();
    /// Turns towards `x` when it lies on the other side; an equal x leaves the facing alone.
    void face(float from, float x);

    /// Picks a free spot near a random point within reach of `at` and turns towards it; false when the farm has no
    /// free spot there, or no farm view is running.
    bool chooseWander(Vec3 at, Draggable& drag);
    /// The random rest between two passes of a behaviour loop, seconds.
    static float pause();

    /// Moves `body` one step of `seconds` towards the destination, never past it; true once there.
    bool step(Transform& body, float seconds) const;
};

}  // namespace ovandrel
