#include "widgets/WidgeoUtil.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "state/Language.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace ovandrel {

void WidgeoUtil::SetSprite(UiSprite& sprite, const SpriteInfo& info) {
    sprite.setSpriteName(info.spriteName);
    sprite.setSize({static_cast<float>(info.width), static_cast<float>(info.height)});
}

void WidgeoUtil::SetText(Label& label, std::string text) {
    label.setText(std::move(text));
}

void WidgeoUtil::SetLocalizedText(Label& label, std::string_view key) {
    label.setText(TextLocalization::Language::text(key));
}

void WidgeoUtil::FadeIn(Widget& widget, float speed) {
    WidgeoUtilCoroutine::instance().startRoutine(WidgeoUtilCoroutine::fade(widget, 0, 1, speed, 1));
}

void WidgeoUtil::FadeOut(Widget& widget, float speed) {
    WidgeoUtilCoroutine::instance().startRoutine(WidgeoUtilCoroutine::fade(widget, 1, 0, speed, 1));
}

void WidgeoUtil::Blink(Widget& widget, float speed, int loop) {
    if (loop <= 0) return;
    WidgeoUtilCoroutine::instance().startRoutine(WidgeoUtilCoroutine::fade(widget, 0, 1, speed, 2 * loop));
}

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
