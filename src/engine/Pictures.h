#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace ovandrel {

/// Pixels in memory, red, green, blue and alpha a byte each, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;
};

/// A picture that its owner made and that goes with it, for things drawn often anew such as text.
class OwnedPicture {
public:
    OwnedPicture() = default;
    explicit OwnedPicture(Picture picture) : picture_(picture) {}
    OwnedPicture(OwnedPicture&& other) noexcept;
    OwnedPicture& operator=(OwnedPicture&& other) noexcept;
    ~OwnedPicture();

    const Picture& get() const { return picture_; }
    explicit operator bool() const { return static_cast<bool>(picture_); }

private:
    Picture picture_;
};

/// The game's art: SVG and PNG files from `resources/`, rasterised once each at the scale at which they are drawn,
/// and packed into atlas pages so that many are drawn at a time.
class Pictures {
public:
    explicit Pictures(SDL_Renderer* renderer);
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    ~Pictures();

    /// The picture `name` ("Art/Sheep/body.svg") drawn at `scale` device pixels per logical unit, with `swaps`
    /// applied. Scales are rounded up to a few steps, so that small changes reuse the raster. None, with a warning
    /// once, when the file is missing or unreadable.
    const Picture* get(std::string_view name, float scale, const ColorSwaps& swaps = {});

    /// A picture of `image` of its own, outside the atlas; `size` is its size in logical units.
    OwnedPicture make(const Image& image, Vec2 size);

    /// A drawing's size at the design scale, read from the file without rasterising it; none when unreadable.
    static std::optional<Vec2> naturalSize(std::string_view name);

    /// The rounded scale at which a picture drawn at `scale` is rasterised.
    static float rasterScale(float scale);

    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Page;

    SDL_Surface* rasterise(std::string_view name, const std::string& text, Vec2 pixels) const;
    Picture pack(SDL_Surface* surface, Vec2 size);

    SDL_Renderer* renderer_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<SDL_Texture*> ownTextures_;
    std::map<std::string, std::optional<Picture>, std::less<>> cache_;
};

}  // namespace ovandrel
