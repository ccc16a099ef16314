/*
 * Adds up the time spent rasterising SVG pictures and glyphs, and the number of pictures, in one
 * total for the whole process. The wrappers at the end time the real library call, add to the
 * total and hand back the surface unchanged. One mutex guards the total, but each reader takes it
 * separately, so two figures read in a row may differ by a call that ended between them.
 */
#include "RasterClock.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <mutex>

extern "C" {
SDL_Surface* __real_IMG_LoadSizedSVG_RW(SDL_RWops*, int, int);
SDL_Surface* __real_TTF_RenderGlyph32_Blended(TTF_Font*, Uint32, SDL_Color);
}

namespace ovandrel::bench {
namespace {

struct Spent {
    double milliseconds = 0;
    int pictures = 0;
    double glyphMilliseconds = 0;
};

Spent& spent() {
    static Spent total;
    return total;
}

// Pictures are rasterised on workers too, ahead of their drawing.
std::mutex& spending() {
    static std::mutex lock;
    return lock;
}

}  // namespace

void RasterClock::reset() {
    const std::lock_guard lock(spending());
    spent() = {};
}

double RasterClock::milliseconds() {
    const std::lock_guard lock(spending());
    return spent().milliseconds;
}

int RasterClock::pictures() {
    const std::lock_guard lock(spending());
    return spent().pictures;
}

double RasterClock::glyphMilliseconds() {
    const std::lock_guard lock(spending());
    return spent().glyphMilliseconds;
}

}  // namespace ovandrel::bench

extern "C" SDL_Surface* __wrap_IMG_LoadSizedSVG_RW(SDL_RWops* source, int width, int height) {
    const auto begun = std::chrono::steady_clock::now();
    SDL_Surface* made = __real_IMG_LoadSizedSVG_RW(source, width, height);
    // Taken only after the real call, so that workers can rasterise side by side; a wait for the
    // lock falls within the measured time.
    const std::lock_guard lock(ovandrel::bench::spending());
    auto& total = ovandrel::bench::spent();
    total.milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    // A call that failed and made null counts too.
    ++total.pictures;
    return made;
}

extern "C" SDL_Surface* __wrap_TTF_RenderGlyph32_Blended(TTF_Font* font, Uint32 glyph, SDL_Color colour) {
    const auto begun = std::chrono::steady_clock::now();
    SDL_Surface* made = __real_TTF_RenderGlyph32_Blended(font, glyph, colour);
    const std::lock_guard lock(ovandrel::bench::spending());
    ovandrel::bench::spent().glyphMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    return made;
}
