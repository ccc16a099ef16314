#include "engine/Sprite.h"

#include <array>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/Pictures.h"
#include "engine/Screen.h"

namespace ovandrel {

Sprite::Sprite(std::string picture, ColorSwaps swaps) {
    setPicture(std::move(picture), std::move(swaps));
}

void Sprite::setPicture(std::string picture, ColorSwaps swaps) {
    picture_ = std::move(picture);
    swaps_ = std::move(swaps);
    sized_ = false;
    artSource_ = nullptr;
}

Vec2 Sprite::size() const {
    if (!sized_) {
        const auto natural = picture_.empty() ? std::nullopt : Pictures::naturalSize(picture_);
        size_ = natural ? *natural / pixelsPerUnit : Vec2(0);
        sized_ = true;
    }
    return size_;
}

Bounds Sprite::bounds() const {
    const Vec2 extent = size();
    const Rect local{-pivot * extent, (Vec2(1) - pivot) * extent};
    const Rect world = transform().localToWorld()(local);
    const float z = transform().position().z;
    return {{world.min, z}, {world.max, z}};
}

float Sprite::across(float pointsPerUnit) const {
    const Vec3 scale = transform().lossyScale();
    return std::max(std::abs(scale.x), std::abs(scale.y)) * pointsPerUnit * Screen::pixelScale() / pixelsPerUnit;
}

void Sprite::prefetch(float pointsPerUnit) const {
    Display* display = Display::current();
    if (display && !picture_.empty()) display->pictures().prefetch(picture_, across(pointsPerUnit), swaps_);
}

void Sprite::draw(Painter& painter, const Camera& camera) {
    const Vec2 extent = size();
    Display* display = Display::current();
    if (extent.x <= 0 || extent.y <= 0 || !display) return;
    Pictures& pictures = display->pictures();
    const float shown = across(camera.pointsPerUnit());
    const float raster = Pictures::rasterScale(shown);
    if (artSource_ != &pictures || artScale_ != raster || artGeneration_ != pictures.generation()) {
        artSource_ = &pictures;
        artScale_ = raster;
        artGeneration_ = pictures.generation();
        art_ = pictures.get(picture_, shown, swaps_);
    }
    const Picture* art = art_;
    if (!art) return;

    const Affine& toWorld = transform().localToWorld();
    const auto corner = [&](float x, float y) {
        const Vec2 local = (Vec2(x, y) - pivot) * extent;
        return Vec2(camera.worldToScreenPoint({toWorld(local), 0}));
    };
    const float left = flipX ? 1.0f : 0.0f;
    const float bottom = flipY ? 1.0f : 0.0f;
    painter.draw(*art,
                 std::array<Vec2, 4>{corner(left, bottom), corner(1 - left, bottom), corner(1 - left, 1 - bottom),
                                     corner(left, 1 - bottom)},
                 color);
}

}  // namespace ovandrel
