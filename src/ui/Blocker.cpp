#include "ui/Blocker.h"

#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "ui/UiRoot.h"

namespace ovandrel {

void Blocker::cover() {
    const Affine fromInterface = UiRoot::toInterface(gameObject()).inverse();
    // The bars too, whatever their size: a touch on them must not reach the farm either.
    const Vec2 window = Screen::size() * 4.0f;
    setBox(fromInterface(Rect::around(Vec2(0), window)));
    setCompact(true);
}

}  // namespace ovandrel
