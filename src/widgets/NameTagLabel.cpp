/*
 * Setup binds a tag, its label and two cameras to this object, and each late update then moves the
 * tag over it. The position goes from the world to the screen through one camera and back through
 * the other. The tag is destroyed along with this object.
 */
#include "widgets/NameTagLabel.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "ui/Label.h"

namespace ovandrel {

void NameTagLabel::setup(Label& label, std::string text, const Camera& objcam, const Camera& uicam, float offset_x,
                         float offset_y, float offset_z) {
    setup(label.transform(), label, std::move(text), objcam, uicam, offset_x, offset_y, offset_z);
}

void NameTagLabel::setup(Transform& tag, Label& label, std::string text, const Camera& objcam, const Camera& uicam,
                         float offset_x, float offset_y, float offset_z) {
    myLabel = label;
    myTag = tag.gameObject();
    label.setText(std::move(text));
    objCam = objcam;
    UiCam = uicam;
    offset = {offset_x, offset_y, offset_z};
    tag.gameObject().setActive(true);
    label.gameObject().setActive(true);
    // Places the tag at once, so it need not wait for the next late update.
    follow();
}

void NameTagLabel::lateUpdate() {
    follow();
}

void NameTagLabel::follow() {
    GameObject* moved = myTag.get();
    const Camera* world = objCam.get();
    const Camera* interface = UiCam.get();
    // If the tag or either camera is gone, nothing moves.
    if (!moved || !world || !interface) return;
    const Vec3 onScreen = world->worldToScreenPoint(transform().position() + offset);
    Transform& tag = moved->transform();
    tag.setPosition(interface->screenToWorldPoint(onScreen));
    const Vec3 local = tag.localPosition();
    // Keeps x and y but sets the local depth to 0, so the tag stays in its parent's plane.
    tag.setLocalPosition({local.x, local.y, 0});
}

void NameTagLabel::onDestroy() {
    if (GameObject* tag = myTag.get()) {
        tag->setActive(false);
        tag->destroy();
    }
}

}  // namespace ovandrel
