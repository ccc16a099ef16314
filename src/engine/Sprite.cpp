#include "engine/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/Pictures.h"
#include "engine/Screen.h"

namespace ovandrel {
namespace {

// The columns of a long drawing within this share of the view's width beyond its sides are made ahead, and those
// beyond twice that go: a finger or a glide moves the view far less than that in the time a worker makes one.
constexpr float kAhead = 0.25f;
constexpr float kKept = 0.5f;

Rect widened(const Rect& view, float share) {
    const Vec2 by(view.size().x * share, view.size().y * share);
    return {view.min - by, view.max + by};
}

}  // namespace

Sprite::Sprite(std::string picture, ColorSwaps swaps) {
    setPicture(std::move(picture), std::move(swaps));
}

void Sprite::setPicture(std::string picture, ColorSwaps swaps) {
    picture_ = std::move(picture);
    swaps_ = std::move(swaps);
    sized_ = false;
    columnsScale_ = 0;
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

void Sprite::prefetch(const Rect& view, float pointsPerUnit) const {
    Display* display = Display::current();
    if (!display || picture_.empty()) return;
    Pictures& pictures = display->pictures();
    const float shown = across(pointsPerUnit);
    const auto pixels = columns(shown);
    if (!pixels) {
        pictures.prefetch(picture_, shown, swaps_);
        return;
    }
    const float width = pixels->x;
    for (int column = 0; column * Pictures::kTileWidth < static_cast<int>(width); ++column) {
        const float from = static_cast<float>(column * Pictures::kTileWidth) / width;
        const float to = std::min(1.0f, static_cast<float>((column + 1) * Pictures::kTileWidth) / width);
        if (part(from, to).overlaps(view)) pictures.prefetchTile(picture_, shown, swaps_, column);
    }
}

std::optional<Vec2> Sprite::columns(float shown) const {
    const float raster = Pictures::rasterScale(shown);
    if (raster != columnsScale_) {
        columnsScale_ = raster;
        columns_ = picture_.empty() ? std::nullopt : Pictures::tiledPixels(picture_, shown);
    }
    return columns_;
}

std::array<Vec2, 4> Sprite::corners(const Camera& camera, float from, float to) const {
    const Vec2 extent = size();
    const Affine& toWorld = transform().localToWorld();
    const auto corner = [&](float x, float y) {
        const Vec2 local = (Vec2(x, y) - pivot) * extent;
        return Vec2(camera.worldToScreenPoint({toWorld(local), 0}));
    };
    // A flipped picture shows its left edge on the right.
    const float left = flipX ? 1 - from : from;
    const float right = flipX ? 1 - to : to;
    const float bottom = flipY ? 1.0f : 0.0f;
    return {corner(left, bottom), corner(right, bottom), corner(right, 1 - bottom), corner(left, 1 - bottom)};
}

Rect Sprite::part(float from, float to) const {
    const Vec2 extent = size();
    const Affine& toWorld = transform().localToWorld();
    const float left = flipX ? 1 - to : from;
    const float right = flipX ? 1 - from : to;
    return toWorld(Rect{(Vec2(left, 0) - pivot) * extent, (Vec2(right, 1) - pivot) * extent});
}

void Sprite::drawColumns(Painter& painter, const Camera& camera, Pictures& pictures, float shown, Vec2 pixels) {
    const Rect view = camera.viewRect();
    const Rect ahead = widened(view, kAhead);
    const Rect kept = widened(view, kKept);
    const int width = static_cast<int>(pixels.x);
    for (int column = 0; column * Pictures::kTileWidth < width; ++column) {
        const float from = static_cast<float>(column * Pictures::kTileWidth) / pixels.x;
        const float to = std::min(1.0f, static_cast<float>((column + 1) * Pictures::kTileWidth) / pixels.x);
        const Rect box = part(from, to);
        if (box.overlaps(view)) {
            if (const Picture* art = pictures.tile(picture_, shown, swaps_, column))
                painter.draw(*art, corners(camera, from, to), color);
        } else if (box.overlaps(ahead)) {
            pictures.prefetchTile(picture_, shown, swaps_, column);
        } else if (!box.overlaps(kept)) {
            pictures.releaseTile(picture_, shown, swaps_, column);
        }
    }
}

void Sprite::draw(Painter& painter, const Camera& camera) {
    const Vec2 extent = size();
    Display* display = Display::current();
    if (extent.x <= 0 || extent.y <= 0 || !display) return;
    Pictures& pictures = display->pictures();
    const float shown = across(camera.pointsPerUnit());
    if (const auto pixels = columns(shown)) {
        drawColumns(painter, camera, pictures, shown, *pixels);
        return;
    }
    const float raster = Pictures::rasterScale(shown);
    if (artSource_ != &pictures || artScale_ != raster || artGeneration_ != pictures.generation()) {
        artSource_ = &pictures;
        artScale_ = raster;
        artGeneration_ = pictures.generation();
        art_ = pictures.get(picture_, shown, swaps_);
    }
    const Picture* art = art_;
    if (!art) return;

    painter.draw(*art, corners(camera, 0, 1), color);
}

}  // namespace ovandrel
