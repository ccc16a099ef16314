// What a frame of the full farm costs: the game's work alone, and the whole frame drawn through SDL's software
// renderer beside bare SDL drawing the very same quads, and a backdrop with sprites drawn by bare SDL alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Benchmarks.h"
#include "DrawRecorder.h"
#include "Farms.h"
#include "Figures.h"
#include "app/Game.h"
#include "engine/Display.h"

namespace ovandrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 120;
constexpr int kReplays = 3;
constexpr std::size_t kCostliest = 12;
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
constexpr int kSprites = 200;
constexpr int kSpriteWidth = 256;
constexpr int kSpriteHeight = 200;
constexpr int kSpriteFrames = 300;

double millisecondsSince(Clock::time_point begun) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
}

SDL_Texture* filledTexture(SDL_Renderer* renderer, int width, int height, Uint8 alpha);
Samples drawSprites(SDL_Renderer* renderer, int frames);

}  // namespace

void GameWork(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    BenchFarm& farm = Farms::full(scale);
    for (int i = 0; i < kWarmFrames; ++i) farm.work();
    Samples frames;
    for (auto _ : state) {
        const auto begun = Clock::now();
        farm.work();
        frames.add(millisecondsSince(begun));
    }
    const double median = frames.median();
    state.counters["median_ms"] = median;
    state.counters["sheep"] = farm.sheep();
    Figures::instance().note(scale == 1 ? "work.median" : "work.median.x4", median);
}

// Each frame of the game is drawn, then drawn again from its kept SDL calls alone.
void WholeFrame(benchmark::State& state) {
    BenchFarm& farm = Farms::full();
    for (int i = 0; i < kWarmFrames; ++i) farm.frame();
    DrawRecorder& recorder = DrawRecorder::instance();
    Samples frames;
    Samples bare;
    std::size_t quads = 0;
    for (auto _ : state) {
        recorder.start();
        const auto begun = Clock::now();
        farm.frame();
        frames.add(millisecondsSince(begun));
        recorder.stop();
        quads = recorder.quads();
        for (int i = 0; i < kReplays; ++i) {
            const auto replayed = Clock::now();
            recorder.replay(recorder.renderer());
            bare.add(millisecondsSince(replayed));
        }
    }
    // Where the drawing goes, for the one who mends a miss.
    std::printf("The costliest draws of the last frame:\n");
    for (const auto& [milliseconds, draw] : recorder.costliest(recorder.renderer(), kCostliest))
        std::printf("  %7.3f ms  %s\n", milliseconds, draw.c_str());
    Figures& figures = Figures::instance();
    figures.note("frame.median", frames.median());
    figures.note("frame.p99", frames.percentile(0.99));
    figures.note("frame.within", frames.shareWithin(1000.0 / 60));
    figures.note("bare.median", bare.median());
    figures.note("frame.quads", static_cast<double>(quads));
    state.counters["median_ms"] = frames.median();
    state.counters["bare_ms"] = bare.median();
    state.counters["quads"] = static_cast<double>(quads);
}

namespace {

SDL_Texture* filledTexture(SDL_Renderer* renderer, int width, int height, Uint8 alpha) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto shade = static_cast<Uint32>(i % 251);
        // A soft edge around an opaque middle, as a drawn sprite has.
        const bool edge = i % static_cast<std::size_t>(width) < 8 || i / static_cast<std::size_t>(width) < 8;
        pixels[i] = (static_cast<Uint32>(edge ? alpha / 2 : alpha) << 24) | (shade << 16) | (shade << 8) | shade;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// A backdrop and two hundred sheep-sized sprites by bare SDL, `frames` times; the time of each frame.
Samples drawSprites(SDL_Renderer* renderer, int frames) {
    SDL_Texture* backdrop = filledTexture(renderer, kScreenWidth, kScreenHeight, SDL_ALPHA_OPAQUE);
    SDL_Texture* sprite = filledTexture(renderer, kSpriteWidth, kSpriteHeight, SDL_ALPHA_OPAQUE);
    Samples times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto begun = Clock::now();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect at{(i * 37) % (kScreenWidth - kSpriteWidth), (i * 53) % (kScreenHeight - kSpriteHeight),
                              kSpriteWidth, kSpriteHeight};
            SDL_RenderCopy(renderer, sprite, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        times.add(millisecondsSince(begun));
    }
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(backdrop);
    return times;
}

}  // namespace

// The machine's own pace on a software renderer without a window.
void BareSprites(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Samples frames;
    for (auto _ : state) frames = drawSprites(renderer, kSpriteFrames);
    Figures::instance().note("sprites.median", frames.median());
    state.counters["median_ms"] = frames.median();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// The same in a window of a virtual X display, in a process of its own, which the X display holds.
void WindowSprites(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1080x1920x24' '" + self + "' --window-sprites 2>/dev/null";
    for (auto _ : state) {
        double median = 0;
        if (FILE* child = popen(command.c_str(), "r")) {
            if (std::fscanf(child, "%lf", &median) != 1) median = 0;
            pclose(child);
        }
        if (median <= 0) return state.SkipWithError("no virtual X display");
        Figures::instance().note("sprites.window.median", median);
        state.counters["median_ms"] = median;
    }
}

int windowSprites() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("sprites", 0, 0, kScreenWidth, kScreenHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    Samples frames = drawSprites(renderer, kSpriteFrames);
    std::printf("%f\n", frames.median());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace ovandrel::bench
