#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class ProgressBar;
class Widget;

/// Lets the player set a progress bar on its object by pressing and dragging along it; an optional thumb rides at
/// the value. The object needs a touch area and a widget that marks the bar's full length.
class Slider : public Component {
public:
    void setThumb(Widget& thumb) { thumb_ = thumb; }

    void onPress(bool pressed) override;
    void onDrag(Vec2 step) override;

protected:
    void lateUpdate() override;

private:
    ProgressBar* bar() const;
    void follow();

    Handle<Widget> thumb_;
    bool held_ = false;
};

}  // namespace ovandrel
