#include "engine/Screen.h"

#include <algorithm>

namespace ovandrel {

Rect Screen::fit(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return {};
    const float shape = std::clamp(pixels.x / pixels.y, kNarrowest, kWidest);
    // Too narrow a window is filled across and barred above and below; any other is filled from top to bottom.
    const float scale = pixels.x / pixels.y < kNarrowest ? pixels.x / kDesignSize.x : pixels.y / kDesignSize.y;
    size_ = {kDesignSize.y * shape, kDesignSize.y};
    pixelScale_ = scale;
    const Vec2 used = size_ * scale;
    const Vec2 corner = (pixels - used) / 2.0f;
    return {corner, corner + used};
}

}  // namespace ovandrel
