#include "farm/Walker.h"

#include <glm/geometric.hpp>

#include <array>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "farm/look/Puppet.h"

namespace ovandrel {
namespace {

constexpr std::array kFlags{Walker::kWalk, Walker::kFeed, Walker::kSleep, Walker::kJoy};

}  // namespace

void Walker::pose(AiState newState, std::string_view flag, EmoState feeling) {
    state = newState;
    gesture(flag, feeling);
}

void Walker::gesture(std::string_view flag, EmoState feeling) {
    if (puppet) {
        for (std::string_view each : kFlags) puppet->animator().setBool(each, each == flag);
    }
    feel(feeling);
}

void Walker::feel(EmoState feeling) {
    if (emo) emo->Switch(feeling);
}

void Walker::setPlayback(float playback) {
    if (puppet) puppet->animator().speed = playback;
}

bool Walker::lookingRight() const {
    return puppet && puppet->lookingRight();
}

void Walker::flip() {
    if (!puppet) return;
    puppet->flip();
    if (emo) emo->face(puppet->lookingRight());
}

void Walker::face(float from, float x) {
    if ((x < from && lookingRight()) || (x > from && !lookingRight())) flip();
}

bool Walker::step(Transform& body, float seconds) const {
    const Vec3 at = body.position();
    Vec3 way = destination - at;
    const float reach = speed * seconds;
    if (glm::length(way) > reach) way = glm::normalize(way) * reach;
    const Vec3 next = at + way;
    body.setPosition(next);
    const Vec3 left = destination - next;
    return glm::dot(left, left) < kArrivedSquared;
}

}  // namespace ovandrel
