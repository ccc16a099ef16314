#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/Picture.h"
#include "engine/Renderer.h"

namespace ovandrel {

class Pictures;

/// A picture in the world: tinted, flipped, turned about its pivot with its object, and rasterised at the size at
/// which the camera shows it. A long drawing, a backdrop, goes in square tiles, of which it keeps only those near the
/// view: those in view are drawn, those the camera may soon show are made ahead, and those further off go. Of the scale
/// that it showed before, as at the other end of a glide, it keeps those the view is still near, for the way back.
class Sprite : public Renderer {
public:
    /// Picture units (SVG pixels) to a world unit.
    static constexpr float kPixelsPerUnit = 70;

    Sprite() = default;
    explicit Sprite(std::string picture, ColorSwaps swaps = {});

    const std::string& picture() const { return picture_; }
    /// An empty name draws nothing.
    void setPicture(std::string picture, ColorSwaps swaps = {});
    const ColorSwaps& swaps() const { return swaps_; }

    Color color = kWhite;
    bool flipX = false;
    bool flipY = false;
    /// The point of the picture that sits on the object's position, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kPixelsPerUnit;

    /// Its size in its object's space, in world units; zero while the picture is unknown.
    Vec2 size() const;

    Bounds bounds() const override;
    void draw(Painter& painter, const Camera& camera) override;
    void prefetch(const Rect& view, float pointsPerUnit) const override;
    void settle(const Rect& view, float pointsPerUnit) override;

private:
    /// Device pixels to a picture unit, shown by a camera of `pointsPerUnit`.
    float across(float pointsPerUnit) const;
    /// The corners on the screen of the part `share` of the picture (0 to 1 across it and up it), bottom left first, as
    /// `camera` shows them.
    std::array<Vec2, 4> corners(const Camera& camera, const Rect& share) const;
    /// The box in the world of that part.
    Rect part(const Rect& share) const;
    /// The whole raster's size when the picture, shown at `shown`, goes in tiles; kept while the raster's scale
    /// stays, as every sprite asks every frame.
    std::optional<Vec2> tiles(float shown) const;
    /// Draws the tiles of a long drawing whose whole raster is `pixels`, and keeps those near the view.
    void drawTiles(Painter& painter, const Camera& camera, Pictures& pictures, float shown, Vec2 pixels);
    /// The tiles of the long drawing that this sprite has had made at one raster scale, drawn or made ahead beside
    /// the view, by row from the top and column from the left.
    struct Held {
        float scale = 0;
        Vec2 pixels{0};
        std::vector<bool> tiles;
    };
    /// The tiles at the raster scale `scale` become those held now; those of the scale before stay held beside them,
    /// and any of a scale before that go.
    void rescale(Pictures& pictures, float scale, Vec2 pixels);
    /// Lets go of the tiles of `held` whose part lies outside `near`, or of all of them when there is none.
    void release(Pictures& pictures, Held& held, const Rect* near) const;

    std::string picture_;
    ColorSwaps swaps_;
    mutable bool sized_ = false;
    mutable Vec2 size_{0};
    mutable float tilesScale_ = 0;
    mutable std::optional<Vec2> tiles_;
    Held held_;
    Held former_;
    // The raster last drawn, kept while the scale stays within its step.
    const Pictures* artSource_ = nullptr;
    const Picture* art_ = nullptr;
    float artScale_ = 0;
    int artGeneration_ = 0;
};

}  // namespace ovandrel
