#pragma once

#include <array>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/Painter.h"
#include "engine/Picture.h"

namespace ovandrel {

class Pictures;

/// Where widgets draw themselves: pictures and colours in interface units, inside the clipping of the panels
/// above them, handed to the engine's painter in screen points. A canvas without a painter only counts what it
/// would draw, so that the interface runs, and can be tested, without a display.
class UiCanvas {
public:
    /// `toScreen` maps interface units to screen points.
    UiCanvas(Painter* painter, Pictures* pictures, const Affine& toScreen);

    Pictures* pictures() const { return pictures_; }

    /// The part `uvMin` to `uvMax` of the picture (0 to 1, top left first) onto four corners: bottom left,
    /// bottom right, top right, top left.
    void picture(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint, Vec2 uvMin = Vec2(0),
                 Vec2 uvMax = Vec2(1));
    void fill(const std::array<Vec2, 4>& corners, Color color);
    /// Upright forms: `where` is in interface units.
    void nineSlice(const Picture& picture, const Rect& where, const std::array<float, 4>& borders, Color tint);
    void filled(const Picture& picture, const Rect& where, FillMethod method, float amount, bool reversed, Color tint);

    /// Nothing outside `region` (interface units) is drawn until the matching `popClip`; clips nest by intersection.
    void pushClip(const Rect& region);
    void popClip();
    /// The region that drawing is limited to now, in interface units.
    Rect clip() const { return clips_.back(); }

    /// Shapes drawn so far (a letter, a picture); a test reads it to see what reached the screen.
    int drawn() const { return drawn_; }

private:
    Vec2 screen(Vec2 point) const { return toScreen_(point); }

    Painter* painter_;
    Pictures* pictures_;
    Affine toScreen_;
    std::vector<Rect> clips_;
    int drawn_ = 0;
};

}  // namespace ovandrel
