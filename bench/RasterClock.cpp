#include "RasterClock.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>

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

}  // namespace

void RasterClock::reset() {
    spent() = {};
}

double RasterClock::milliseconds() {
    return spent().milliseconds;
}

int RasterClock::pictures() {
    return spent().pictures;
}

double RasterClock::glyphMilliseconds() {
    return spent().glyphMilliseconds;
}

}  // namespace ovandrel::bench

extern "C" SDL_Surface* __wrap_IMG_LoadSizedSVG_RW(SDL_RWops* source, int width, int height) {
    const auto begun = std::chrono::steady_clock::now();
    SDL_Surface* made = __real_IMG_LoadSizedSVG_RW(source, width, height);
    auto& total = ovandrel::bench::spent();
    total.milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    ++total.pictures;
    return made;
}

extern "C" SDL_Surface* __wrap_TTF_RenderGlyph32_Blended(TTF_Font* font, Uint32 glyph, SDL_Color colour) {
    const auto begun = std::chrono::steady_clock::now();
    SDL_Surface* made = __real_TTF_RenderGlyph32_Blended(font, glyph, colour);
    ovandrel::bench::spent().glyphMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    return made;
}
