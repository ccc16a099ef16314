#include "engine/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <glm/common.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <semaphore>
#include <thread>

#include "base/Log.h"
#include "engine/Resources.h"

namespace ovandrel {
namespace {

constexpr int kGap = 2;
// A picture larger than this on either side, a backdrop, takes a texture of its own, which can go when the scenes that
// drew it go.
constexpr int kLargeSide = 512;
// The interface's art larger than this on either side, a panel's, takes a texture of its own, which can go once the
// interface no longer shows it: on a page it would be kept for good. Smaller art, such as icons, is many pictures of
// little weight.
constexpr int kPagedSide = 128;
// Pages are held whole however little they hold, and the last page is the one partly filled: pages as tall as the
// largest picture that they take waste little there.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = kLargeSide + kGap;
// Scales are rounded up to quarter steps of doubling: a raster is at most a fifth larger than it is drawn.
constexpr float kStepsPerDoubling = 4;
constexpr float kLargestRaster = 4096;
constexpr int kClearRows = 64;
// Allocations from this size on are mapped apart from the allocator's pools.
constexpr int kMappedFrom = 256 * 1024;
// A closed panel's art goes a second after it was last shown: a panel opened again at once finds it.
constexpr double kUnshownFor = 1;
// Workers that rasterise ahead of drawing; the frame's own thread is one more.
constexpr int kMostWorkers = 3;

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool isSvg(std::string_view name) {
    return endsWith(name, ".svg");
}

std::optional<float> attribute(std::string_view tag, std::string_view name) {
    const std::string key = fmt::format(" {}=\"", name);
    const auto at = tag.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string value(tag.substr(at + key.size(), tag.find('"', at + key.size()) - at - key.size()));
    if (value.find('%') != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    return end != value.c_str() && number > 0 ? std::optional(number) : std::nullopt;
}

std::optional<Vec2> svgSize(std::string_view text) {
    const auto open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open, text.find('>', open) - open);
    const auto width = attribute(tag, "width");
    const auto height = attribute(tag, "height");
    if (width && height) return Vec2(*width, *height);
    const auto box = tag.find(" viewBox=\"");
    if (box == std::string_view::npos) return std::nullopt;
    float x = 0, y = 0, w = 0, h = 0;
    const std::string numbers(tag.substr(box + 10, tag.find('"', box + 10) - box - 10));
    if (std::sscanf(numbers.c_str(), "%f %f %f %f", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0) return std::nullopt;
    return Vec2(w, h);
}

std::optional<Vec2> pngSize(std::string_view bytes) {
    constexpr std::size_t kHeaderEnd = 24;
    if (bytes.size() < kHeaderEnd || bytes.substr(1, 3) != "PNG") return std::nullopt;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<float>(value);
    };
    return Vec2(word(16), word(20));
}

// The drawing `text` of `size` cut to `window`, in the units of its width and height: its root takes the window's
// size and shows only the part of its view box within it, stretched to fit without regard to proportion.
std::optional<std::string> svgWindow(std::string_view text, Vec2 size, const Rect& window) {
    const auto open = text.find("<svg");
    const auto close = open == std::string_view::npos ? open : text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open, close - open);
    Rect box{Vec2(0), size};
    if (const auto at = tag.find(" viewBox=\""); at != std::string_view::npos) {
        const std::string numbers(tag.substr(at + 10, tag.find('"', at + 10) - at - 10));
        float x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(numbers.c_str(), "%f %f %f %f", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0) return std::nullopt;
        box = {{x, y}, {x + w, y + h}};
    }
    // The root's own attributes that place the drawing go; the window's take their place.
    std::string root(tag);
    for (const char* placing : {" width=\"", " height=\"", " viewBox=\"", " preserveAspectRatio=\""}) {
        if (const auto at = root.find(placing); at != std::string::npos)
            root.erase(at, root.find('"', at + std::strlen(placing)) + 1 - at);
    }
    const Vec2 perUnit = box.size() / size;
    const Vec2 from = box.min + window.min * perUnit;
    const Vec2 extent = window.size() * perUnit;
    root += fmt::format(R"( width="{:.6f}" height="{:.6f}" viewBox="{:.6f} {:.6f} {:.6f} {:.6f}" )"
                        R"(preserveAspectRatio="none")",
                        window.size().x, window.size().y, from.x, from.y, extent.x, extent.y);
    std::string result;
    result.reserve(text.size() + root.size());
    result.append(text.substr(0, open)).append(root).append(text.substr(close));
    return result;
}

// Replaces every colour at once, without regard to case, so that one swap never feeds another.
std::string withSwaps(std::string_view text, const ColorSwaps& swaps) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const ColorSwaps::value_type* match = nullptr;
        if (text[i] == '#') {
            for (const auto& swap : swaps) {
                const std::string_view candidate = text.substr(i, swap.first.size());
                const bool same =
                    candidate.size() == swap.first.size() &&
                    std::equal(candidate.begin(), candidate.end(), swap.first.begin(), [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) ==
                               std::tolower(static_cast<unsigned char>(b));
                    });
                if (same) match = &swap;
            }
        }
        if (match) {
            result += match->second;
            i += match->first.size() - 1;
        } else {
            result += text[i];
        }
    }
    return result;
}

