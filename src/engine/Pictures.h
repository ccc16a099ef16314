#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

/// A picture that its owner made and that goes with it, for things drawn often anew such as text. One that outlives
/// its display holds nothing, since the display's renderer took its texture along.
class OwnedPicture {
public:
    OwnedPicture() = default;
    OwnedPicture(Picture picture, std::weak_ptr<const void> renderer)
        : picture_(picture), renderer_(std::move(renderer)) {}
    OwnedPicture(OwnedPicture&& other) noexcept;
    OwnedPicture& operator=(OwnedPicture&& other) noexcept;
    ~OwnedPicture();

    const Picture& get() const { return picture_; }
    explicit operator bool() const { return picture_ && !renderer_.expired(); }

private:
    void release();

    Picture picture_;
    std::weak_ptr<const void> renderer_;
};

/// The game's art: SVG and PNG files from `resources/`, rasterised once each at the scale at which they are drawn,
/// and packed into atlas pages so that many are drawn at a time. A backdrop, too large for a page, has a texture of its
/// own, which goes when the scenes that drew it go; so has a large picture of the interface, which goes once the
/// interface no longer shows it.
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

    /// The picture that `get` would give, for the interface, which asks for what it shows in every frame that draws
    /// it. One more than 128 pixels on a side has a texture of its own rather than a place on a page: once the
    /// interface alone has drawn it and has not shown it for a second, the art of a closed panel, it goes at the end of
    /// a frame, and is rasterised again when it next shows.
    const Picture* forInterface(std::string_view name, float scale);
    /// Ends a frame drawn at `now` seconds: lets go of what `forInterface` gave and has not shown for a second.
    void letGoUnshown(double now);

    /// Starts rasterising the picture that `get` would give for the same arguments on a worker, so that it is ready,
    /// or nearly, when it is first drawn.
    void prefetch(std::string_view name, float scale, const ColorSwaps& swaps = {});

    /// The side in device pixels of the square tiles in which a long drawing is rasterised, so that only the part of it
    /// near the view need be kept.
    static constexpr int kTileSize = 128;
    /// A tile of a long drawing's raster: its column from the left and its row from the top.
    struct TileAt {
        int column = 0;
        int row = 0;
    };
    /// The size in device pixels of the whole raster of `name` at `scale`, when it is a drawing large enough to go in
    /// tiles; none for any other picture.
    static std::optional<Vec2> tiledPixels(std::string_view name, float scale);
    /// Tile `at` of the raster of the drawing `name` at `scale`, as `get` would give that part of the whole. None when
    /// the file is missing or unreadable, and when the tile is clear all over. A tile whose every row is of one colour
    /// keeps a single column of pixels, stretched across the tile as it is drawn.
    const Picture* tile(std::string_view name, float scale, const ColorSwaps& swaps, TileAt at);
    /// Starts rasterising that tile on a worker, as `prefetch` does a whole picture. One made ahead `forView`, for a
    /// coming view, stays until it is drawn; one made ahead beside the view goes with `releaseTile` as a drawn one
    /// does.
    void prefetchTile(std::string_view name, float scale, const ColorSwaps& swaps, TileAt at, bool forView);
    /// Lets go of that tile; whatever draws it next rasterises it again. One made ahead for a coming view and not yet
    /// drawn stays, for the view that it was made for, and so, until it is done, does one that a worker is still
    /// making: false when it stays.
    bool releaseTile(std::string_view name, float scale, const ColorSwaps& swaps, TileAt at);
    /// The views for which tiles were made ahead have come and gone: those that none of them drew go once they are
    /// done, unless a view asks for them again first, and those drawn before may go again as any drawn tile may.
    void forgetTilesAhead();
    /// Lets go of the tiles made ahead for views that have gone, of those that are done; the rest go as they are next
    /// found done.
    void dropForgotten();
    /// The tiles held, made or on their way, of all drawings.
    std::size_t tileCount() const;
    /// The device pixels that the tiles of all drawings hold in their textures and in the rasters made ahead.
    std::size_t tilePixels();

    /// Lets go of the large pictures; whatever draws one next rasterises it again.
    void releaseLarge();
    /// Changes whenever pictures are let go, so that whoever keeps one knows to ask for it again.
    int generation() const { return generation_; }

    /// A picture of `image` of its own, outside the atlas; `size` is its size in logical units.
    OwnedPicture make(const Image& image, Vec2 size);

    /// A drawing's size at the design scale, read from the file without rasterising it; none when unreadable.
    static std::optional<Vec2> naturalSize(std::string_view name);

    /// The rounded scale at which a picture drawn at `scale` is rasterised.
    static float rasterScale(float scale);

    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Page;
    struct Made {
        std::optional<Picture> picture;
        bool large = false;
        // A texture of its own, for a picture of the interface too large for a page, which goes once unshown.
        bool goesUnshown = false;
        // Drawn by anything but the interface, which keeps it for good.
        bool drawnElsewhere = false;
        // When the interface last showed it, and whether it did in the frame being drawn.
        std::optional<double> shownAt;
        bool shownNow = false;
        // A tile with nothing to show, which needs no texture and is no fault.
        bool clear = false;
        // A tile that a coming view will show, which stays until it is drawn.
        bool awaited = false;
    };
    struct Raster {
        std::future<SDL_Surface*> surface;
        // The work that makes it, which can be taken back from the workers' queue while none has begun it.
        std::shared_ptr<std::packaged_task<SDL_Surface*()>> job;
        Vec2 size;
        bool forView = true;
        // Made for a view that has gone: it goes once it is done.
        bool forgotten = false;
    };

    /// The drawing's text, with its colour swaps, and its size; none when it cannot be read.
    static std::optional<std::pair<std::string, Vec2>> source(std::string_view name, const ColorSwaps& swaps);
    static Vec2 rasterPixels(Vec2 size, float raster);
    /// Safe on any thread: SDL_image and its SVG reader keep no state between calls.
    static SDL_Surface* rasterise(bool svg, const std::string& text, Vec2 pixels);
    /// The pixels of a tile within the whole raster.
    struct Cut {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    /// The pixels of tile `at` within the whole raster of `pixels`; empty past its end.
    static Cut cutOf(Vec2 pixels, TileAt at);
    /// Tile `at` of the drawing `text` of `size` rasterised whole at `pixels`, rasterised alone, and narrowed to a
    /// strip when each of its rows is of one colour.
    static SDL_Surface* rasteriseTile(const std::string& text, Vec2 size, Vec2 pixels, TileAt at);
    /// The tile's picture, which takes a texture of its own that can go, from its raster `surface`.
    Made packTile(SDL_Surface* surface, Vec2 size, Vec2 pixels, TileAt at);
    /// The text of a long drawing with its colour swaps, read once for all its tiles.
    std::shared_ptr<const std::string> tiledSource(std::string_view name, const ColorSwaps& swaps);
    /// `own` gives the picture a texture of its own, which can go, whatever its size; `interface` gives one too large
    /// for a page a texture of its own, which `letGoUnshown` may let go.
    Made pack(SDL_Surface* surface, Vec2 size, bool own = false, bool interface = false);
    static bool opaque(const SDL_Surface* surface);
    /// Finds the part about the middle of `surface` that is of one colour and notes it on `picture`, whose region
    /// the surface fills from `corner` in a texture of `texture` pixels.
    static void findFlatMiddle(const SDL_Surface* surface, Vec2 corner, Vec2 texture, Picture& picture);
    /// A texture of that size, clear all over, blending.
    SDL_Texture* clearTexture(int width, int height);

    SDL_Renderer* renderer_;
    // Lives as long as the renderer, so that owned pictures know whether their texture is still there.
    std::shared_ptr<const void> rendererLife_ = std::make_shared<int>(0);
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<SDL_Texture*> ownTextures_;
    // Looked up every time a drawing changes scale, so a lookup must not allocate.
    // A whole picture has no column.
    static constexpr int kWhole = -1;
    struct Key {
        std::string name;
        float scale;
        ColorSwaps swaps;
        int column = kWhole;
        int row = 0;
    };
    struct KeyView {
        std::string_view name;
        float scale;
        const ColorSwaps& swaps;
        int column = kWhole;
        int row = 0;
    };
    /// What `get` and, for the interface, `forInterface` give, made when it is not yet.
    Made& entry(std::string_view name, float scale, const ColorSwaps& swaps, bool interface);
    /// The raster made ahead for `key`, taken from those waiting, and its picture's size; none when none was.
    std::pair<SDL_Surface*, Vec2> takeAhead(const KeyView& key);
    /// Keeps what was made for `key`, a picture or the note that it could not be read, and answers for it.
    const Picture* keep(const KeyView& key, Made made);
    static const Picture* shown(const Made& made);
    struct KeyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.name != b.name) return a.name < b.name;
            if (a.scale != b.scale) return a.scale < b.scale;
            if (a.column != b.column) return a.column < b.column;
            if (a.row != b.row) return a.row < b.row;
            return swapsOf(a) < swapsOf(b);
        }
        static const ColorSwaps& swapsOf(const Key& key) { return key.swaps; }
        static const ColorSwaps& swapsOf(const KeyView& key) { return key.swaps; }
    };
    std::map<Key, Made, KeyOrder> cache_;
    std::map<Key, Raster, KeyOrder> rasters_;
    std::map<Key, std::shared_ptr<const std::string>, KeyOrder> tiledSources_;
    int generation_ = 0;
    int forgotten_ = 0;
};

}  // namespace ovandrel
