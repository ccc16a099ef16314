#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/Math.h"
#include "engine/Pictures.h"

namespace ovandrel {

using Rgb = std::array<int, 3>;

/// Where the pixel at column `x` of row `y`, rows counted from the top, stands in the image's `rgba`.
inline std::size_t pixelIndex(const Image& image, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
}

/// Nothing is drawn on a pixel that shows the white that the display was cleared with, whatever its alpha.
inline bool isBlank(std::uint32_t pixel) {
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

/// The colour at a point of the screen, counted from its bottom left corner.
inline Rgb colourAt(const Image& image, Vec2 screenPoint) {
    const int x = static_cast<int>(screenPoint.x);
    const int y = image.height - 1 - static_cast<int>(screenPoint.y);
    const std::uint32_t value = image.rgba.at(pixelIndex(image, x, y));
    return {static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF), static_cast<int>(value >> 16 & 0xFF)};
}

}  // namespace ovandrel
