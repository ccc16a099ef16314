/*
 * Renders a glyph once and keeps it: `glyph` answers from the map, or renders the glyph and has
 * `place` find it room on a page, where its pixels wait. `picture` makes a page's texture when it
 * is first asked for and sends the waiting pixels, so it has to follow the `glyph` calls whose
 * glyphs are to be drawn. `drawWith` comes before both, because it may drop the pages and entries,
 * and with them the references that `glyph` returned.
 */
#include "ui/text/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/Pictures.h"

namespace ovandrel {
namespace {

constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtered edge

}  // namespace

struct GlyphAtlas::Page {
    // A glyph placed on the page and its pixels, until they are sent to the texture.
    struct Waiting {
        SDL_Rect target;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels;
    };

    OwnedPicture picture;
    // Made once: a page whose texture went with its display has lost its glyphs.
    bool made = false;
    // The open shelf: glyphs go in from left to right at `shelfX`, and the next shelf starts
    // `shelfHeight` below this top.
    int shelfTop = 0;
    int shelfHeight = 0;
    int shelfX = 0;
    std::vector<Waiting> waiting;

    // Sends only the glyphs added since the last time: the software renderer copies every byte it is sent.
    void upload() {
        SDL_Texture* texture = picture.get().texture;
        for (const Waiting& glyph : waiting)
            SDL_UpdateTexture(texture, &glyph.target, glyph.pixels->pixels, glyph.pixels->pitch);
        waiting.clear();
    }
};

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas(int pageSize, int mostPages) : pageSize_(pageSize), mostPages_(mostPages) {}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry& GlyphAtlas::glyph(FontLibrary& fonts, FontLibrary::Face face, int pixelSize, int outline,
                                           char32_t c) {
    // Keyed by the font and not by the face's place in the chain, so that entries stay right after
    // a change of language.
    const Key key{fonts.fontId(face), pixelSize, outline, c};
    if (auto found = entries_.find(key); found != entries_.end()) return found->second;
    Entry entry;
    auto picture = fonts.render(face, pixelSize, outline, c);
    // A glyph without a picture is stored too, with page -1, so that it is not rendered again at
    // the next request.
    if (picture && picture->w > 0 && picture->h > 0) {
        if (!place(picture->w, picture->h, entry)) throw std::runtime_error("glyph larger than an atlas page");
        Page& page = *pages_[static_cast<std::size_t>(entry.page)];
        const SDL_Rect target{static_cast<int>(entry.source.min.x), static_cast<int>(entry.source.min.y), picture->w,
                              picture->h};
        if (picture->format->format != SDL_PIXELFORMAT_RGBA32)
            picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!picture) throw std::runtime_error(std::string("glyph: ") + SDL_GetError());
        page.waiting.push_back({target, std::move(picture)});
        // With an overhang of -2 and an outline of 3 the picture starts 5 pixels left of the
        // glyph's place and 3 above it.
        entry.offset =
            Vec2(static_cast<float>(fonts.overhang(face, pixelSize, c) - outline), -static_cast<float>(outline));
    }
    return entries_.emplace(key, entry).first->second;
}

bool GlyphAtlas::place(int width, int height, Entry& entry) {
    if (width + kPadding > pageSize_ || height + kPadding > pageSize_) return false;
    // The loop needs no end of its own: a glyph that passed the check above fits on a new, empty
    // page.
    for (std::size_t index = 0;; ++index) {
        if (index == pages_.size()) {
            if (static_cast<int>(pages_.size()) == mostPages_) {
                logs::warning("the glyph atlas holds {} pages: text is drawn at too many sizes", mostPages_);
            }
            pages_.push_back(std::make_unique<Page>());
        }
        Page& page = *pages_[index];
        // On a page of 512, a glyph 20 wide at `shelfX` 500 would need 521, so a new shelf opens
        // under the tallest glyph of the old one. If the glyph is too tall for what is left, the
        // next page is tried; this one may still take a lower glyph later.
        if (page.shelfX + width + kPadding > pageSize_) {
            page.shelfTop += page.shelfHeight;
            page.shelfX = 0;
            page.shelfHeight = 0;
        }
        if (page.shelfTop + height + kPadding > pageSize_) continue;
        entry.page = static_cast<int>(index);
        entry.source = {Vec2(page.shelfX, page.shelfTop), Vec2(page.shelfX + width, page.shelfTop + height)};
        page.shelfX += width + kPadding;
        page.shelfHeight = std::max(page.shelfHeight, height + kPadding);
        return true;
    }
}

void GlyphAtlas::drawWith(Pictures& pictures) {
    const bool lost =
        std::any_of(pages_.begin(), pages_.end(), [](const auto& page) { return page->made && !page->picture; });
    if (lost || (owner_ && owner_ != &pictures)) {
        // Cleared together, since an entry's page is an index into `pages_`.
        pages_.clear();
        entries_.clear();
    }
    owner_ = &pictures;
}

const Picture* GlyphAtlas::picture(Pictures& pictures, int index) {
    Page& page = *pages_.at(static_cast<std::size_t>(index));
    if (!page.made) {
        Image blank{pageSize_, pageSize_, {}};
        blank.rgba.assign(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_), 0);
        page.picture = pictures.make(blank, Vec2(static_cast<float>(pageSize_)));
        page.made = true;
    }
    if (!page.picture) return nullptr;
    // Updated in place: glyphs already waiting to be drawn from this page keep their texture.
    page.upload();
    return &page.picture.get();
}

}  // namespace ovandrel
