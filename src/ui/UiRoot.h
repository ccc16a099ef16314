#pragma once

#include <vector>

#include "base/Math.h"
#include "engine/Component.h"

struct SDL_Renderer;

namespace ovandrel {

class GameObject;
class UiCanvas;

/// The top of an interface: everything beneath its object is drawn in interface units and takes touches. Several
/// roots may be loaded at once (one a scene, and one kept across scenes); they are drawn in the order of `order`,
/// and touches reach the last drawn first.
class UiRoot : public Component {
public:
    UiRoot();
    ~UiRoot() override;

    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }

    /// The roots that are shown, in drawing order.
    static std::vector<UiRoot*> shown();

    /// Draws every shown root.
    static void drawAll(SDL_Renderer* renderer);
    static void drawAll(UiCanvas& canvas);

    /// The object whose touch area is the topmost at `point` (interface units), or null when touches there fall
    /// through. A clipping panel hides what lies outside its region from touches as from sight.
    static GameObject* hitTest(Vec2 point);

    /// From the object's own units to interface units; the object must lie beneath a root.
    static Affine toInterface(const GameObject& object);

    void draw(UiCanvas& canvas);

private:
    int order_ = 0;
    unsigned serial_;
};

}  // namespace ovandrel
