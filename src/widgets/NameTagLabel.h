#pragma once

#include <string>

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

class Camera;
class GameObject;
class Label;
class Transform;

/// Keeps a label of the interface, such as a sheep's name or a building's countdown, over an object of the farm
/// world as the object and the camera move. Put it on the object that carries the tag; the tag goes with it.
class NameTagLabel : public MBehaviour {
public:
    /// Binds `label` to this object at `offset` (world units) from it, shows it with `text`, and keeps it there.
    void setup(Label& label, std::string text, const Camera& objcam, const Camera& uicam, float offset_x,
               float offset_y, float offset_z);
    /// As above, for a tag whose label lies on a ground of its own: `tag` is what moves and goes with this object.
    void setup(Transform& tag, Label& label, std::string text, const Camera& objcam, const Camera& uicam,
               float offset_x, float offset_y, float offset_z);

    Label* label() const { return myLabel.get(); }

protected:
    void lateUpdate() override;
    void onDestroy() override;

private:
    void follow();

    Handle<Label> myLabel;
    Handle<GameObject> myTag;
    Handle<const Camera> objCam;
    Handle<const Camera> UiCam;
    Vec3 offset{0};
};

}  // namespace ovandrel
