#pragma once

#include <string>

#include "ui/SpriteSource.h"
#include "ui/Widget.h"

namespace ovandrel {

/// A picture of the art, found by name: drawn whole, in nine slices that keep its edges while it stretches, or
/// filled part of the way, as a bar or a clock face.
class Sprite : public Widget {
public:
    enum class Kind { simple, sliced, filled };
    enum class Fill { horizontal, vertical, radial };

    const std::string& spriteName() const { return name_; }
    void setSpriteName(std::string name) { name_ = std::move(name); }

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    /// How a filled sprite fills: from the left, from the bottom, or clockwise from the top; inverted, from the
    /// other side.
    void setFill(Fill fill, bool inverted = false) {
        fill_ = fill;
        inverted_ = inverted;
    }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    /// Takes the picture's own size.
    void makePixelPerfect();

    void draw(UiCanvas& canvas, const Affine& toInterface) override;

private:
    std::optional<SpriteFrame> frame() const;
    void drawSliced(UiCanvas& canvas, const Affine& toInterface, const SpriteFrame& frame, Color color);
    void drawFilled(UiCanvas& canvas, const Affine& toInterface, const SpriteFrame& frame, Color color);
    void drawRadial(UiCanvas& canvas, const Affine& toInterface, const SpriteFrame& frame, Color color);

    std::string name_;
    Kind kind_ = Kind::simple;
    Fill fill_ = Fill::horizontal;
    bool inverted_ = false;
    float fillAmount_ = 1;
    mutable std::string missingReported_;
};

}  // namespace ovandrel
