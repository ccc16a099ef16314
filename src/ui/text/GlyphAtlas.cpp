#include "ui/text/GlyphAtlas.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "base/Log.h"
#include "engine/Pictures.h"

namespace ovandrel {
namespace {

constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtered edge

}  // namespace

struct GlyphAtlas::Page {
    SDL_Surface* surface = nullptr;
    OwnedPicture picture;
    Pictures* owner = nullptr;
    int shelfTop = 0;
    int shelfHeight = 0;
    int shelfX = 0;
    // What the texture lacks: all of it, or the glyphs added since it was last brought up to date.
    bool stale = true;
    SDL_Rect added{0, 0, 0, 0};

    void markAdded(const SDL_Rect& glyph) {
        if (SDL_RectEmpty(&added)) {
            added = glyph;
        } else {
            SDL_UnionRect(&added, &glyph, &added);
        }
    }
    // Sends only what changed: the whole page is many times the size of a panel's worth of new glyphs, and the
    // software renderer copies every byte of it.
    void upload() {
        SDL_Texture* texture = picture.get().texture;
        if (stale) {
            SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
        } else if (!SDL_RectEmpty(&added)) {
            const auto* first = static_cast<const std::uint8_t*>(surface->pixels) +
                                static_cast<std::ptrdiff_t>(added.y) * surface->pitch +
                                static_cast<std::ptrdiff_t>(added.x) * surface->format->BytesPerPixel;
            SDL_UpdateTexture(texture, &added, first, surface->pitch);
        }
        stale = false;
        added = {0, 0, 0, 0};
    }

    ~Page() { SDL_FreeSurface(surface); }
};

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas(int pageSize, int mostPages) : pageSize_(pageSize), mostPages_(mostPages) {}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry& GlyphAtlas::glyph(FontLibrary& fonts, FontLibrary::Face face, int pixelSize, int outline,
                                           char32_t c) {
    const Key key{fonts.fontId(face), pixelSize, outline, c};
    if (auto found = entries_.find(key); found != entries_.end()) return found->second;
    Entry entry;
    auto picture = fonts.render(face, pixelSize, outline, c);
    if (picture && picture->w > 0 && picture->h > 0) {
        if (!place(picture->w, picture->h, entry)) throw std::runtime_error("glyph larger than an atlas page");
        Page& page = *pages_[static_cast<std::size_t>(entry.page)];
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_Rect target{static_cast<int>(entry.source.min.x), static_cast<int>(entry.source.min.y), picture->w,
                        picture->h};
        SDL_BlitSurface(picture.get(), nullptr, page.surface, &target);
        page.markAdded(target);
        entry.offset =
            Vec2(static_cast<float>(fonts.overhang(face, pixelSize, c) - outline), -static_cast<float>(outline));
    }
    return entries_.emplace(key, entry).first->second;
}

bool GlyphAtlas::place(int width, int height, Entry& entry) {
    if (width + kPadding > pageSize_ || height + kPadding > pageSize_) return false;
    for (std::size_t index = 0;; ++index) {
        if (index == pages_.size()) {
            if (static_cast<int>(pages_.size()) == mostPages_) {
                logs::warning("the glyph atlas holds {} pages: text is drawn at too many sizes", mostPages_);
            }
            auto page = std::make_unique<Page>();
            page->surface = SDL_CreateRGBSurfaceWithFormat(0, pageSize_, pageSize_, 32, SDL_PIXELFORMAT_RGBA32);
            if (!page->surface) throw std::runtime_error(std::string("atlas page: ") + SDL_GetError());
            SDL_FillRect(page->surface, nullptr, 0);
            pages_.push_back(std::move(page));
        }
        Page& page = *pages_[index];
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

const Picture* GlyphAtlas::picture(Pictures& pictures, int index) {
    Page& page = *pages_.at(static_cast<std::size_t>(index));
    // A new display, or one in place of a closed one, needs the page anew.
    if (page.owner != &pictures || !page.picture) {
        Image blank{pageSize_, pageSize_, {}};
        blank.rgba.assign(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_), 0);
        page.picture = pictures.make(blank, Vec2(static_cast<float>(pageSize_)));
        page.owner = &pictures;
        page.stale = true;
    }
    if (!page.picture) return nullptr;
    // Updated in place: glyphs already waiting to be drawn from this page keep their texture.
    page.upload();
    return &page.picture.get();
}

}  // namespace ovandrel
