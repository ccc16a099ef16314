#pragma once

#include <optional>
#include <string_view>

#include "base/Math.h"

struct SDL_Texture;

namespace ovandrel {

/// One picture that a sprite widget can show, as the art gives it.
struct SpriteFrame {
    SDL_Texture* texture = nullptr;  ///< null draws the shape in the sprite's colour alone
    Rect uv{Vec2(0), Vec2(1)};       ///< the picture's part of the texture, 0 to 1, top left origin
    Vec2 size{0};                    ///< units, its size when drawn pixel for pixel
    /// Units kept unstretched at each edge in nine-slice drawing: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};
};

/// Where sprite widgets find their pictures by name. The game installs one; without it sprites draw flat colour.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;

    /// The picture of that name rasterised for `pixelsPerUnit`, or none when the art has no such picture.
    virtual std::optional<SpriteFrame> find(std::string_view name, float pixelsPerUnit) = 0;

    /// The source that sprites use; it must outlive them, or be replaced by null first.
    static void install(SpriteSource* source);
    static SpriteSource* installed();
};

}  // namespace ovandrel
