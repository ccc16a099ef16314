#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Painter.h"
#include "ui/Widget.h"

namespace ovandrel {

/// A picture of the game's art in the interface, found by its resource name ("Art/UI/frame.svg") and rasterised for
/// the size at which it shows: drawn whole, in nine slices that keep its edges while it stretches, or filled part
/// of the way, as a bar or a clock face. Without a name it is a plain patch of its colour.
class UiSprite : public Widget {
public:
    enum class Kind { simple, sliced, filled };

    const std::string& spriteName() const { return name_; }
    void setSpriteName(std::string name);

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    /// Picture units kept unstretched at each edge in nine-slice drawing: left, bottom, right, top.
    void setBorders(const std::array<float, 4>& borders) { borders_ = borders; }
    /// How a filled sprite fills: from the left, from the bottom, or clockwise from the top; reversed, from the
    /// other side.
    void setFill(FillMethod method, bool reversed = false) {
        fill_ = method;
        reversed_ = reversed;
    }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    /// The picture's own size, in units; none while it is unknown.
    std::optional<Vec2> naturalSize() const;
    /// Takes the picture's own size.
    void makePixelPerfect();

    void draw(UiCanvas& canvas, const Affine& toInterface) override;

private:
    std::string name_;
    Kind kind_ = Kind::simple;
    FillMethod fill_ = FillMethod::horizontal;
    bool reversed_ = false;
    float fillAmount_ = 1;
    std::array<float, 4> borders_{0, 0, 0, 0};
    mutable std::optional<std::optional<Vec2>> natural_;
};

}  // namespace ovandrel
