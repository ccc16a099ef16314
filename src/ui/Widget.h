#pragma once

#include <array>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/Component.h"

namespace ovandrel {

class UiCanvas;

/// Something of the interface that has a size and draws itself: the base of labels, sprites and textures.
/// Its alpha is passed down: what is drawn shows its own alpha times that of every widget and panel above it.
class Widget : public Component {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    /// The point of the box that the object's position marks: (0, 0) bottom left, (0.5, 0.5) the centre.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    /// This widget's alpha times that of every widget and panel above it.
    float finalAlpha() const;
    /// The colour to draw with: the own colour with the final alpha.
    Color finalColor() const { return color_.withAlpha(finalAlpha()); }

    /// The box in the object's own units.
    Rect localRect() const { return {-pivot_ * size_, (Vec2(1) - pivot_) * size_}; }

    /// Draws the widget; `toInterface` maps its own units to interface units.
    virtual void draw(UiCanvas& canvas, const Affine& toInterface) = 0;

protected:
    virtual void resized() {}

    /// The corners of a box of own units, in interface units: bottom left, bottom right, top right, top left.
    static std::array<Vec2, 4> corners(const Affine& toInterface, const Rect& box);

private:
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Color color_ = kWhite;
};

}  // namespace ovandrel
