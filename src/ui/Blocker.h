#pragma once

#include "ui/TouchArea.h"

namespace ovandrel {

/// Keeps touches from whatever lies beneath an open panel, confirmation, dialogue or loading overlay: an area over
/// the whole screen that takes every touch and does nothing with it. Put it on the panel's object, or first among
/// its children, so that the panel's own buttons lie above it.
class Blocker : public TouchArea {
protected:
    void onEnable() override { cover(); }
    void lateUpdate() override { cover(); }

private:
    void cover();
};

}  // namespace ovandrel
