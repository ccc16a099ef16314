#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/Component.h"

namespace ovandrel {

class Widget;

/// Fades a widget in while it flies to its place from an offset, or back out the same way, and rests when it gets
/// there. Turning it round half-way goes back smoothly from where it is.
class FadeInOut : public Component {
public:
    /// Progress a second of the fade and of the flight.
    float fadeInSpeed = 4;
    float flyInSpeed = 4;
    /// Where the hidden widget stands, from its place.
    Vec3 flyInOrigin{0};

    void Show();
    void Hide();
    void Toggle();
    bool showing() const { return toShow; }

protected:
    void start() override;
    void update() override;

private:
    void setUp();

    Handle<Widget> myWidget;
    float fadeInTimer = 0;
    float flyInTimer = 0;
    Vec3 origPos{0};
    Vec3 startPos{0};
    bool toShow = false;
    bool setUp_ = false;
};

}  // namespace ovandrel
