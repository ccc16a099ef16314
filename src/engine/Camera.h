#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/Component.h"

namespace ovandrel {

/// A straight line from `origin` in `direction` (of length 1).
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// An orthographic view of the world from its object's place, looking along +z. Screen points are logical units from
/// the bottom left of the screen (`Screen`), with y up; their z is the distance from the camera.
class Camera : public Component {
public:
    /// About 70 logical units to a world unit at the design height.
    static constexpr float kWorldSize = 1280.0f / 2 / 70;
    /// A logical unit to a world unit: the interface's camera.
    static constexpr float kInterfaceSize = 1280.0f / 2;

    /// Half the view's height, in world units.
    float orthographicSize = kWorldSize;
    /// Cameras draw from the lowest depth up.
    int depth = 0;
    /// The object layers that it draws.
    unsigned cullingMask = ~0u;
    /// Whether it clears the screen to `background` before drawing.
    bool clears = false;
    Color background = kWhite;
    /// `main()` prefers a camera that says it is the main one.
    bool isMain = false;

    /// The main camera among those shown: one marked `isMain`, else the first.
    static Camera* main();
    /// The cameras that are shown, by depth.
    static const std::vector<Camera*>& all();

    Vec2 viewSize() const;
    /// The part of the plane that it sees, in world units, ignoring its rotation.
    Rect viewRect() const;
    /// Screen points per world unit.
    float pointsPerUnit() const;
    /// Screen points per world unit for a camera of that orthographic size.
    static float pointsPerUnit(float orthographicSize);

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Ray screenPointToRay(Vec2 screen) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static std::vector<Camera*>& shown();
};

}  // namespace ovandrel
