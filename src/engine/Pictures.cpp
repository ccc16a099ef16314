#include "engine/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <glm/common.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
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

// The box of a path's points, when it moves and draws by absolute points alone (M, L, Q, C and Z), whose numbers then
// come in pairs; a smooth curve's control point, the mirror of the one before, would lie outside it.
std::optional<Rect> pathBox(std::string_view element) {
    const auto at = element.find(" d=\"");
    if (at == std::string_view::npos) return std::nullopt;
    const std::string data(element.substr(at + 4, element.find('"', at + 4) - at - 4));
    for (const char each : data) {
        if (std::isalpha(static_cast<unsigned char>(each)) && std::strchr("MLQCZe", each) == nullptr)
            return std::nullopt;
    }
    std::optional<Rect> box;
    const char* next = data.c_str();
    for (;;) {
        while (*next != 0 && std::strchr("MLQCZ, ", *next) != nullptr) ++next;
        if (*next == 0) return box;
        char* end = nullptr;
        const float x = std::strtof(next, &end);
        if (end == next) return std::nullopt;
        next = end;
        while (*next == ' ' || *next == ',') ++next;
        const float y = std::strtof(next, &end);
        if (end == next) return std::nullopt;
        next = end;
        const Vec2 point(x, y);
        box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
    }
}

// The box in user units within which the shape `element` draws, when it is one whose extent its own attributes tell:
// a circle, ellipse, rect or line, or a path of absolute moves, lines and curves, whose control points bound it. None
// for any other, or one that a transform, a style or a marker may move or widen.
std::optional<Rect> shapeBox(std::string_view element) {
    for (const char* moving : {" transform=", " style=", "marker", " filter="}) {
        if (element.find(moving) != std::string_view::npos) return std::nullopt;
    }
    const auto number = [&](std::string_view name, float otherwise) {
        const std::string key = fmt::format(" {}=\"", name);
        const auto at = element.find(key);
        if (at == std::string_view::npos) return std::optional(otherwise);
        const std::string value(element.substr(at + key.size(), element.find('"', at + key.size()) - at - key.size()));
        char* end = nullptr;
        const float read = std::strtof(value.c_str(), &end);
        return end != value.c_str() && *end == 0 ? std::optional(read) : std::nullopt;
    };
    const auto all = [](std::initializer_list<std::optional<float>> values) {
        return std::all_of(values.begin(), values.end(), [](const auto& value) { return value.has_value(); });
    };
    constexpr float kNone = -1;
    std::optional<Rect> box;
    if (element.starts_with("<circle ")) {
        const auto x = number("cx", 0), y = number("cy", 0), r = number("r", kNone);
        if (all({x, y, r}) && *r >= 0) box = Rect{{*x - *r, *y - *r}, {*x + *r, *y + *r}};
    } else if (element.starts_with("<ellipse ")) {
        const auto x = number("cx", 0), y = number("cy", 0), rx = number("rx", kNone), ry = number("ry", kNone);
        if (all({x, y, rx, ry}) && *rx >= 0 && *ry >= 0) box = Rect{{*x - *rx, *y - *ry}, {*x + *rx, *y + *ry}};
    } else if (element.starts_with("<rect ")) {
        const auto x = number("x", 0), y = number("y", 0), w = number("width", kNone), h = number("height", kNone);
        if (all({x, y, w, h}) && *w >= 0 && *h >= 0) box = Rect{{*x, *y}, {*x + *w, *y + *h}};
    } else if (element.starts_with("<line ")) {
        const auto x1 = number("x1", 0), y1 = number("y1", 0), x2 = number("x2", 0), y2 = number("y2", 0);
        if (all({x1, y1, x2, y2}))
            box = Rect{glm::min(Vec2(*x1, *y1), Vec2(*x2, *y2)), glm::max(Vec2(*x1, *y1), Vec2(*x2, *y2))};
    } else if (element.starts_with("<path ")) {
        box = pathBox(element);
    }
    if (!box) return std::nullopt;
    // A stroke reaches past the outline by half its width, and a mitred corner by up to twice its width.
    const auto stroke = number("stroke-width", 1);
    if (!stroke) return std::nullopt;
    const Vec2 reach(2 * *stroke);
    return Rect{box->min - reach, box->max + reach};
}

