#pragma once

#include <string>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/Renderer.h"

namespace ovandrel {

class Camera;
class GameObject;
class UiCanvas;
struct InputEvent;

/// The top of an interface, drawn by the camera that sees its layer: everything beneath its object is drawn in
/// interface units (one to a screen point under the interface camera, origin at the screen's centre) and takes
/// touches. Several roots may be shown at once, one per scene and one kept across scenes; they draw in the order of
/// their sorting layer and order, and touches reach the one drawn last first.
class UiRoot : public Renderer {
public:
    UiRoot();
    ~UiRoot() override;

    /// The roots that are shown, in drawing order.
    static std::vector<UiRoot*> shown();
    /// The root above `object`, or none.
    static UiRoot* of(const GameObject& object);

    /// The object whose touch area is the topmost at `screen` (screen points), or null when touches there fall
    /// through. A clipping panel hides what lies outside its region from touches as from sight.
    static GameObject* hitTest(Vec2 screen);

    /// One thing that the player can see, as a scripted player or a test reads the screen.
    struct ShownItem {
        GameObject* object = nullptr;
        std::string text;           ///< a label's text without mark-up; empty for other widgets
        Rect box;                   ///< screen points
        bool takesTouches = false;  ///< a tap at its centre reaches it: it has a touch area and nothing covers it
    };
    /// Every shown widget that is visible (not faded out, not clipped away), in drawing order.
    static std::vector<ShownItem> shownItems();

    /// From the object's own units to its root's interface units.
    static Affine toInterface(const GameObject& object);

    /// The camera that draws this root; no other draws it then. Without one, every camera that sees the root's
    /// layer draws it, and touches follow the last; until one has drawn it, the screen's centre is its origin.
    void setCamera(const Camera* camera);
    const Camera* camera() const { return camera_.get(); }
    Affine interfaceToScreen() const;
    Vec2 screenToInterface(Vec2 screen) const { return interfaceToScreen().inverse()(screen); }

    Bounds bounds() const override;
    void draw(Painter& painter, const Camera& camera) override;
    /// Draws into `canvas`, as a display would; a test counts what it draws this way.
    void drawInto(UiCanvas& canvas);

protected:
    void awake() override;

private:
    void onInput(const InputEvent& event);

    Handle<const Camera> camera_;
    unsigned serial_;
    bool listening_ = false;
    bool cameraChosen_ = false;
};

}  // namespace ovandrel
