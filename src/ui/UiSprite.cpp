/*
 * Draws a named picture, or a plain patch when there is no name, through the canvas call that fits
 * the sprite's kind. The picture's natural size is looked up on first need and kept until the name
 * changes; drawing compares it with the widget's size to choose the raster scale.
 */
#include "ui/UiSprite.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/Pictures.h"
#include "engine/Screen.h"
#include "ui/UiCanvas.h"

namespace ovandrel {

void UiSprite::setSpriteName(std::string name) {
    if (name == name_) return;
    name_ = std::move(name);
    natural_.reset();
}

std::optional<Vec2> UiSprite::naturalSize() const {
    if (name_.empty()) return std::nullopt;
    // The outer optional says whether the lookup ran, the inner whether it found a size, so an
    // unknown size is remembered too.
    if (!natural_) natural_ = Pictures::naturalSize(name_);
    return *natural_;
}

void UiSprite::makePixelPerfect() {
    if (const auto natural = naturalSize()) setSize(*natural);
}

void UiSprite::draw(UiCanvas& canvas, const Affine& toInterface) {
    const Color color = finalColor();
    if (color.a <= 0) return;
    Picture picture;
    if (!name_.empty()) {
        if (!canvas.pictures()) {
            picture = Picture{};  // counted, not drawn: there is no display
        } else {
            // Stretched art is rasterised for its size on screen, so it stays sharp.
            const Vec2 natural = glm::max(naturalSize().value_or(size()), Vec2(1));
            const Vec2 stretch = size() / natural;
            // Art of 100 by 50 shown at 200 by 50 is rasterised at 2, the larger stretch. Slices
            // keep 1, as their borders are in picture units.
            const float scale = kind_ == Kind::sliced ? 1 : std::max(stretch.x, stretch.y);
            const Picture* found = canvas.pictures()->forInterface(name_, Screen::pixelScale() * scale);
            if (!found) return;
            picture = *found;
        }
    }
    const Rect box = localRect();
    switch (kind_) {
        case Kind::simple: canvas.picture(picture, corners(toInterface, box), color); break;
        case Kind::sliced: canvas.nineSlice(picture, toInterface(box), borders_, color); break;
        case Kind::filled: canvas.filled(picture, toInterface(box), fill_, fillAmount_, reversed_, color); break;
    }
}

}  // namespace ovandrel
