#pragma once

#include <benchmark/benchmark.h>

namespace ovandrel::bench {

// Each measures one bar of the game on the full farm, or the machine's own floor beside it, and notes its figures.

void GameWork(benchmark::State& state);
void WholeFrame(benchmark::State& state);
void BareSprites(benchmark::State& state);
void WindowSprites(benchmark::State& state);
void PanelOpenings(benchmark::State& state);
void SheepRaster(benchmark::State& state);
void Arrival(benchmark::State& state);
void Memory(benchmark::State& state);
void Restarts(benchmark::State& state);
void Save(benchmark::State& state);
void DurableWrite(benchmark::State& state);
void Request(benchmark::State& state);
void LoopbackRoundTrip(benchmark::State& state);
void Minimised(benchmark::State& state);
void WindowCpu(benchmark::State& state);

/// The resident memory of this process.
double residentMegabytes();
/// Opens a bare SDL window with a software renderer, prints the process's resident megabytes and closes it; the
/// program's exit status.
int bareWindow();
/// Draws the bare sprites in a window, prints the median frame in milliseconds; the program's exit status.
int windowSprites();
/// Runs the game in the X display given to this process, its title untouched, as it chooses its renderer or told to
/// use SDL's software one, and prints the share of a core that it takes; the program's exit status.
int windowCpu(bool software);

}  // namespace ovandrel::bench
