#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "base/Math.h"
#include "ui/text/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ovandrel {

/// The pictures of every glyph drawn so far, packed in shelves onto a few large pages, so that a whole label draws
/// from one texture. Glyphs are rasterised at the pixel size of the screen and kept until the atlas is full.
class GlyphAtlas {
public:
    struct Entry {
        int page = -1;   ///< -1 for a glyph with no picture, such as a space
        Rect source;     ///< pixels on the page
        Vec2 offset{0};  ///< from the glyph's place in the layout to the picture's top left
    };

    static GlyphAtlas& shared();

    explicit GlyphAtlas(int pageSize = 1024, int mostPages = 8);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Entry& glyph(FontLibrary& fonts, FontLibrary::Face face, int pixelSize, int outline, char32_t c);

    /// Changes when the atlas was emptied to make room, which leaves every earlier entry stale.
    int generation() const { return generation_; }
    int pageSize() const { return pageSize_; }
    std::size_t pageCount() const { return pages_.size(); }

    /// The page as a texture of `renderer`, brought up to date with the glyphs added since it was last asked for.
    SDL_Texture* texture(SDL_Renderer* renderer, int page);

private:
    struct Page;
    using Key = std::tuple<int, int, int, char32_t>;

    bool place(int width, int height, Entry& entry);
    void clear();

    int pageSize_;
    int mostPages_;
    int generation_ = 0;
    std::vector<std::unique_ptr<Page>> pages_;
    std::map<Key, Entry> entries_;
};

}  // namespace ovandrel