const ColorSwaps kNoSwaps;

#if defined(__has_feature)
#define OVANDREL_HAS_FEATURE(what) __has_feature(what)
#else
#define OVANDREL_HAS_FEATURE(what) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || OVANDREL_HAS_FEATURE(address_sanitizer) || \
    OVANDREL_HAS_FEATURE(thread_sanitizer)
#define OVANDREL_SANITIZED_ALLOCATOR 1
#else
#define OVANDREL_SANITIZED_ALLOCATOR 0
#endif

// Holds one of the workers' places while a picture is rasterised ahead, so that the workers leave a core or more to
// the frames. The last worker to fall idle gives back to the system what the rasterising freed: the drawing's text
// and the reader's makings come and go by the hundred kilobytes in the workers' own pools, below the size that is
// mapped apart, and stay resident there otherwise. It takes well under a millisecond, off the frame's thread.
class WorkerTurn {
public:
    WorkerTurn() {
        places().acquire();
        ++busy();
    }
    ~WorkerTurn() {
        if (--busy() == 0) giveBackFreed();
        places().release();
    }
    WorkerTurn(const WorkerTurn&) = delete;
    WorkerTurn& operator=(const WorkerTurn&) = delete;

private:
    static std::atomic<int>& busy() {
        static std::atomic<int> count{0};
        return count;
    }
    // A sanitizer's allocator stands in for the C library's, whose pools are then not to be trimmed.
    static void giveBackFreed() {
#if defined(__GLIBC__) && !OVANDREL_SANITIZED_ALLOCATOR
        malloc_trim(0);
#endif
    }
    static std::counting_semaphore<kMostWorkers>& places() {
        static std::counting_semaphore<kMostWorkers> free(
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostWorkers));
        return free;
    }
};

}  // namespace

// A page is filled by its skyline: each picture goes as low as it can, then as far left, on top of those already
// there. Shelves would leave the room above every picture lower than the tallest beside it empty, which with the
// farm's mix of tall and flat art was half of each page.
struct Pictures::Page {
    // A stretch of the page's columns and the first row free above everything placed in them, left to right across
    // the whole width.
    struct Stretch {
        int x;
        int y;
        int width;
    };

    SDL_Texture* texture = nullptr;
    std::vector<Stretch> skyline{{0, 0, kPageWidth}};

    // Nothing lies against the page's right or bottom edge: the software renderer may read a pixel beyond what it
    // draws, and past the page's last row lies memory that is not the page's.
    std::optional<SDL_Rect> place(int width, int height) {
        const int across = width + kGap;
        const int down = height + kGap;
        std::optional<SDL_Rect> best;
        for (std::size_t i = 0; i < skyline.size() && skyline[i].x + across <= kPageWidth; ++i) {
            const int x = skyline[i].x;
            int top = 0;
            for (std::size_t j = i; j < skyline.size() && skyline[j].x < x + across; ++j)
                top = std::max(top, skyline[j].y);
            if (top + down <= kPageHeight && (!best || top < best->y)) best = SDL_Rect{x, top, width, height};
        }
        if (best) raise(best->x, across, best->y + down);
        return best;
    }

