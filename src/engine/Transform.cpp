/*
 * Works out world placement from local values on demand and keeps it until something moves.
 * Setters write local values and mark this transform and its descendants dirty; localToWorld()
 * then refreshes the cached map, depth and rotation, asking the parent first. World setters
 * convert into the parent's space and go through the local setters. Changes to the tree move the
 * owning pointer between sibling lists with detach() and attach().
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace ovandrel {
namespace {

constexpr float kDegrees = kPi / 180;

// Scale applies before rotation. At 90 degrees with scale (2, 3), the x axis maps to (0, 2) and
// the y axis to (-3, 0), before the position is added.
Affine localMap(Vec3 position, Vec3 scale, float degrees) {
    const float cosine = std::cos(degrees * kDegrees);
    const float sine = std::sin(degrees * kDegrees);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, Vec2(position)};
}

// A zero divisor leaves its part unchanged: (6, 4, 5) by (2, 0, 1) gives (3, 4, 5).
Vec3 divided(Vec3 value, Vec3 by) {
    const auto part = [](float v, float b) { return b != 0 ? v / b : v; };
    return {part(value.x, by.x), part(value.y, by.y), part(value.z, by.z)};
}

}  // namespace

Transform::~Transform() = default;

void Transform::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markMoved();
}

void Transform::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markMoved();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    markMoved();
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    localTilt_ = Vec2(degrees);
    setLocalRotation(degrees.z);
}

const Affine& Transform::localToWorld() const {
    if (!dirty_) return world_;
    const Affine local = localMap(localPosition_, localScale_, localRotation_);
    if (parent_) {
        world_ = parent_->localToWorld() * local;
        // The parent's cached values can be read directly because its localToWorld() has just
        // refreshed them. Depth is scaled and shifted but never turned: a parent at depth 10 with
        // depth scale 2 puts local z 3 at 16.
        worldZ_ = parent_->worldZ_ + parent_->worldZScale_ * localPosition_.z;
        worldZScale_ = parent_->worldZScale_ * localScale_.z;
        worldRotation_ = parent_->worldRotation_ + localRotation_;
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
        worldZScale_ = localScale_.z;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    return world_;
}

Vec3 Transform::position() const {
    const Affine& world = localToWorld();
    return {world.origin, worldZ_};
}

void Transform::setPosition(Vec3 position) {
    if (!parent_) return setLocalPosition(position);
    const Affine& above = parent_->localToWorld();
    // Under a parent whose depth scale is 0 no local z can change the world depth, so the old one
    // stays. Otherwise, depth 16 under a parent at 10 with scale 2 gives 3.
    const float z =
        parent_->worldZScale_ != 0 ? (position.z - parent_->worldZ_) / parent_->worldZScale_ : localPosition_.z;
    setLocalPosition({above.inverse()(Vec2(position)), z});
}

float Transform::rotation() const {
    // Called for its side effect: it refreshes worldRotation_ when dirty.
    localToWorld();
    return worldRotation_;
}

void Transform::setRotation(float degrees) {
    setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    const Affine& world = localToWorld();
    return {world(Vec2(local)), worldZ_ + worldZScale_ * local.z};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Affine& map = localToWorld();
    const float z = worldZScale_ != 0 ? (world.z - worldZ_) / worldZScale_ : 0;
    return {map.inverse()(Vec2(world)), z};
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_) at = at->parent_;
    return *at;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    // A transform under its own descendant would form a loop cut off from the scene. isChildOf()
    // counts the transform itself, so `parent` being this one is refused too.
    if (parent == parent_ || (parent && parent->isChildOf(*this))) return;
    // The world values are read while the old parent still applies; once parent_ changes they
    // would come from the new one.
    const Vec3 position = this->position();
    const float rotation = this->rotation();
    const Vec3 scale = lossyScale();
    Scene& scene = object_.scene();
    // detach() has to run before parent_ and scene_ change, since siblings() picks the list from
    // them. After the change the same lookup gives attach() the new list.
    auto owned = detach();
    parent_ = parent;
    object_.scene_ = parent ? nullptr : &scene;
    attach(std::move(owned), siblings().size());
    if (keepWorld) {
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        localScale_ = parent ? divided(scale, parent->lossyScale()) : scale;
        setRotation(rotation);
        setPosition(position);
    }
    // Needed when `keepWorld` is false: no setter has run, yet the same local values now stand
    // under another parent.
    markMoved();
    object_.refreshActive();
}

Transform& Transform::child(std::size_t index) const {
    return children_.at(index)->transform();
}

Transform* Transform::find(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& each : children_) {
        if (!each->alive() || each->name() != first) continue;
        if (first.size() == path.size()) return &each->transform();
        // When the rest of the path is not found under this child, the loop goes on to the next
        // child of the same name. For "a/b", `first` is "a" and the recursion looks for "b".
        if (Transform* found = each->transform().find(path.substr(first.size() + 1))) return found;
    }
    return nullptr;
}

std::vector<std::unique_ptr<GameObject>>& Transform::siblings() {
    return parent_ ? parent_->children_ : object_.scene_->roots_;
}

std::size_t Transform::siblingIndex() const {
    auto& list = const_cast<Transform*>(this)->siblings();
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == &object_; });
    return static_cast<std::size_t>(at - list.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    auto owned = detach();
    // The object is already out of the list, so the limit is the end of what remains: in a list of
    // three, index 5 becomes 2.
    attach(std::move(owned), std::min(index, siblings().size()));
}

void Transform::setAsLastSibling() {
    auto owned = detach();
    attach(std::move(owned), siblings().size());
}

std::unique_ptr<GameObject> Transform::detach() {
    auto& list = siblings();
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == &object_; });
    if (at == list.end()) throw std::logic_error("an object is missing from its parent: " + object_.name());
    auto owned = std::move(*at);
    list.erase(at);
    return owned;
}

void Transform::attach(std::unique_ptr<GameObject> child, std::size_t index) {
    auto& list = siblings();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Transform::markMoved() {
    // Stopping here relies on the descendants of a dirty transform being dirty as well. That holds
    // because localToWorld() cleans the parent before the child.
    if (dirty_) return;
    dirty_ = true;
    for (const auto& each : children_) each->transform().markMoved();
}

}  // namespace ovandrel
