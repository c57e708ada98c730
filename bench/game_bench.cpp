// The game on the headless backend, timed as a player meets it: WinMain runs, and once its
// start-up is done the benchmarks drive its real window from the message loop's idle time.
// Each row is measured on the smallest and the largest grid (1 and 5) at cell sizes 40 and 70.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "app/startup.h"
#include "bench/gamedrive.h"
#include "platform/headless.h"
#include "screen/appmode.h"

using namespace gamedrive;

namespace {

void toplay(int grid, int size) {
  if (modeis(rulesmode, rulesmode)) command(cmdbackgrid);
  setsize(size);
  pickgrid(grid);
  plat::hlpump();
}

void BM_FullRepaint(benchmark::State& state) {
  toplay(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) fullrepaint();
  state.counters["cells"] = gridslots[0].ncells;
}
BENCHMARK(BM_FullRepaint)->Apply(gridargs);

void BM_ForegroundRepaint(benchmark::State& state) {
  toplay(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) forerepaint();
}
BENCHMARK(BM_ForegroundRepaint)->Apply(gridargs);

// Clicks on two given cells in turn.
void BM_ClickToFrame(benchmark::State& state) {
  toplay(int(state.range(0)), int(state.range(1)));
  clickrow(state, [](POINT p) {
    plat::hlclick(mainwnd, p.x, p.y);
    plat::hlpump();
  });
}
BENCHMARK(BM_ClickToFrame)->Apply(gridargs);

// From the other grid to this one, up to its first paint (the question of the grid button
// left out: it waits for the player).
void BM_GridSwitch(benchmark::State& state) {
  int g = int(state.range(0));
  toplay(g, int(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    pickgrid(g == 1 ? 5 : 1);
    state.ResumeTiming();
    pickgrid(g);
  }
}
BENCHMARK(BM_GridSwitch)->Apply(gridargs);

void torules(int page) {
  if (!modeis(rulesmode, rulesmode)) command(cmdrules);
  while (rulepage < page) command(cmdnextpage);
  while (rulepage > page) command(cmdprevpage);
  plat::hlpump();
}

// The page's first paint, its picture loaded from the resource.
void BM_RulesFirstPaint(benchmark::State& state) {
  int page = int(state.range(0));
  torules(page);
  for (auto _ : state) {
    state.PauseTiming();
    forgetpicture(page);
    state.ResumeTiming();
    forerepaint();
  }
}
BENCHMARK(BM_RulesFirstPaint)->DenseRange(1, 9, 4)->ArgName("page")->Unit(benchmark::kMillisecond);

void BM_RulesRepaint(benchmark::State& state) {
  torules(int(state.range(0)));
  for (auto _ : state) forerepaint();
}
BENCHMARK(BM_RulesRepaint)->DenseRange(1, 9, 4)->ArgName("page")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The backend is chosen while the program's globals are made, before main: make bench runs
  // the benchmarks with TESSAK_BACKEND=headless.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // A folder of its own: no settings file of an earlier run is found, and none is left behind.
  char dir[] = "/tmp/tessak-bench-XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
  plat::hlreset();
  bool ran = false;
  plat::hlidle([&] {
    // Set first: a message loop the benchmarks open (a box) must not run them again.
    if (ran) return false;
    ran = true;
    benchmark::RunSpecifiedBenchmarks();
    return false;
  });
  WinMain(nullptr, nullptr, const_cast<char*>(""), SW_SHOWNORMAL);
  benchmark::Shutdown();
  std::string rm = std::string("rm -rf ") + dir;
  return std::system(rm.c_str()) == 0 ? 0 : 1;
}