// Appends the drawing's content after its root tag, less the shapes at its top level that lie wholly outside
// `window`, in user units: they leave no pixel in it, and reading them takes the most time when a long drawing is
// rasterised a tile at a time. What is within a group, or is not a shape, stays.
void appendWithin(std::string& result, std::string_view content, const Rect& window) {
    int depth = 0;
    std::size_t copied = 0;
    for (std::size_t at = content.find('<'); at != std::string_view::npos; at = content.find('<', at + 1)) {
        const std::size_t end = content.find('>', at);
        if (end == std::string_view::npos) break;
        const std::string_view tag = content.substr(at, end + 1 - at);
        if (tag.starts_with("</")) {
            --depth;
        } else if (tag.starts_with("<!") || tag.starts_with("<?")) {
            // A comment or a declaration, which draws nothing.
        } else if (!tag.ends_with("/>")) {
            ++depth;
        } else if (depth == 0) {
            const auto box = shapeBox(tag);
            if (box && !box->overlaps(window)) {
                result.append(content.substr(copied, at - copied));
                copied = end + 1;
            }
        }
        at = end;
    }
    result.append(content.substr(copied));
}

constexpr float kSmoothedUnits = 2;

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
    result.append(text.substr(0, open)).append(root);
    // A shape that takes its stroke from the root may reach further than its own attributes tell.
    if (tag.find("stroke") != std::string_view::npos) return result.append(text.substr(close));
    // Two units of the drawing beside the window, a pixel or more at every scale it is drawn at, for the smoothing
    // of the raster's edges.
    const Vec2 beside = perUnit * kSmoothedUnits;
    appendWithin(result, text.substr(close), {from - beside, from + extent + beside});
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

// A tile whose every row is of one colour, a stretch of sky or the clear air above the hills, is kept as a strip this
// many pixels wide, of which its middle column is drawn across the whole tile: a device that filters blends it only
// with pixels of the same colour.
constexpr int kStripWidth = 3;

std::uint32_t pixelAt(const SDL_Surface* surface, int x, int y) {
    std::uint32_t value = 0;
    std::memcpy(&value,
                static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch +
                    static_cast<std::ptrdiff_t>(x) * 4,
                sizeof value);
    return value;
}

bool rowsOfOneColour(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const std::uint32_t first = pixelAt(surface, 0, y);
        for (int x = 1; x < surface->w; ++x) {
            if (pixelAt(surface, x, y) != first) return false;
        }
    }
    return true;
}

// The tile narrowed to a strip when each of its rows is of one colour; else the tile as it is.
SDL_Surface* narrowed(SDL_Surface* tile) {
    if (tile->w <= kStripWidth || !rowsOfOneColour(tile)) return tile;
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, kStripWidth, tile->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!strip) return tile;
    for (int y = 0; y < tile->h; ++y) {
        const std::uint32_t colour = pixelAt(tile, 0, y);
        auto* row = static_cast<std::uint8_t*>(strip->pixels) + static_cast<std::ptrdiff_t>(y) * strip->pitch;
        for (int x = 0; x < kStripWidth; ++x) std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &colour, 4);
    }
    SDL_FreeSurface(tile);
    return strip;
}

bool clearAllOver(const SDL_Surface* surface) {
    constexpr int kAlphaShift = 24;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (pixelAt(surface, x, y) >> kAlphaShift != 0) return false;
        }
    }
    return true;
}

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

// The threads that rasterise ahead of drawing, fed from one queue in the order asked, and few enough to leave a core
// or more to the frames. A thread started for each picture would cost the frame that asks for a glide's worth of
// tiles tens of milliseconds. The last worker to fall idle, with nothing left to do, gives back to the system what the
// rasterising freed: the drawing's text and the reader's makings come and go by the hundred kilobytes in the workers'
// own pools, below the size that is mapped apart, and stay resident there otherwise. It takes well under a
// millisecond, off the frame's thread, but holds the allocator meanwhile, so it waits for the last of a glide's tiles.
class Workers {
public:
    using Task = std::packaged_task<SDL_Surface*()>;

