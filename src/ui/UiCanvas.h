#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ovandrel {

/// Where widgets draw themselves: textured triangles in interface units, tinted per corner, inside the clipping of
/// the panels above them. A canvas without a renderer draws nothing, so that the rest of a frame runs without one.
class UiCanvas {
public:
    /// One corner: where it goes in interface units, where it reads the texture (0 to 1), its tint.
    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};
        Color color = kWhite;
    };

    explicit UiCanvas(SDL_Renderer* renderer);
    ~UiCanvas();
    UiCanvas(const UiCanvas&) = delete;
    UiCanvas& operator=(const UiCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    /// Triangles, three vertices each; without a texture they are filled with their colour.
    void triangles(SDL_Texture* texture, const std::vector<Vertex>& vertices);
    /// One quadrilateral: `corners` go bottom left, bottom right, top right, top left; `uv` is the texture's part.
    void quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Rect& uv, Color color);

    /// Nothing outside `region` (interface units) is drawn until the matching `popClip`; clips nest by intersection.
    void pushClip(const Rect& region);
    void popClip();
    /// The region that drawing is limited to now, in interface units.
    Rect clip() const;

    /// Triangles drawn so far; a test reads it to see what reached the screen.
    int drawnTriangles() const { return drawnTriangles_; }

private:
    void applyClip();

    SDL_Renderer* renderer_;
    std::vector<Rect> clips_;
    int drawnTriangles_ = 0;
};

}  // namespace ovandrel
