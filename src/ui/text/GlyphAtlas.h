#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "base/Math.h"
#include "engine/Picture.h"
#include "ui/text/FontLibrary.h"

namespace ovandrel {

class Pictures;

/// The pictures of every glyph drawn so far, packed in shelves onto pages, so that a label draws from one texture or
/// few. Glyphs are rasterised at the pixel size of the screen and kept: a page only ever gains glyphs, so
/// that what was drawn from it stays valid while the frame is drawn. A page lives in its texture alone; a glyph's
/// pixels are kept only until they reach it.
class GlyphAtlas {
public:
    struct Entry {
        int page = -1;   ///< -1 for a glyph with no picture, such as a space
        Rect source;     ///< pixels on the page
        Vec2 offset{0};  ///< from the glyph's place in the layout to the picture's top left
    };

    static GlyphAtlas& shared();

    /// Past `expectedPages` pages a warning tells of text drawn at too many sizes. Pages are small enough that the
    /// last one, only partly filled, wastes little: the farm's text in English fills less than two.
    explicit GlyphAtlas(int pageSize = 512, int expectedPages = 32);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Entry& glyph(FontLibrary& fonts, FontLibrary::Face face, int pixelSize, int outline, char32_t c);

    int pageSize() const { return pageSize_; }
    std::size_t pageCount() const { return pages_.size(); }

    /// Readies the atlas to draw with `pictures`. The pages live in the textures of one display: for another, or
    /// once theirs has closed, every glyph is forgotten and drawn anew as it is asked for.
    void drawWith(Pictures& pictures);
    /// The page as a picture of `pictures`, brought up to date with the glyphs added since it was last asked for.
    const Picture* picture(Pictures& pictures, int page);

private:
    struct Page;
    using Key = std::tuple<int, int, int, char32_t>;

    bool place(int width, int height, Entry& entry);

    int pageSize_;
    int mostPages_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::map<Key, Entry> entries_;
    Pictures* owner_ = nullptr;
};

}  // namespace ovandrel
