#include "widgets/WidgeoUtilCoroutine.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/Widget.h"

namespace ovandrel {

WidgeoUtilCoroutine& WidgeoUtilCoroutine::instance() {
    if (!_instance) {
        GameObject& host = GameObject::create("WidgeoUtilCoroutine");
        Component::engine().scenes().keepAcrossLoads(host);
        _instance = host.addComponent<WidgeoUtilCoroutine>();
    }
    return *_instance;
}

Routine WidgeoUtilCoroutine::fade(Handle<Widget> widget, float from, float to, float speed, int halves) {
    // Each half begins in the frame after the one before it ended, as a fade of its own would.
    for (int half = 0; half < halves; ++half) {
        const bool back = half % 2 == 1;
        float t = 0;
        while (widget) {
            t += time().delta() * speed;
            widget->setAlpha(back ? lerp(to, from, t) : lerp(from, to, t));
            if (t >= 1) break;
            co_await nextFrame();
        }
        if (half + 1 < halves) co_await nextFrame();
    }
}

}  // namespace ovandrel
