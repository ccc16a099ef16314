// Rasterises SVG files the way the game does, so art can be checked at game size.
// Usage: svg2png IN.svg OUT.png [WIDTH HEIGHT]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s IN.svg OUT.png [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "%s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const int width = argc == 5 ? std::atoi(argv[3]) : 0;
    const int height = argc == 5 ? std::atoi(argv[4]) : 0;
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, width, height);
    SDL_RWclose(in);
    if (picture == nullptr) {
        std::fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int result = IMG_SavePNG(picture, argv[2]);
    SDL_FreeSurface(picture);
    if (result != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
