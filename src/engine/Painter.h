#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/Picture.h"

struct SDL_Renderer;
struct SDL_FRect;

namespace ovandrel {

/// How a filled picture shows a part of itself, as bars and round timers do.
enum class FillMethod { horizontal, vertical, radial };

/// Draws pictures and plain colours in screen points (logical units from the bottom left, y up), in batches: all that
/// is drawn from one texture in a row goes to the device at once.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Starts drawing into `area`, in device pixels from the top left, which shows the whole screen.
    void begin(const Rect& area);
    /// Sends what is left to the device.
    void flush();

    /// The picture's region from `uvMin` to `uvMax` (0 to 1 over the picture, top left first) onto the four corners,
    /// given as bottom left, bottom right, top right, top left.
    void draw(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint = kWhite, Vec2 uvMin = Vec2(0),
              Vec2 uvMax = Vec2(1));
    /// The whole picture over an upright rectangle.
    void draw(const Picture& picture, const Rect& where, Color tint = kWhite);
    void fill(const Rect& where, Color color);

    /// Stretches only the middle of the picture: `borders` (left, bottom, right, top, in the picture's own logical
    /// units) keep their size on screen, times `borderScale`.
    void drawNineSlice(const Picture& picture, const Rect& where, const std::array<float, 4>& borders,
                       Color tint = kWhite, float borderScale = 1);
    /// Shows the `amount` (0 to 1) of the picture: from the left, from the bottom, or clockwise from the top; the
    /// other way round when `reversed`.
    void drawFilled(const Picture& picture, const Rect& where, FillMethod method, float amount, bool reversed = false,
                    Color tint = kWhite);

    /// Limits drawing to the part of `where` that lies within the current limit, until the matching `popClip`.
    void pushClip(const Rect& where);
    void popClip();

    Vec2 toPixels(Vec2 point) const;

private:
    bool copy(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint, Vec2 uvMin, Vec2 uvMax);
    /// Whether the software renderer stretches a copy onto the rectangle, from its top left to its bottom right in
    /// device pixels, for less than it would draw the triangles.
    bool stretchesCheaply(Vec2 topLeft, Vec2 bottomRight) const;
    bool fillUpright(const std::array<Vec2, 4>& corners, Color color);
    /// Fills a rectangle in device pixels with a colour.
    void fillPixels(const SDL_FRect& rect, Color color);
    /// Fills the middle of a nine-slice whose picture is of one colour there, with edges on whole pixels as the
    /// triangles' beside it have them; false when the middle is not of one colour.
    bool fillFlatMiddle(const Picture& picture, const Rect& cell, Vec2 uvMin, Vec2 uvMax, Color tint);

    struct Vertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };

    void use(SDL_Texture* texture);
    void applyClip();
    Vertex vertex(Vec2 point, Color color, Vec2 uv) const;
    Vertex pixelVertex(Vec2 pixel, Color color, Vec2 uv) const;
    /// Cuts an upright quad to the drawing area; false when nothing of it is left.
    bool clipUpright(std::array<Vec2, 4>& pixels, std::array<Vec2, 4>& uvs) const;
    static bool upright(const std::array<Vec2, 4>& pixels);
    void quad(const std::array<Vec2, 4>& pixels, const std::array<Vec2, 4>& uvs, Color tint);
    /// Whether the software renderer can draw the triangle from the current texture without overflowing.
    bool fitsRenderer(const Vertex& a, const Vertex& b, const Vertex& c) const;
    /// Adds a triangle, in pieces when it would not fit the renderer whole.
    void add(const Vertex& a, const Vertex& b, const Vertex& c, int depth = 0);
    static Vertex midway(const Vertex& a, const Vertex& b);
    Vec2 uvAt(const Picture& picture, Vec2 fraction) const;
    void triangle(const Picture& picture, const Rect& where, Color tint, Vec2 a, Vec2 b, Vec2 c);

    SDL_Renderer* renderer_;
    bool software_ = false;
    Vec2 outputSize_{0};
    Rect area_;
    SDL_Texture* texture_ = nullptr;
    Vec2 textureSize_{0};
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Rect> clips_;
};

}  // namespace ovandrel
