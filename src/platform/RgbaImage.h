#pragma once

#include <cstdint>
#include <vector>

namespace ovandrel {

/// A picture as rows of red, green, blue and opacity bytes, top row first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool valid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height * 4;
    }
};

}  // namespace ovandrel