    // The columns from `x`, `across` of them, are taken up to row `y`.
    void raise(int x, int across, int y) {
        std::vector<Stretch> next;
        next.reserve(skyline.size() + 2);
        const auto add = [&next](Stretch stretch) {
            if (!next.empty() && next.back().y == stretch.y) {
                next.back().width += stretch.width;
            } else {
                next.push_back(stretch);
            }
        };
        bool raised = false;
        for (const Stretch& each : skyline) {
            const int end = each.x + each.width;
            if (each.x < x) add({each.x, each.y, std::min(end, x) - each.x});
            if (!raised && end > x) {
                add({x, y, across});
                raised = true;
            }
            const int from = std::max(each.x, x + across);
            if (end > from) add({from, each.y, end - from});
        }
        skyline = std::move(next);
    }
};

OwnedPicture::OwnedPicture(OwnedPicture&& other) noexcept
    : picture_(std::exchange(other.picture_, {})), renderer_(std::move(other.renderer_)) {}

OwnedPicture& OwnedPicture::operator=(OwnedPicture&& other) noexcept {
    if (this != &other) {
        release();
        picture_ = std::exchange(other.picture_, {});
        renderer_ = std::move(other.renderer_);
    }
    return *this;
}

OwnedPicture::~OwnedPicture() {
    release();
}

void OwnedPicture::release() {
    if (picture_.texture && !renderer_.expired()) SDL_DestroyTexture(picture_.texture);
    picture_ = {};
}

Pictures::Pictures(SDL_Renderer* renderer) : renderer_(renderer) {
#ifdef __GLIBC__
    // Rasters and their makings come and go by the megabyte, on the workers too. Left to itself the allocator soon
    // serves blocks of that size from its pools, where they stay resident once freed; mapped apart, they go back to
    // the system as they are freed.
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

Pictures::~Pictures() {
    for (auto& [key, raster] : rasters_) SDL_FreeSurface(raster.surface.get());
    for (const auto& page : pages_) SDL_DestroyTexture(page->texture);
    for (SDL_Texture* texture : ownTextures_) SDL_DestroyTexture(texture);
}

float Pictures::rasterScale(float scale) {
    if (scale <= 0) return 1;
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling - 1e-3f) / kStepsPerDoubling);
}

std::optional<Vec2> Pictures::naturalSize(std::string_view name) {
    static std::map<std::string, std::optional<Vec2>, std::less<>> sizes;
    if (const auto found = sizes.find(name); found != sizes.end()) return found->second;
    const auto text = Resources::read(name);
    std::optional<Vec2> size;
    if (text) size = isSvg(name) ? svgSize(*text) : pngSize(*text);
    sizes.emplace(std::string(name), size);
    return size;
}

Vec2 Pictures::rasterPixels(Vec2 size, float raster) {
    return glm::min(glm::ceil(size * raster), Vec2(kLargestRaster));
}

std::optional<std::pair<std::string, Vec2>> Pictures::source(std::string_view name, const ColorSwaps& swaps) {
    const auto size = naturalSize(name);
    const auto text = size ? Resources::read(name) : std::nullopt;
    if (!text) return std::nullopt;
    return std::pair{isSvg(name) ? withSwaps(*text, swaps) : *text, *size};
}

const Picture* Pictures::get(std::string_view name, float scale, const ColorSwaps& swaps) {
    Made& made = entry(name, scale, swaps, false);
    made.drawnElsewhere = true;
    return shown(made);
}

const Picture* Pictures::forInterface(std::string_view name, float scale) {
    Made& made = entry(name, scale, kNoSwaps, true);
    if (!made.shownAt) made.shownAt = 0;
    made.shownNow = true;
    return shown(made);
}

void Pictures::letGoUnshown(double now) {
    bool letGo = false;
    for (auto at = cache_.begin(); at != cache_.end();) {
        Made& made = at->second;
        if (made.own && !made.drawnElsewhere && made.shownAt) {
            if (std::exchange(made.shownNow, false)) made.shownAt = now;
            if (now - *made.shownAt >= kUnshownFor) {
                std::erase(ownTextures_, made.picture->texture);
                SDL_DestroyTexture(made.picture->texture);
                at = cache_.erase(at);
                letGo = true;
                continue;
            }
        }
        ++at;
    }
    if (letGo) ++generation_;
}

