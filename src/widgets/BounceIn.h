#pragma once

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/Curve.h"

namespace ovandrel {

class GameObject;
class Widget;

/// Fades in and bounces to size along its curve each time it shows; a list beneath it waits hidden until then.
class BounceIn : public Component {
public:
    float fadeInSpeed = 4;
    float BounceInSpeed = 3;
    /// The scale over the bounce, from 0 to 1.
    Curve BounceCurve = Curve::easeInOut(0, 0, 1, 1);

    void setScrollView(GameObject& list) { scrollView = list; }
    /// Back to full size at once.
    void resetPos();

protected:
    void onEnable() override;

private:
    Routine bounce();

    Handle<Widget> myWidget;
    Handle<GameObject> scrollView;
    bool init = false;
    float fadeInTimer = 0;
    float BounceTimer = 0;
};

}  // namespace ovandrel
