#include "engine/Camera.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace ovandrel {

std::vector<Camera*>& Camera::shown() {
    static std::vector<Camera*> cameras;
    return cameras;
}

const std::vector<Camera*>& Camera::all() {
    // Depths may change at any time. The list is short and nearly always sorted, and a frame must not allocate, so
    // an insertion sort, which also keeps cameras of one depth in the order in which they were shown.
    auto& cameras = shown();
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        for (std::size_t j = i; j > 0 && cameras[j - 1]->depth > cameras[j]->depth; --j) {
            std::swap(cameras[j - 1], cameras[j]);
        }
    }
    return cameras;
}

Camera* Camera::main() {
    const auto& cameras = all();
    const auto marked = std::find_if(cameras.begin(), cameras.end(), [](Camera* each) { return each->isMain; });
    if (marked != cameras.end()) return *marked;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::onEnable() {
    shown().push_back(this);
}

void Camera::onDisable() {
    std::erase(shown(), this);
}

float Camera::pointsPerUnit() const {
    return pointsPerUnit(orthographicSize);
}

float Camera::pointsPerUnit(float size) {
    return Screen::height() / (2 * size);
}

Vec2 Camera::viewSize() const {
    return Screen::size() / pointsPerUnit();
}

Rect Camera::viewRect() const {
    return Rect::around(Vec2(transform().position()), viewSize());
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 local = transform().inverseTransformPoint(world);
    return {Vec2(local) * pointsPerUnit() + Screen::size() / 2.0f, world.z - transform().position().z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec2 local = (Vec2(screen) - Screen::size() / 2.0f) / pointsPerUnit();
    const Vec3 world = transform().transformPoint({local, 0});
    return {Vec2(world), transform().position().z + screen.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return {screenToWorldPoint({screen, 0}), {0, 0, 1}};
}

}  // namespace ovandrel
