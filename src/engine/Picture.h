#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Math.h"

struct SDL_Texture;

namespace ovandrel {

/// Colours to replace in a drawing before it is rasterised, "#RRGGBB" to "#RRGGBB", so that one drawing serves many
/// looks.
using ColorSwaps = std::map<std::string, std::string>;

/// A rasterised picture: a region of a texture, usually of an atlas page.
struct Picture {
    SDL_Texture* texture = nullptr;
    /// The region, in texture coordinates from 0 to 1, top left first.
    Vec2 uvMin{0};
    Vec2 uvMax{1};
    /// Its size in device pixels.
    Vec2 pixels{0};
    /// Its size at the design scale, in logical units: an SVG's own width and height.
    Vec2 size{0};
    /// Every pixel of the region is fully opaque, so that it may be drawn without blending.
    bool opaque = false;
    /// A part about its middle where every pixel is of one colour, `flatColour` (red, green, blue and alpha a byte
    /// each, red lowest), in texture coordinates; empty when there is none. A stretched middle within it may be
    /// filled rather than resampled.
    Vec2 flatMin{0};
    Vec2 flatMax{0};
    std::uint32_t flatColour = 0;

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace ovandrel