    static std::pair<std::future<SDL_Surface*>, std::shared_ptr<Task>> run(std::function<SDL_Surface*()> job) {
        auto task = std::make_shared<Task>(std::move(job));
        auto made = task->get_future();
        {
            const std::lock_guard lock(shared().mutex_);
            shared().queue_.push_back(task);
        }
        shared().waiting_.notify_one();
        return {std::move(made), std::move(task)};
    }

    /// Takes `task` back from the queue, when no worker has begun it, so that whoever needs it now runs it, or drops
    /// it, rather than wait behind all that was asked before it. False when a worker has it.
    static bool claim(const std::shared_ptr<Task>& task) {
        Workers& workers = shared();
        const std::lock_guard lock(workers.mutex_);
        const auto queued = std::find(workers.queue_.begin(), workers.queue_.end(), task);
        if (queued == workers.queue_.end()) return false;
        workers.queue_.erase(queued);
        return true;
    }

private:
    static Workers& shared() {
        static Workers workers;
        return workers;
    }
    Workers() {
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostWorkers);
        for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Workers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        waiting_.notify_all();
        for (std::thread& each : threads_) each.join();
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void work() {
        for (;;) {
            std::shared_ptr<Task> task;
            {
                std::unique_lock lock(mutex_);
                waiting_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                task = std::move(queue_.front());
                queue_.pop_front();
                ++busy_;
            }
            (*task)();
            bool idle = false;
            {
                const std::lock_guard lock(mutex_);
                idle = --busy_ == 0 && queue_.empty();
            }
            if (idle) giveBackFreed();
        }
    }

