#pragma once

namespace ovandrel::bench {

/// The time that the game spends rasterising its pictures and glyphs, caught on the way to SDL_image and SDL_ttf
/// (`--wrap`), on whichever thread.
class RasterClock {
public:
    static void reset();
    static double milliseconds();
    static int pictures();
    static double glyphMilliseconds();
};

}  // namespace ovandrel::bench
