#pragma once

#include <cstddef>
#include <vector>

#include "base/Math.h"
#include "engine/Component.h"

namespace ovandrel {

/// A shape that ray casts and overlap tests find, while it is enabled on a shown object.
class Collider : public Component {
public:
    /// The upright box around the shape, in world units.
    virtual Bounds bounds() const = 0;

    /// The colliders that can be found now.
    static const std::vector<Collider*>& all() { return shown(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static std::vector<Collider*>& shown();

    std::ptrdiff_t slot_ = -1;
};

/// A box around its object's position, turned and scaled with it.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0)) : size(size), center(center) {}

    /// In the object's own units.
    Vec3 size{1, 1, 0};
    Vec3 center{0};

    Bounds bounds() const override;
};

}  // namespace ovandrel
