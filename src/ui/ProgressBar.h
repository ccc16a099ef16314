#pragma once

#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/Component.h"

namespace ovandrel {

class Widget;

/// Shows a value from 0 to 1 as a bar: a filled sprite fills that far, any other widget is cut to that share of its
/// full width from the left. With steps, the value snaps to them.
class ProgressBar : public Component {
public:
    void setForeground(Widget& foreground);
    Widget* foreground() const { return foreground_.get(); }

    float value() const { return value_; }
    void setValue(float value);
    /// 0 or 1 for a smooth bar; otherwise the number of values it can show, both ends included.
    void setSteps(int steps);

    Signal<float> changed;

protected:
    void awake() override;

private:
    void show();

    Handle<Widget> foreground_;
    float fullWidth_ = 0;
    float value_ = 1;
    int steps_ = 0;
};

}  // namespace ovandrel
