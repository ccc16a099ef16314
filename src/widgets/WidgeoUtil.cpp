/*
 * Sets pictures and texts directly, and starts fades as routines on one shared host, so the calls
 * do not wait for them to end.
 */
#include "widgets/WidgeoUtil.h"

#include "state/Language.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "widgets/WidgeoUtilCoroutine.h"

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
    // With no loops to run the alpha stays untouched. Otherwise each loop is two halves, so 3
    // makes 6, and the even count ends at 0.
    if (loop <= 0) return;
    WidgeoUtilCoroutine::instance().startRoutine(WidgeoUtilCoroutine::fade(widget, 0, 1, speed, 2 * loop));
}

}  // namespace ovandrel
