/*
 * Carries out the walking and the outward show of a creature for an owner that decides when.
 * chooseWander sets the destination and turns the creature, and repeated calls of step then move
 * the body there. The puppet and the bubble are both optional, and flip keeps their facing the
 * same.
 */
#include "farm/Walker.h"

#include <glm/geometric.hpp>

#include <array>

#include "base/Random.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "farm/TouchBackground.h"
#include "farm/look/Puppet.h"

namespace ovandrel {
namespace {

constexpr std::array kFlags{Walker::kWalk, Walker::kFeed, Walker::kSleep, Walker::kJoy};
constexpr float kWalkableInwards = 0.5f;
constexpr int kWalkableTries = 1;

}  // namespace

void Walker::addBubble(Transform& body, Vec3 lift) {
    if (!Templates::has(SheepEmo::kTemplate)) return;
    GameObject* bubble = Templates::instantiate(SheepEmo::kTemplate, Vec3(0), &body);
    if (!bubble) return;
    bubble->transform().setLocalPosition(lift);
    emo = bubble->getComponent<SheepEmo>();
    if (emo) emo->face(lookingRight());
}

void Walker::pose(AiState newState, std::string_view flag, EmoState feeling) {
    state = newState;
    gesture(flag, feeling);
}

void Walker::gesture(std::string_view flag, EmoState feeling) {
    show(flag);
    feel(feeling);
}

void Walker::show(std::string_view flag) {
    if (!puppet) return;
    // Every flag is written, so the earlier pose is cleared, and kNoFlag, which matches none,
    // clears them all.
    for (std::string_view each : kFlags) puppet->animator().setBool(each, each == flag);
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

bool Walker::chooseWander(Vec3 at, Draggable& drag) {
    const Vec3 target = at + Vec3(Random::game().insideUnitCircle() * kWanderReach, 0);
    // CloseWalkable throws without a receiver, so this has to be tested first.
    if (!TouchBackground::instance()) return false;
    const Walkable spot = TouchBackground::CloseWalkable(drag, target, kWalkableInwards, kWalkableTries);
    if (!spot.canWalk) return false;
    destination = spot.position;
    face(at.x, destination.x);
    return true;
}

float Walker::pause() {
    return Random::game().between(kShortestPause, kLongestPause);
}

bool Walker::step(Transform& body, float seconds) const {
    const Vec3 at = body.position();
    Vec3 way = destination - at;
    const float reach = speed * seconds;
    // Only a way longer than the reach is normalized, so a zero way is never divided by its length
    // and the last step lands on the destination.
    if (glm::length(way) > reach) way = glm::normalize(way) * reach;
    const Vec3 next = at + way;
    body.setPosition(next);
    const Vec3 left = destination - next;
    // Arrival counts from about 0.32 units away: 0.3 left gives 0.09 and true, 0.5 gives 0.25 and
    // false.
    return glm::dot(left, left) < kArrivedSquared;
}

}  // namespace ovandrel
