#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Widget;

/// The host of `WidgeoUtil`'s fades and blinks.
class WidgeoUtilCoroutine : public Component {
public:
    static WidgeoUtilCoroutine& instance();

    /// Fades from `from` to `to`, then back, and so on, `halves` times in all.
    static Routine fade(Handle<Widget> widget, float from, float to, float speed, int halves);

private:
    static inline Handle<WidgeoUtilCoroutine> _instance;
};

}  // namespace ovandrel
