#pragma once

#include <string>
#include <string_view>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Label;
class Widget;

/// The one tooltip of the interface: a short text on a background, shown near the finger and kept on the screen.
/// It goes at the next press anywhere. The scene places the object, with its background widget and its label; a
/// panel may carry a tooltip of its own, and the newest whose place is shown is the one that shows.
class Tooltip : public Component {
public:
    /// Room kept between the finger and the tooltip, in units.
    static constexpr float kAboveFinger = 60;
    static constexpr float kPadding = 16;

    void setParts(Widget& background, Label& label);

    /// Shows `text` near the finger; nothing happens when no tooltip is in a shown scene.
    static void show(std::string_view text);
    static void hide();
    static bool showing();
    /// The text shown, or empty.
    static std::string shownText();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static Tooltip* current();
    void place();

    Handle<Widget> background_;
    Handle<Label> label_;
};

}  // namespace ovandrel
