/*
 * Draws a picture in the world, either as one raster or, when tiles() gives a raster size, as a
 * grid of tiles. size() and the transform place it; across() turns the camera's scale into device
 * pixels per picture unit, from which the raster scale follows. For tiles, held_ marks those asked
 * for at the current scale and former_ those of the scale before. Drawing sets and clears these
 * marks, while settle only clears them.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/Pictures.h"
#include "engine/Screen.h"

namespace ovandrel {
namespace {

// The tiles of a long drawing within this share of the view's size beyond its sides are made ahead, and those
// beyond twice that go: a finger or a glide moves the view far less than that in the time a worker makes one.
constexpr float kAhead = 0.25f;
// Larger than kAhead so that a tile at the border is not made and dropped in turn. For a view 10
// wide, tiles are made up to 2.5 beyond a side and released past 5; in between they stay as they
// are.
constexpr float kKept = 0.5f;

Rect widened(const Rect& view, float share) {
    const Vec2 by(view.size().x * share, view.size().y * share);
    return {view.min - by, view.max + by};
}

// The tiles that cover a raster of `pixels`, across and down.
struct Grid {
    int columns = 0;
    int rows = 0;

    explicit Grid(Vec2 pixels)
        : columns(static_cast<int>(std::ceil(pixels.x / Pictures::kTileSize))),
          rows(static_cast<int>(std::ceil(pixels.y / Pictures::kTileSize))) {}
    std::size_t count() const { return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows); }
    // Divides by the column count, so it needs a grid that is not empty; callers pass only indices
    // below the tile count.
    Pictures::TileAt at(std::size_t index) const {
        return {static_cast<int>(index % static_cast<std::size_t>(columns)),
                static_cast<int>(index / static_cast<std::size_t>(columns))};
    }
};

// The part of the picture, 0 to 1 across it and up it, that tile `at` of its raster of `pixels` shows; its rows
// count from the top.
Rect shareOf(Vec2 pixels, Pictures::TileAt at) {
    // The clamp cuts the last tile to the raster's edge: a raster 2.5 tiles wide has its column
    // edges at 0, 0.4, 0.8 and 1.
    const auto edge = [](int tiles, float whole) {
        return std::min(1.0f, static_cast<float>(tiles * Pictures::kTileSize) / whole);
    };
    // Rows count down while shares count up, hence the 1 minus: in a raster 2.5 tiles high, row 0
    // covers 0.6 to 1 and row 2 covers 0 to 0.2.
    return {{edge(at.column, pixels.x), 1 - edge(at.row + 1, pixels.y)},
            {edge(at.column + 1, pixels.x), 1 - edge(at.row, pixels.y)}};
}

}  // namespace

Sprite::Sprite(std::string picture, ColorSwaps swaps) {
    setPicture(std::move(picture), std::move(swaps));
}

void Sprite::setPicture(std::string picture, ColorSwaps swaps) {
    picture_ = std::move(picture);
    swaps_ = std::move(swaps);
    // The size, the tiling and the raster were worked out from the old picture; these resets make
    // size(), tiles() and draw ask Pictures again.
    sized_ = false;
    tilesScale_ = 0;
    held_ = {};
    former_ = {};
    artSource_ = nullptr;
}

Vec2 Sprite::size() const {
    if (!sized_) {
        const auto natural = picture_.empty() ? std::nullopt : Pictures::naturalSize(picture_);
        // A picture of 140 by 70 units at 70 per unit is 2 by 1 in size.
        size_ = natural ? *natural / pixelsPerUnit : Vec2(0);
        sized_ = true;
    }
    return size_;
}

Bounds Sprite::bounds() const {
    const Vec2 extent = size();
    // With the pivot at the middle, a 2 by 1 picture spans (-1, -0.5) to (1, 0.5) around its
    // object.
    const Rect local{-pivot * extent, (Vec2(1) - pivot) * extent};
    const Rect world = transform().localToWorld()(local);
    const float z = transform().position().z;
    return {{world.min, z}, {world.max, z}};
}

float Sprite::across(float pointsPerUnit) const {
    const Vec3 scale = transform().lossyScale();
    // The more stretched axis decides, so that neither is rasterised too coarsely, and abs() lets
    // a mirrored object count by its size. A scale of (2, -3) at 140 points per unit, one pixel
    // per point and 70 picture units per unit gives 3 * 140 / 70 = 6.
    return std::max(std::abs(scale.x), std::abs(scale.y)) * pointsPerUnit * Screen::pixelScale() / pixelsPerUnit;
}

void Sprite::prefetch(const Rect& view, float pointsPerUnit) const {
    Display* display = Display::current();
    if (!display || picture_.empty()) return;
    Pictures& pictures = display->pictures();
    const float shown = across(pointsPerUnit);
    const auto pixels = tiles(shown);
    if (!pixels) {
        pictures.prefetch(picture_, shown, swaps_);
        return;
    }
    const Grid grid(*pixels);
    for (std::size_t index = 0; index < grid.count(); ++index) {
        const Pictures::TileAt at = grid.at(index);
        // Unlike draw, this works from a given view box and needs no camera, so it can test tiles
        // against a place not yet shown.
        if (part(shareOf(*pixels, at)).overlaps(view)) pictures.prefetchTile(picture_, shown, swaps_, at, true);
    }
}

// Of the scale at which the view now shows, the tiles near it stay, as a drawing keeps them; of another, those it is
// still near enough to show soon, for the way back.
void Sprite::settle(const Rect& view, float pointsPerUnit) {
    Display* display = Display::current();
    if (!display || picture_.empty()) return;
    const float raster = Pictures::rasterScale(across(pointsPerUnit));
    const Rect ahead = widened(view, kAhead);
    const Rect kept = widened(view, kKept);
    // A Held that was never filled has no tiles, so release does nothing with it.
    for (Held* held : {&held_, &former_}) release(display->pictures(), *held, held->scale == raster ? &kept : &ahead);
}

std::optional<Vec2> Sprite::tiles(float shown) const {
    const float raster = Pictures::rasterScale(shown);
    // Compared by raster scale, not by `shown`, so small zoom changes within one step cost no
    // lookup. An answer of no tiles is remembered too.
    if (raster != tilesScale_) {
        tilesScale_ = raster;
        tiles_ = picture_.empty() ? std::nullopt : Pictures::tiledPixels(picture_, shown);
    }
    return tiles_;
}

std::array<Vec2, 4> Sprite::corners(const Camera& camera, const Rect& share) const {
    const Vec2 extent = size();
    const Affine& toWorld = transform().localToWorld();
    const auto corner = [&](float x, float y) {
        const Vec2 local = (Vec2(x, y) - pivot) * extent;
        return Vec2(camera.worldToScreenPoint({toWorld(local), 0}));
    };
    // A flipped picture shows its left edge on the right, and its top at the bottom.
    const float left = flipX ? 1 - share.min.x : share.min.x;
    // Left and right swap without being sorted, and that is what mirrors the image: under flipX
    // the share 0 to 0.25 gets its left corners at 1 and its right ones at 0.75.
    const float right = flipX ? 1 - share.max.x : share.max.x;
    const float bottom = flipY ? 1 - share.min.y : share.min.y;
    const float top = flipY ? 1 - share.max.y : share.max.y;
    return {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)};
}

// Covers the same area as corners(), but min and max are swapped along with the flip so that the
// box stays ordered: under flipX the share 0 to 0.25 becomes 0.75 to 1. The overlap tests rely on
// that.
Rect Sprite::part(const Rect& share) const {
    const Vec2 extent = size();
    const Affine& toWorld = transform().localToWorld();
    const float left = flipX ? 1 - share.max.x : share.min.x;
    const float right = flipX ? 1 - share.min.x : share.max.x;
    const float bottom = flipY ? 1 - share.max.y : share.min.y;
    const float top = flipY ? 1 - share.min.y : share.max.y;
    return toWorld(Rect{(Vec2(left, bottom) - pivot) * extent, (Vec2(right, top) - pivot) * extent});
}

void Sprite::drawTiles(Painter& painter, const Camera& camera, Pictures& pictures, float shown, Vec2 pixels) {
    const float raster = Pictures::rasterScale(shown);
    // Must come before the loop, which indexes held_.tiles by the grid of this scale.
    if (raster != held_.scale) rescale(pictures, raster, pixels);
    const Rect view = camera.viewRect();
    const Rect ahead = widened(view, kAhead);
    const Rect kept = widened(view, kKept);
    const Grid grid(pixels);
    for (std::size_t index = 0; index < grid.count(); ++index) {
        const Pictures::TileAt at = grid.at(index);
        const Rect share = shareOf(pixels, at);
        const Rect box = part(share);
        // A std::vector<bool> element comes as a proxy, so assigning to `held` writes the mark in
        // held_.tiles; declared as bool it would change only a copy.
        auto held = held_.tiles[index];
        if (box.overlaps(view)) {
            held = true;
            // A tile without a picture yet is skipped but stays marked, and is asked for again at
            // the next draw.
            if (const Picture* art = pictures.tile(picture_, shown, swaps_, at))
                painter.draw(*art, corners(camera, share), color);
        } else if (box.overlaps(ahead)) {
            held = true;
            pictures.prefetchTile(picture_, shown, swaps_, at, false);
        } else if (held && !box.overlaps(kept)) {
            // The mark stays when releaseTile returns false, so a later draw tries again.
            held = !pictures.releaseTile(picture_, shown, swaps_, at);
        }
    }
    release(pictures, former_, &ahead);
}

// Remembers two scales at most. Going from 1 to 2 and back to 1 just swaps the two sets; going on
// from 2 to 3 instead releases the tiles of 1, makes those of 2 the former ones and starts 3 with
// no marks.
void Sprite::rescale(Pictures& pictures, float scale, Vec2 pixels) {
    if (former_.scale == scale) {
        std::swap(held_, former_);
        return;
    }
    // Has to precede the assignment below, which overwrites the marks that say what to release.
    release(pictures, former_, nullptr);
    former_ = std::move(held_);
    held_ = {scale, pixels, std::vector<bool>(Grid(pixels).count(), false)};
}

void Sprite::release(Pictures& pictures, Held& held, const Rect* near) const {
    const Grid grid(held.pixels);
    for (std::size_t index = 0; index < held.tiles.size(); ++index) {
        if (!held.tiles[index]) continue;
        const Pictures::TileAt at = grid.at(index);
        // Each box is worked out from the transform as it is now, so a sprite that has moved is
        // judged by its new place.
        if (near && part(shareOf(held.pixels, at)).overlaps(*near)) continue;
        held.tiles[index] = !pictures.releaseTile(picture_, held.scale, swaps_, at);
    }
}

void Sprite::draw(Painter& painter, const Camera& camera) {
    const Vec2 extent = size();
    Display* display = Display::current();
    // An empty or unknown picture has size zero and so stops here.
    if (extent.x <= 0 || extent.y <= 0 || !display) return;
    Pictures& pictures = display->pictures();
    const float shown = across(camera.pointsPerUnit());
    if (const auto pixels = tiles(shown)) {
        drawTiles(painter, camera, pictures, shown, *pixels);
        return;
    }
    const float raster = Pictures::rasterScale(shown);
    // The raster pointer is reused until the Pictures object, the raster scale or the generation
    // changes. A null result is remembered in the same way, so a missing raster is not asked for
    // at every draw.
    if (artSource_ != &pictures || artScale_ != raster || artGeneration_ != pictures.generation()) {
        artSource_ = &pictures;
        artScale_ = raster;
        artGeneration_ = pictures.generation();
        art_ = pictures.get(picture_, shown, swaps_);
    }
    const Picture* art = art_;
    if (!art) return;

    painter.draw(*art, corners(camera, Rect{Vec2(0), Vec2(1)}), color);
}

}  // namespace ovandrel
