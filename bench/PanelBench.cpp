// The first opening of each of the farm's panels and a later one, frame by frame, and how long the machine takes to
// rasterise one sheep drawing.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "Benchmarks.h"
#include "Farms.h"
#include "Figures.h"
#include "FrameTimer.h"
#include "RasterClock.h"
#include "app/ScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "farm/Sheep.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kOpening = 1;
constexpr double kClosing = 0.3;
constexpr int kCloseTries = 3;
// A sheep away from the farm stands far below it.
constexpr float kBelowTheFarm = -50;
constexpr int kSheepWidth = 256;
constexpr int kSheepHeight = 200;
constexpr const char* kSheepDrawing = "Art/Sheep/Portraits/AA01001.svg";

// The buttons that open a panel and show now, by name.
std::vector<std::string> panelButtons() {
    std::set<std::string> names;
    Engine::instance().scenes().eachObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.getComponent<OpenPanelButton>() && !object.name().empty())
            names.insert(object.name());
    });
    return {names.begin(), names.end()};
}

// A sheep standing on the ranch.
std::optional<std::string> firstSheepName() {
    std::optional<std::string> found;
    Engine::instance().scenes().eachObject([&](GameObject& object) {
        const Sheep* sheep = object.activeInHierarchy() ? object.getComponent<Sheep>() : nullptr;
        if (!found && sheep && sheep->zone == 0 && object.transform().position().y > kBelowTheFarm)
            found = object.name();
    });
    return found;
}

// Closes what is open: the panel opened last by a panel button, and any other by its close button.
void closeAll(BenchFarm& farm) {
    ScriptPlayer& player = farm.player();
    OpenPanelButton::Open(nullptr);
    for (int tries = 0; tries < kCloseTries; ++tries) {
        try {
            player.run("tap close");
        } catch (const ScriptError&) {
            break;
        }
        farm.play(kClosing);
    }
    farm.play(kClosing);
}

// Moves the view by its zone button; false when the button does not show.
bool moveBy(BenchFarm& farm, const std::string& button) {
    ScriptPlayer& player = farm.player();
    try {
        player.run("tap " + button);
    } catch (const ScriptError&) {
        return false;
    }
    farm.play(kOpening);
    return true;
}

struct Opening {
    std::string panel;
    double slowest = 0;
    double rasterising = 0;
    int pictures = 0;
    double glyphs = 0;
};

// Opens a panel by the player's tap, timing each frame until it has settled, and closes it again. Nothing when the
// tap cannot reach it.
std::optional<Opening> open(BenchFarm& farm, const std::string& tap) {
    ScriptPlayer& player = farm.player();
    FrameTimer::start();
    RasterClock::reset();
    try {
        player.run("tap " + tap);
    } catch (const ScriptError&) {
        FrameTimer::stop();
        return std::nullopt;
    }
    farm.play(kOpening);
    Samples frames = FrameTimer::stop();
    const Opening opening{tap, frames.highest(), RasterClock::milliseconds(), RasterClock::pictures(),
                          RasterClock::glyphMilliseconds()};
    closeAll(farm);
    return opening;
}

}  // namespace

void PanelOpenings(benchmark::State& state) {
    BenchFarm& farm = Farms::full();
    Opening slowest;
    Opening slowestAgain;
    int opened = 0;
    for (auto _ : state) {
        std::vector<std::string> taps = panelButtons();
        // The inspection panel, on a sheep of the ranch, and a building's panel from the plot field.
        if (const auto first = firstSheepName()) taps.push_back(*first);
        for (const std::string& tap : taps) {
            const auto opening = open(farm, tap);
            // The build button leaves the view on the plots; the panels after it, the sheep's above all, open from
            // the ranch as a player would open them.
            moveBy(farm, "zoneDown");
            if (!opening) continue;
            ++opened;
            state.counters["ms_" + tap] = opening->slowest;
            state.counters["raster_ms_" + tap] = opening->rasterising;
            state.counters["glyph_ms_" + tap] = opening->glyphs;
            if (opening->slowest > slowest.slowest) slowest = *opening;
        }
        if (moveBy(farm, "zoneUp")) {
            for (int plot = 0; plot < BenchFarm::kBuildings; ++plot) {
                const auto opening = open(farm, "plot" + std::to_string(plot));
                if (!opening) continue;
                ++opened;
                state.counters["ms_plot" + std::to_string(plot)] = opening->slowest;
                state.counters["raster_ms_plot" + std::to_string(plot)] = opening->rasterising;
                if (opening->slowest > slowest.slowest) slowest = *opening;
            }
            moveBy(farm, "zoneDown");
        }
        // Each panel of the ranch again, the art that it alone showed let go since it closed.
        for (const std::string& tap : taps) {
            const auto opening = open(farm, tap);
            moveBy(farm, "zoneDown");
            if (opening && opening->slowest > slowestAgain.slowest) slowestAgain = *opening;
        }
    }
    Figures::instance().note("panel.again", slowestAgain.slowest);
    Figures::instance().noteText("panel.again.name", slowestAgain.panel);
    Figures::instance().note("panel.slowest", slowest.slowest);
    Figures::instance().note("panel.opened", opened);
    Figures::instance().noteText("panel.slowest.name", slowest.panel);
    Figures::instance().note("panel.slowest.raster", slowest.rasterising);
    Figures::instance().note("panel.slowest.pictures", slowest.pictures);
    state.counters["slowest_ms"] = slowest.slowest;
    state.counters["panels"] = opened;
}

void SheepRaster(benchmark::State& state) {
    const auto file = Resources::locate(kSheepDrawing);
    const auto text = file ? Resources::read(kSheepDrawing) : std::nullopt;
    if (!text) return state.SkipWithError("no sheep drawing");
    Samples rasters;
    for (auto _ : state) {
        const auto begun = Clock::now();
        SDL_RWops* source = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
        SDL_Surface* sheep = IMG_LoadSizedSVG_RW(source, kSheepWidth, kSheepHeight);
        SDL_RWclose(source);
        rasters.add(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        if (!sheep) return state.SkipWithError("the sheep drawing did not rasterise");
        SDL_FreeSurface(sheep);
    }
    Figures::instance().note("sheep.raster", rasters.median());
    state.counters["median_ms"] = rasters.median();
}

}  // namespace ovandrel::bench
