#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/Component.h"

namespace ovandrel {

class Camera;
class Painter;

/// Something that draws itself for the cameras: a sprite, or a widget tree of the interface. It is drawn in the order
/// of its sorting layer, then its order within the layer, then from far to near; only while shown. Its object hears
/// `onBecameVisible` and `onBecameInvisible` when it comes into or leaves the view of every camera.
class Renderer : public Component {
public:
    int sortingLayerID() const { return sortingLayer_; }
    void setSortingLayerID(int id) { sortingLayer_ = id; }
    /// An unknown name leaves the layer as it is.
    void setSortingLayerName(std::string_view name);
    std::string_view sortingLayerName() const;
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    /// Seen by a camera when the view was last worked out.
    bool isVisible() const { return visible_; }

    /// The box that it covers in the world, for culling and visibility.
    virtual Bounds bounds() const = 0;
    virtual void draw(Painter& painter, const Camera& camera) = 0;
    /// Has what it draws within `view` (world units) made ahead for a camera that shows `pointsPerUnit` screen points
    /// to a world unit.
    virtual void prefetch(const Rect& /*view*/, float /*pointsPerUnit*/) const {}
    /// Lets go of what it keeps for views far from `view` (world units), where a camera that shows `pointsPerUnit`
    /// screen points to a world unit has come to rest.
    virtual void settle(const Rect& /*view*/, float /*pointsPerUnit*/) {}

    /// Works out which shown renderers each camera sees, tells those whose visibility changed, and fills `drawn` with
    /// one list per camera (in the cameras' order), ready to draw.
    static void see(const std::vector<Camera*>& cameras, std::vector<std::vector<Renderer*>>& drawn);
    /// The visibility part of `see`, for when nothing is drawn.
    static void refreshVisibility();
    /// Has the shown renderers that `camera` would see within `view` (world units) make ahead what they draw, as
    /// that camera would show them at `pointsPerUnit`: for a view that the camera is about to move to.
    static void prefetch(const Camera& camera, const Rect& view, float pointsPerUnit);
    /// Has every shown renderer of `camera`, whether it sees `view` or not, let go of what it keeps for views far
    /// from it, where the camera has come to rest at `pointsPerUnit`.
    static void settle(const Camera& camera, const Rect& view, float pointsPerUnit);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static std::vector<Renderer*>& shown();
    static bool drawsBefore(const Renderer* a, const Renderer* b);

    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool visible_ = false;
    bool seenNow_ = false;
    std::uint64_t sequence_ = 0;
    std::ptrdiff_t slot_ = -1;
};

}  // namespace ovandrel