Pictures::Made& Pictures::entry(std::string_view name, float scale, const ColorSwaps& swaps, bool interface) {
    const bool svg = isSvg(name);
    const float raster = svg ? rasterScale(scale) : 1;
    const KeyView key{name, raster, svg ? swaps : kNoSwaps};
    if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
    auto [surface, size] = takeAhead(key);
    if (!surface) {
        if (const auto drawing = source(name, key.swaps)) {
            surface = rasterise(svg, drawing->first, svg ? rasterPixels(drawing->second, raster) : Vec2(0));
            size = drawing->second;
        }
    }
    Made made;
    if (surface) {
        made = pack(surface, size, false, interface);
        SDL_FreeSurface(surface);
    }
    keep(key, std::move(made));
    return cache_.find(key)->second;
}

std::pair<SDL_Surface*, Vec2> Pictures::takeAhead(const KeyView& key) {
    const auto ahead = rasters_.find(key);
    if (ahead == rasters_.end()) return {nullptr, Vec2(0)};
    const std::pair made{ahead->second.surface.get(), ahead->second.size};
    rasters_.erase(ahead);
    return made;
}

const Picture* Pictures::keep(const KeyView& key, Made made) {
    if (!made.picture) logs::warning("the picture \"{}\" could not be read", key.name);
    return shown(cache_.emplace(Key{std::string(key.name), key.scale, key.swaps, key.column}, made).first->second);
}

const Picture* Pictures::shown(const Made& made) {
    return made.picture ? &*made.picture : nullptr;
}

// Only drawings go ahead: SDL_image starts its PNG reader on first use, which is not safe on two threads at once.
void Pictures::prefetch(std::string_view name, float scale, const ColorSwaps& swaps) {
    if (!isSvg(name)) return;
    const float raster = rasterScale(scale);
    const KeyView key{name, raster, swaps};
    if (cache_.find(key) != cache_.end() || rasters_.find(key) != rasters_.end()) return;
    auto drawing = source(name, swaps);
    if (!drawing) return;  // `get` tells of it
    const Vec2 pixels = rasterPixels(drawing->second, raster);
    auto surface = std::async(std::launch::async, [text = std::move(drawing->first), pixels] {
        const WorkerTurn turn;
        return rasterise(true, text, pixels);
    });
    rasters_.emplace(Key{std::string(name), raster, swaps}, Raster{std::move(surface), drawing->second});
}

std::optional<Vec2> Pictures::tiledPixels(std::string_view name, float scale) {
    if (!isSvg(name)) return std::nullopt;
    const auto size = naturalSize(name);
    if (!size) return std::nullopt;
    const Vec2 pixels = glm::ceil(*size * rasterScale(scale));
    if (pixels.x <= kLargeSide || pixels.y > kLargestRaster) return std::nullopt;
    return pixels;
}

const Picture* Pictures::tile(std::string_view name, float scale, const ColorSwaps& swaps, int column) {
    const float raster = rasterScale(scale);
    const KeyView key{name, raster, swaps, column};
    if (const auto found = cache_.find(key); found != cache_.end()) return shown(found->second);
    auto [surface, size] = takeAhead(key);
    if (!surface) {
        const auto pixels = tiledPixels(name, scale);
        if (const auto drawing = pixels ? source(name, swaps) : std::nullopt) {
            surface = rasteriseColumn(drawing->first, drawing->second, *pixels, column);
            size = drawing->second;
        }
    }
    Made made;
    if (surface) {
        // The column's share of the drawing's own size.
        const float share = static_cast<float>(surface->w) / std::ceil(size.x * raster);
        made = pack(surface, {size.x * share, size.y}, true);
        SDL_FreeSurface(surface);
    }
    return keep(key, std::move(made));
}

