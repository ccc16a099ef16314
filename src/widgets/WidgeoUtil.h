#pragma once

#include <string>
#include <string_view>

namespace ovandrel {

class Label;
class UiSprite;
class Widget;

/// A picture by name with the size it shows at.
struct SpriteInfo {
    std::string spriteName;
    int width = 0;
    int height = 0;
};

/// Small shared moves of the interface: set a picture or a text, fade a widget in or out, make it blink. Fades and
/// blinks run in game time on one host object kept across scene loads; each ends on its own.
class WidgeoUtil {
public:
    static void SetSprite(UiSprite& sprite, const SpriteInfo& info);
    static void SetText(Label& label, std::string text);
    static void SetLocalizedText(Label& label, std::string_view key);

    static void FadeIn(Widget& widget, float speed);
    static void FadeOut(Widget& widget, float speed);
    /// Fades in and out `loop` times, each half in 1 / `speed` seconds, and ends unseen.
    static void Blink(Widget& widget, float speed, int loop);
};

}  // namespace ovandrel
