#include "ui/Blocker.h"

#include "engine/GameObject.h"
#include "ui/UiRoot.h"
#include "ui/UiScreen.h"

namespace ovandrel {

void Blocker::cover() {
    const Affine fromInterface = UiRoot::toInterface(gameObject()).inverse();
    // The bars too: a touch on them must not reach the farm either.
    const Vec2 window = UiScreen::windowPixels() / UiScreen::pixelsPerUnit();
    setBox(fromInterface(Rect::around(Vec2(0), window)));
    setCompact(true);
}

}  // namespace ovandrel