void Pictures::prefetchTile(std::string_view name, float scale, const ColorSwaps& swaps, int column) {
    const float raster = rasterScale(scale);
    const KeyView key{name, raster, swaps, column};
    if (cache_.find(key) != cache_.end() || rasters_.find(key) != rasters_.end()) return;
    const auto pixels = tiledPixels(name, scale);
    auto drawing = pixels ? source(name, swaps) : std::nullopt;
    if (!drawing) return;  // `tile` tells of it
    auto surface = std::async(std::launch::async,
                              [text = std::move(drawing->first), size = drawing->second, whole = *pixels, column] {
                                  const WorkerTurn turn;
                                  return rasteriseColumn(text, size, whole, column);
                              });
    rasters_.emplace(Key{std::string(name), raster, swaps, column}, Raster{std::move(surface), drawing->second});
}

void Pictures::releaseTile(std::string_view name, float scale, const ColorSwaps& swaps, int column) {
    const KeyView key{name, rasterScale(scale), swaps, column};
    const auto found = cache_.find(key);
    if (found == cache_.end()) return;
    if (found->second.picture) {
        std::erase(ownTextures_, found->second.picture->texture);
        SDL_DestroyTexture(found->second.picture->texture);
    }
    cache_.erase(found);
}

std::size_t Pictures::tileCount() const {
    const auto tiled = [](const auto& entry) { return entry.first.column != kWhole; };
    return static_cast<std::size_t>(std::count_if(cache_.begin(), cache_.end(), tiled) +
                                    std::count_if(rasters_.begin(), rasters_.end(), tiled));
}

void Pictures::releaseLarge() {
    const auto before = cache_.size();
    std::erase_if(cache_, [this](auto& entry) {
        const Made& made = entry.second;
        if (!made.large || !made.picture) return false;
        std::erase(ownTextures_, made.picture->texture);
        SDL_DestroyTexture(made.picture->texture);
        return true;
    });
    if (cache_.size() != before) ++generation_;
}

SDL_Surface* Pictures::rasteriseColumn(const std::string& text, Vec2 size, Vec2 pixels, int column) {
    const int left = column * kTileWidth;
    const int width = std::min(kTileWidth, static_cast<int>(pixels.x) - left);
    if (column < 0 || width <= 0) return nullptr;
    // SDL_image draws the whole at one scale both ways, the larger that fits its pixels; the column keeps it.
    const float perPixel = 1 / std::min(pixels.x / size.x, pixels.y / size.y);
    const Rect window{{static_cast<float>(left) * perPixel, 0},
                      {static_cast<float>(left + width) * perPixel, pixels.y * perPixel}};
    const auto cut = svgWindow(text, size, window);
    SDL_Surface* made = cut ? rasterise(true, *cut, Vec2(static_cast<float>(width), pixels.y)) : nullptr;
    if (!made || (made->w == width && made->h == static_cast<int>(pixels.y))) return made;
    // Rounding may leave the raster a pixel larger than the column: its part within the column is kept.
    SDL_Surface* exact =
        SDL_CreateRGBSurfaceWithFormat(0, width, static_cast<int>(pixels.y), 32, SDL_PIXELFORMAT_RGBA32);
    if (exact) {
        SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(made, nullptr, exact, nullptr);
    }
    SDL_FreeSurface(made);
    return exact;
}

SDL_Surface* Pictures::rasterise(bool svg, const std::string& text, Vec2 pixels) {
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* loaded = svg ? IMG_LoadSizedSVG_RW(source, static_cast<int>(pixels.x), static_cast<int>(pixels.y))
                              : IMG_Load_RW(source, 0);
    SDL_RWclose(source);
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// Only the pictures with textures of their own are looked at: the backdrops among them are the ones worth drawing
// without blending.
bool Pictures::opaque(const SDL_Surface* surface) {
    constexpr int kAlphaByte = 3;
    constexpr std::uint8_t kOpaque = 255;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + kAlphaByte] != kOpaque) return false;
        }
    }
    return true;
}

