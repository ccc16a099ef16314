#pragma once

#include <algorithm>
#include <optional>

#include "base/Color.h"
#include "base/Math.h"

namespace ovandrel {

/// The tint of a floating text over one phase. The phase lasts 1 / `speed` seconds.
struct TextColorTween {
    TextColorTween(Color s, Color e, float p) : startColor(s), endColor(e), speed(p) {}
    Color startColor;
    Color endColor;
    float speed;
};

/// The uniform size factor of a floating text over one phase.
struct TextScaleTween {
    TextScaleTween(float s, float e, float p) : startScale(s), endScale(e), speed(p) {}
    float startScale;
    float endScale;
    float speed;
};

/// The movement of a floating text over one phase, as offsets in its own units from where it was put.
struct TextPositionTween {
    TextPositionTween(Vec3 s, Vec3 e, float p) : startPosition(s), endPosition(e), speed(p) {}
    Vec3 startPosition;
    Vec3 endPosition;
    float speed;
};

/// One phase, coming in or going out, of a floating text: a change of colour, and perhaps of size and place.
struct TextEffectPackage {
    TextEffectPackage() = default;
    explicit TextEffectPackage(TextColorTween c) : color(c) {}
    TextEffectPackage(TextColorTween c, TextScaleTween s) : color(c), scale(s) {}
    TextEffectPackage(TextColorTween c, TextPositionTween p) : color(c), position(p) {}
    TextEffectPackage(TextColorTween c, TextScaleTween s, TextPositionTween p) : color(c), scale(s), position(p) {}

    /// The longest of its tweens, in seconds; 0 when it has none.
    float duration() const {
        float longest = 0;
        if (color) longest = std::max(longest, 1 / color->speed);
        if (scale) longest = std::max(longest, 1 / scale->speed);
        if (position) longest = std::max(longest, 1 / position->speed);
        return longest;
    }

    std::optional<TextColorTween> color;
    std::optional<TextScaleTween> scale;
    std::optional<TextPositionTween> position;
};

/// The one look of the game's refusals and results: a big red text that drops into place high on the screen,
/// stays a moment and fades to pink.
struct RedText {
    static constexpr float kFontSize = 120;
    static constexpr float kStay = 0.7f;
    /// Where it shows, as shares of the screen's width and height.
    static constexpr Vec2 kScreenShare{0.5f, 0.8f};
    static constexpr Color kArriving{1, 1, 1, 0};
    static constexpr Color kShown{1, 0.2f, 0.2f, 1};
    static constexpr Color kLeaving{1, 0.5f, 0.5f, 0};
    static constexpr float kInSpeed = 3.8f;
    static constexpr float kOutSpeed = 3;
    static constexpr float kStartScale = 0.3f;
    static constexpr Vec3 kDrop{0, 50, 0};

    static TextEffectPackage in() {
        return {{kArriving, kShown, kInSpeed}, {kStartScale, 1, kInSpeed}, {kDrop, Vec3(0), kInSpeed}};
    }
    static TextEffectPackage out() { return TextEffectPackage({kShown, kLeaving, kOutSpeed}); }
};

}  // namespace ovandrel
