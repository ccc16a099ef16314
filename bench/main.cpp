// Runs the game's benchmarks on the full farm and prints each figure beside its bar. The program exits with 0 even
// when a bar is missed: speed is measured here, never asserted.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <string>

#include "Benchmarks.h"
#include "Farms.h"
#include "Figures.h"

namespace ovandrel::bench {
namespace {

// Each count is handed to the library as a fixed number of iterations, so a run takes the same
// number of samples on a fast machine as on a slow one.
constexpr int kWorkFrames = 1200;
constexpr int kDrawnFrames = 600;
constexpr int kSaves = 50;
constexpr int kWrites = 200;
constexpr int kRequests = 200;
constexpr int kRoundTrips = 2000;
constexpr int kRasters = 50;
constexpr int kFourTimes = 4;
// Turns a share into a percentage: 0.995 of the frames becomes 99.5.
constexpr double kPercent = 100;
constexpr double kWithinATenth = 1.1;
// Four times the sheep cost no more than their share, and a little for the sheep meeting one another.
constexpr double kFourFlocksWork = 4.5;
// Two frames at sixty a second.
constexpr double kTwoFrames = 33;
// In MB, and compared with a difference: the game's resident memory less that of a bare SDL
// window.
constexpr double kMemoryAbove = 60;

// The library runs benchmarks in the order of their registration, so the order of these calls is
// the order of play.
void registerAll() {
    using benchmark::RegisterBenchmark;
    // A single iteration, since the library would otherwise repeat the function until it had a
    // steady time.
    const auto once = [](const char* name, void (*run)(benchmark::State&)) {
        RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    // For benchmarks whose figure is taken over many samples; the count is pinned here as well,
    // never left to the library.
    const auto times = [](const char* name, void (*run)(benchmark::State&), int count) {
        RegisterBenchmark(name, run)->Iterations(count)->Unit(benchmark::kMillisecond);
    };
    once("Arrival", Arrival);
    times("WholeFrame", WholeFrame, kDrawnFrames);
    once("BareSprites", BareSprites);
    once("WindowSprites", WindowSprites);
    once("PanelOpenings", PanelOpenings);
    times("SheepRaster", SheepRaster, kRasters);
    once("Memory", Memory);
    times("Save", Save, kSaves);
    times("DurableWrite", DurableWrite, kWrites);
    times("Request", Request, kRequests);
    times("LoopbackRoundTrip", LoopbackRoundTrip, kRoundTrips);
    once("Minimised", Minimised);
    once("WindowCpu", WindowCpu);
    once("Restarts", Restarts);
    // The game's work with one flock and with four, side by side, each on a farm of its own; last, since the farm of
    // four flocks takes the place of the one that every other benchmark plays on.
    RegisterBenchmark("GameWork", GameWork)->Arg(1)->Iterations(kWorkFrames)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("GameWork", GameWork)->Arg(kFourTimes)->Iterations(kWorkFrames)->Unit(benchmark::kMillisecond);
}

// Adds a row when the figures it needs were measured.
void row(const std::initializer_list<const char*> keys, const std::function<void(Figures&, const double*)>& add) {
    // Values reach the callback in the order of the keys, so v[0] belongs to the first key. One
    // missing figure drops the whole row, which lets a run narrowed by a benchmark filter print
    // just what it measured.
    Figures& figures = Figures::instance();
    // Room for four values: a row may name no more than four keys.
    double values[4] = {};
    std::size_t i = 0;
    for (const char* key : keys) {
        const auto value = figures.noted(key);
        if (!value) return;
        values[i++] = *value;
    }
    add(figures, values);
}

// Each row names the figures it needs and then says how to show them. Calls to atMost and atLeast
// carry a bar; calls to floor carry a value alone, as something to compare with. The key strings
// must match those the benchmarks note, or the row silently stays out.
void table() {
    row({"work.median"},
        [](Figures& f, const double* v) { f.atMost("game work of a frame, median", v[0], 0.25, "ms"); });
    // A ratio of two medians: 0.2 ms with one flock and 0.8 ms with four give 4, within the bar of
    // 4.5.
    row({"work.median", "work.median.x4"}, [](Figures& f, const double* v) {
        f.atMost("game work with four times the sheep, times that of one", v[1] / v[0], kFourFlocksWork, "x");
    });
    row({"frame.median", "bare.median"}, [](Figures& f, const double* v) {
        f.floor("whole 720x1280 frame, median", v[0], "ms");
        f.floor("bare SDL drawing the same quads, median", v[1], "ms");
        f.atMost("whole frame, times bare SDL drawing the same quads", v[0] / v[1], 1.5, "x");
    });
    // The figure is noted as a share from 0 to 1, while the bar of 99 is in percent.
    row({"frame.within"},
        [](Figures& f, const double* v) { f.atLeast("frames within 16.7 ms", v[0] * kPercent, 99, "%"); });
    row({"frame.p99"}, [](Figures& f, const double* v) { f.floor("whole frame, 99th percentile", v[0], "ms"); });
    row({"sprites.median"}, [](Figures& f, const double* v) {
        f.floor("bare SDL: a backdrop and 200 sprites, software, no window", v[0], "ms");
    });
    row({"sprites.window.median"}, [](Figures& f, const double* v) {
        f.floor("bare SDL: a backdrop and 200 sprites, software, Xvfb window", v[0], "ms");
    });
    row({"panel.slowest"}, [](Figures& f, const double* v) {
        f.atMost("slowest frame of a first panel opening (" + f.notedText("panel.slowest.name") + ")", v[0], kTwoFrames,
                 "ms");
    });
    // The count of pictures is kept as a double like every figure; without the cast to int,
    // to_string would print 12 as 12.000000.
    row({"panel.slowest.raster", "panel.slowest.pictures"}, [](Figures& f, const double* v) {
        f.floor("  rasterising in that opening (" + std::to_string(static_cast<int>(v[1])) + " pictures)", v[0], "ms");
    });
    row({"panel.again"}, [](Figures& f, const double* v) {
        f.atMost("slowest frame of a panel opened again (" + f.notedText("panel.again.name") + ")", v[0], kTwoFrames,
                 "ms");
    });
    row({"sheep.raster"}, [](Figures& f, const double* v) { f.floor("rasterise a 256x200 sheep", v[0], "ms"); });
    row({"start.login", "start.farm"}, [](Figures& f, const double* v) {
        f.atMost("start to login buttons", v[0], 0.5, "s");
        f.atMost("login to farm", v[1], 1, "s");
    });
    row({"restart.login", "restart.farm"}, [](Figures& f, const double* v) {
        f.atMost("restart to login buttons", v[0], 0.5, "s");
        f.atMost("restart: login to farm", v[1], 1, "s");
    });
    row({"save.median"},
        [](Figures& f, const double* v) { f.atMost("SaveData.save, to disk, median", v[0], 2, "ms"); });
    row({"save.bytes"}, [](Figures& f, const double* v) { f.floor("size of the save", v[0] / 1024, "KB"); });
    row({"write.median"},
        [](Figures& f, const double* v) { f.floor("write, sync and rename 16 KB, median", v[0], "ms"); });
    row({"request.median"},
        [](Figures& f, const double* v) { f.atMost("request to the local server, median", v[0], 2, "ms"); });
    row({"loopback.median"}, [](Figures& f, const double* v) { f.floor("loopback round trip, median", v[0], "ms"); });
    // The bar is on the difference, so what SDL and its window cost by themselves does not count
    // against the game: 250 MB against 200 MB gives 50, within the bar of 60.
    row({"memory.game", "memory.bare"}, [](Figures& f, const double* v) {
        f.floor("bare SDL window, resident", v[1], "MB");
        f.floor("game on the full farm, resident", v[0], "MB");
        f.atMost("game above a bare SDL window", v[0] - v[1], kMemoryAbove, "MB");
    });
    row({"memory.growth"},
        [](Figures& f, const double* v) { f.atMost("memory growth from restart 5 to 50", v[0], 4, "MB"); });
    row({"minimised.cpu"}, [](Figures& f, const double* v) { f.atMost("minimised", v[0], 2, "% core"); });
    // Compares the two renderers by their use of a core: 10.5% for the chosen one against 10% for
    // software gives 1.05, within the bar of 1.1.
    row({"window.chosen", "window.software"}, [](Figures& f, const double* v) {
        f.floor("title in a window without a GPU, SDL's software renderer", v[1], "% core");
        f.floor("title in a window without a GPU, the renderer chosen", v[0], "% core");
        f.atMost("title without a GPU, chosen renderer, times software", v[0] / v[1], kWithinATenth, "x");
    });
}

}  // namespace
}  // namespace ovandrel::bench

// The three special modes do one job each and return its status. They must be matched before the
// benchmark library reads the arguments, which would report them as unrecognised and end the
// program with 1.
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--bare-window") == 0) return ovandrel::bench::bareWindow();
    if (argc == 2 && std::strcmp(argv[1], "--window-sprites") == 0) return ovandrel::bench::windowSprites();
    // Only the exact word "software" asks for the software renderer; any other word passes false.
    if (argc == 3 && std::strcmp(argv[1], "--window-cpu") == 0)
        return ovandrel::bench::windowCpu(std::strcmp(argv[2], "software") == 0);
    ovandrel::bench::registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ovandrel::bench::Farms::close();
    // The rows look up figures that the benchmarks have noted, so this must come after the run,
    // and print after this.
    ovandrel::bench::table();
    ovandrel::bench::Figures::instance().print();
    return 0;
}