// Only a middle that spans most of the picture is worth the look: that of a panel's frame, stretched across a panel.
void Pictures::findFlatMiddle(const SDL_Surface* surface, Vec2 corner, Vec2 texture, Picture& picture) {
    constexpr int kLeastShare = 3;  // a third of the picture each way, at the least
    const int width = surface->w;
    const int height = surface->h;
    const auto pixel = [surface](int x, int y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint32_t value = 0;
        std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
        return value;
    };
    const int midX = width / 2;
    const int midY = height / 2;
    const std::uint32_t colour = pixel(midX, midY);
    int left = midX, right = midX, top = midY, bottom = midY;
    while (left > 0 && pixel(left - 1, midY) == colour) --left;
    while (right + 1 < width && pixel(right + 1, midY) == colour) ++right;
    while (top > 0 && pixel(midX, top - 1) == colour) --top;
    while (bottom + 1 < height && pixel(midX, bottom + 1) == colour) ++bottom;
    const auto plain = [&] {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (pixel(x, y) != colour) return false;
            }
        }
        return true;
    };
    // Rounded corners cut into the box that the middle row and column span: it shrinks until they are left out.
    constexpr int kSteps = 16;
    const int step = std::max({1, width / kSteps, height / kSteps});
    for (;;) {
        if ((right - left + 1) * kLeastShare < width || (bottom - top + 1) * kLeastShare < height) return;
        if (plain()) break;
        left += step;
        right -= step;
        top += step;
        bottom -= step;
    }
    picture.flatMin = (corner + Vec2(static_cast<float>(left), static_cast<float>(top))) / texture;
    picture.flatMax = (corner + Vec2(static_cast<float>(right + 1), static_cast<float>(bottom + 1))) / texture;
    picture.flatColour = colour;
}

Pictures::Made Pictures::pack(SDL_Surface* surface, Vec2 size, bool own, bool interface) {
    const Vec2 pixels(static_cast<float>(surface->w), static_cast<float>(surface->h));
    const bool large = own || surface->w > kLargeSide || surface->h > kLargeSide;
    const bool apart = interface && (surface->w > kPagedSide || surface->h > kPagedSide);
    if (large || apart) {
        // A texture of its own, with the same clear margin on the right and at the bottom as a page's pictures have.
        SDL_Texture* texture = clearTexture(surface->w + kGap, surface->h + kGap);
        const SDL_Rect where{0, 0, surface->w, surface->h};
        SDL_UpdateTexture(texture, &where, surface->pixels, surface->pitch);
        ownTextures_.push_back(texture);
        Picture picture{texture, Vec2(0), pixels / (pixels + Vec2(kGap)), pixels, size, opaque(surface)};
        findFlatMiddle(surface, Vec2(0), pixels + Vec2(kGap), picture);
        return {picture, large, !large};
    }
    std::optional<SDL_Rect> spot;
    Page* page = nullptr;
    for (const auto& each : pages_) {
        if ((spot = each->place(surface->w, surface->h))) {
            page = each.get();
            break;
        }
    }
    if (!spot) {
        auto fresh = std::make_unique<Page>();
        fresh->texture = clearTexture(kPageWidth, kPageHeight);
        spot = fresh->place(surface->w, surface->h);
        page = fresh.get();
        pages_.push_back(std::move(fresh));
    }
    SDL_UpdateTexture(page->texture, &*spot, surface->pixels, surface->pitch);
    const Vec2 corner(static_cast<float>(spot->x), static_cast<float>(spot->y));
    const Vec2 pageSize(static_cast<float>(kPageWidth), static_cast<float>(kPageHeight));
    Picture picture{page->texture, corner / pageSize, (corner + pixels) / pageSize, pixels, size};
    findFlatMiddle(surface, corner, pageSize, picture);
    return {picture};
}

OwnedPicture Pictures::make(const Image& image, Vec2 size) {
    // Made whole, as callers update it whole in place (the glyph atlas keeps its own clear margins).
    SDL_Texture* texture = clearTexture(image.width, image.height);
    if (!texture) return {};
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    const Vec2 pixels(static_cast<float>(image.width), static_cast<float>(image.height));
    return OwnedPicture(Picture{texture, Vec2(0), Vec2(1), pixels, size}, rendererLife_);
}

SDL_Texture* Pictures::clearTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    // Cleared a band at a time: a clear copy of a whole page would outweigh what most pictures hold.
    const int band = std::min(height, kClearRows);
    const std::vector<std::uint32_t> clear(static_cast<std::size_t>(width) * static_cast<std::size_t>(band), 0);
    for (int top = 0; top < height; top += band) {
        const SDL_Rect rows{0, top, width, std::min(band, height - top)};
        SDL_UpdateTexture(texture, &rows, clear.data(), width * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace ovandrel