    // A sanitizer's allocator stands in for the C library's, whose pools are then not to be trimmed.
    static void giveBackFreed() {
#if defined(__GLIBC__) && !OVANDREL_SANITIZED_ALLOCATOR
        malloc_trim(0);
#endif
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::shared_ptr<Task>> queue_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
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
    for (auto& [key, raster] : rasters_) {
        if (!Workers::claim(raster.job)) SDL_FreeSurface(raster.surface.get());
    }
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
        if (made.goesUnshown && !made.drawnElsewhere && made.shownAt) {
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
    // Needed now: one that no worker has begun is made here rather than behind all that was asked before it.
    if (Workers::claim(ahead->second.job)) (*ahead->second.job)();
    const std::pair made{ahead->second.surface.get(), ahead->second.size};
    if (ahead->second.forgotten) --forgotten_;
    rasters_.erase(ahead);
    return made;
}

const Picture* Pictures::keep(const KeyView& key, Made made) {
    if (!made.picture && !made.clear) logs::warning("the picture \"{}\" could not be read", key.name);
    return shown(
        cache_.emplace(Key{std::string(key.name), key.scale, key.swaps, key.column, key.row}, made).first->second);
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
    auto [surface, job] =
        Workers::run([text = std::move(drawing->first), pixels] { return rasterise(true, text, pixels); });
    rasters_.emplace(Key{std::string(name), raster, swaps},
                     Raster{std::move(surface), std::move(job), drawing->second});
}

std::optional<Vec2> Pictures::tiledPixels(std::string_view name, float scale) {
    if (!isSvg(name)) return std::nullopt;
    const auto size = naturalSize(name);
    if (!size) return std::nullopt;
    const Vec2 pixels = glm::ceil(*size * rasterScale(scale));
    if (pixels.x <= kLargeSide || pixels.y > kLargestRaster) return std::nullopt;
    return pixels;
}

const Picture* Pictures::tile(std::string_view name, float scale, const ColorSwaps& swaps, TileAt at) {
    const float raster = rasterScale(scale);
    const KeyView key{name, raster, swaps, at.column, at.row};
    if (const auto found = cache_.find(key); found != cache_.end()) {
        found->second.awaited = false;
        return shown(found->second);
    }
    if (forgotten_ > 0) dropForgotten();
    const auto pixels = tiledPixels(name, scale);
    auto [surface, size] = takeAhead(key);
    if (!surface && pixels) {
        if (const auto text = tiledSource(name, swaps)) {
            surface = rasteriseTile(*text, *naturalSize(name), *pixels, at);
            size = *naturalSize(name);
        }
    }
    Made made;
    if (surface) {
        if (pixels) made = packTile(surface, size, *pixels, at);
        SDL_FreeSurface(surface);
    }
    return keep(key, std::move(made));
}

void Pictures::prefetchTile(std::string_view name, float scale, const ColorSwaps& swaps, TileAt at, bool forView) {
    const float raster = rasterScale(scale);
    const KeyView key{name, raster, swaps, at.column, at.row};
    if (const auto found = cache_.find(key); found != cache_.end()) {
        found->second.awaited = found->second.awaited || forView;
        return;
    }
    if (const auto ahead = rasters_.find(key); ahead != rasters_.end()) {
        Raster& made = ahead->second;
        made.forView = made.forView || forView;
        if (made.forgotten) {
            made.forgotten = false;
            --forgotten_;
        }
        return;
    }
    const auto pixels = tiledPixels(name, scale);
    auto text = pixels ? tiledSource(name, swaps) : nullptr;
    if (!text) return;  // `tile` tells of it
    const Vec2 size = *naturalSize(name);
    auto [surface, job] = Workers::run(
        [text = std::move(text), size, whole = *pixels, at] { return rasteriseTile(*text, size, whole, at); });
    rasters_.emplace(Key{std::string(name), raster, swaps, at.column, at.row},
                     Raster{std::move(surface), std::move(job), size, forView});
}

bool Pictures::releaseTile(std::string_view name, float scale, const ColorSwaps& swaps, TileAt at) {
    const KeyView key{name, rasterScale(scale), swaps, at.column, at.row};
    if (const auto ahead = rasters_.find(key); ahead != rasters_.end()) {
        Raster& made = ahead->second;
        if (made.forView || made.surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        SDL_FreeSurface(made.surface.get());
        if (made.forgotten) --forgotten_;
        rasters_.erase(ahead);
        return true;
    }
    const auto found = cache_.find(key);
    if (found == cache_.end()) return true;
    if (found->second.awaited) return false;
    if (found->second.picture) {
        std::erase(ownTextures_, found->second.picture->texture);
        SDL_DestroyTexture(found->second.picture->texture);
    }
    cache_.erase(found);
    return true;
}

void Pictures::forgetTilesAhead() {
    for (auto& [key, made] : cache_) made.awaited = false;
    for (auto& [key, raster] : rasters_) {
        if (key.column == kWhole || !raster.forView || raster.forgotten) continue;
        raster.forgotten = true;
        ++forgotten_;
    }
}

void Pictures::dropForgotten() {
    for (auto each = rasters_.begin(); each != rasters_.end();) {
        Raster& raster = each->second;
        if (!raster.forgotten || raster.surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++each;
            continue;
        }
        SDL_FreeSurface(raster.surface.get());
        --forgotten_;
        each = rasters_.erase(each);
    }
}

std::shared_ptr<const std::string> Pictures::tiledSource(std::string_view name, const ColorSwaps& swaps) {
    const KeyView key{name, 0, swaps};
    if (const auto found = tiledSources_.find(key); found != tiledSources_.end()) return found->second;
    auto drawing = source(name, swaps);
    auto text = drawing ? std::make_shared<const std::string>(std::move(drawing->first)) : nullptr;
    tiledSources_.emplace(Key{std::string(name), 0, swaps}, text);
    return text;
}

std::size_t Pictures::tileCount() const {
    const auto tiled = [](const auto& entry) { return entry.first.column != kWhole; };
    return static_cast<std::size_t>(std::count_if(cache_.begin(), cache_.end(), tiled) +
                                    std::count_if(rasters_.begin(), rasters_.end(), tiled));
}

std::size_t Pictures::tilePixels() {
    std::size_t held = 0;
    for (const auto& [key, made] : cache_) {
        int width = 0;
        int height = 0;
        if (key.column != kWhole && made.picture &&
            SDL_QueryTexture(made.picture->texture, nullptr, nullptr, &width, &height) == 0)
            held += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    for (auto& [key, raster] : rasters_) {
        if (key.column == kWhole) continue;
        // Waited for, and kept waiting to be taken.
        SDL_Surface* surface = raster.surface.get();
        if (surface) held += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
        std::promise<SDL_Surface*> again;
        raster.surface = again.get_future();
        again.set_value(surface);
    }
    return held;
}

void Pictures::releaseLarge() {
    const auto before = cache_.size();
    std::erase_if(cache_, [this](auto& entry) {
        const Made& made = entry.second;
        if (made.clear) return true;
        if (!made.large || !made.picture) return false;
        std::erase(ownTextures_, made.picture->texture);
        SDL_DestroyTexture(made.picture->texture);
        return true;
    });
    // So do the tiles made ahead, and the drawings' texts, read again for the next tiles.
    for (auto& [key, raster] : rasters_) {
        if (key.column == kWhole || raster.forgotten) continue;
        raster.forgotten = true;
        ++forgotten_;
    }
    dropForgotten();
    tiledSources_.clear();
    if (cache_.size() != before) ++generation_;
}

Pictures::Cut Pictures::cutOf(Vec2 pixels, TileAt at) {
    const int left = at.column * kTileSize;
    const int top = at.row * kTileSize;
    if (at.column < 0 || at.row < 0) return {};
    return {left, top, std::max(0, std::min(kTileSize, static_cast<int>(pixels.x) - left)),
            std::max(0, std::min(kTileSize, static_cast<int>(pixels.y) - top))};
}

SDL_Surface* Pictures::rasteriseTile(const std::string& text, Vec2 size, Vec2 pixels, TileAt at) {
    const Cut cut = cutOf(pixels, at);
    if (cut.width <= 0 || cut.height <= 0) return nullptr;
    // SDL_image draws the whole at one scale both ways, the larger that fits its pixels; the tile keeps it.
    const float perPixel = 1 / std::min(pixels.x / size.x, pixels.y / size.y);
    const Rect window{
        {static_cast<float>(cut.left) * perPixel, static_cast<float>(cut.top) * perPixel},
        {static_cast<float>(cut.left + cut.width) * perPixel, static_cast<float>(cut.top + cut.height) * perPixel}};
    const auto part = svgWindow(text, size, window);
    SDL_Surface* made =
        part ? rasterise(true, *part, Vec2(static_cast<float>(cut.width), static_cast<float>(cut.height))) : nullptr;
    if (made && (made->w != cut.width || made->h != cut.height)) {
        // Rounding may leave the raster a pixel larger than the tile: its part within the tile is kept.
        SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, cut.width, cut.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (exact) {
            SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(made, nullptr, exact, nullptr);
        }
        SDL_FreeSurface(made);
        made = exact;
    }
    return made ? narrowed(made) : nullptr;
}

Pictures::Made Pictures::packTile(SDL_Surface* surface, Vec2 size, Vec2 pixels, TileAt at) {
    const Cut cut = cutOf(pixels, at);
    const Vec2 tilePixels(static_cast<float>(cut.width), static_cast<float>(cut.height));
    const bool strip = surface->w < cut.width;
    if (strip && clearAllOver(surface)) return {.clear = true};
    // The tile's share of the drawing's own size.
    Made made = pack(surface, size * tilePixels / pixels, true);
    Picture& picture = *made.picture;
    picture.pixels = tilePixels;
    if (strip) {
        const float texels = kStripWidth + kGap;
        picture.uvMin.x = static_cast<float>(kStripWidth / 2) / texels;
        picture.uvMax.x = static_cast<float>(kStripWidth / 2 + 1) / texels;
        picture.flatMin = picture.flatMax = Vec2(0);
    }
    return made;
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
        return {.picture = picture, .large = large, .goesUnshown = !large};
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
