// The need operations run before every drawing of the grid layer and every pointer move:
// with their tables built they must cost next to nothing.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/biggest.h"
#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/grid.h"
#include "grid/griddef.h"
#include "grid/gridpos.h"
#include "grid/gridslot.h"
#include "lattice/digitsets.h"
#include "lattice/latnames.h"
#include "lib/txt.h"

static void ringgrid(grid& g) {
  initmodes();
  txtlist items;
  for (const char* s : {"XA", "XB", "XC", "XD", "XE", "XF", "XAA", "XBB", "XCC", "XDD"})
    lstadd(items, s);
  setfromgrivecdef(g, items);
}

static void BM_NeedsWhenBuilt(benchmark::State& state) {
  grid g;
  ringgrid(g);
  for (auto _ : state) {
    needcelllist(g);
    needtouch(g);
    needhexarr(g);
    needcellarr(g);
    needgeom(g);
    ftbco(g);
    needcluevals(g);
    benchmark::DoNotOptimize(g.cells);
  }
}
BENCHMARK(BM_NeedsWhenBuilt);

static void BM_CellHit(benchmark::State& state) {
  grid g;
  ringgrid(g);
  needgeom(g);
  int x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cellhit(g, x % 120 - 60, 13));
    x++;
  }
}
BENCHMARK(BM_CellHit);

static void BM_DefineAndBuild(benchmark::State& state) {
  for (auto _ : state) {
    grid g;
    ringgrid(g);
    needgeom(g);
    ftbco(g);
    benchmark::DoNotOptimize(g.nbrtab);
  }
}
BENCHMARK(BM_DefineAndBuild);

// Canonical names as the topology makes them, a cell of a hexagon at a point at a time: the
// one step under every neighbourhood, border and line of a grid.
static void BM_CanonicalName(benchmark::State& state) {
  const char* points[] = {"", "A", "AAB", "BBBCC", "AAAAFF", "DDEEE", "CCCCCCDD", "XAB"};
  const char* rels[] = {":AB", "C:AF", "D:AB", "D:AF", "E:AB", ":AF", ":BC", "BA:FE"};
  txt out;
  std::string name;
  for (auto _ : state) {
    for (const char* p : points)
      for (const char* r : rels) {
        name.assign(p).append(r);
        benchmark::DoNotOptimize(canonlong(out, name.c_str()));
      }
  }
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_CanonicalName);

// A fresh process of the first-load program, run with the arguments given: the wall time it
// measured as the row's time, its CPU time beside.
static void runfresh(benchmark::State& state, const char* mode) {
  double cpu = 0;
  for (auto _ : state) {
    int fd[2];
    if (pipe(fd) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fd[1], 1);
    posix_spawn_file_actions_addclose(&fa, fd[0]);
    char prog[] = TESSAK_FIRSTLOAD;
    std::string arg = mode ? mode : "";
    char* argv[] = {prog, mode ? arg.data() : nullptr, nullptr};
    pid_t pid;
    int bad = posix_spawn(&pid, prog, &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fd[1]);
    FILE* f = fdopen(fd[0], "r");
    long long wall = 0, used = 0;
    int got = f ? std::fscanf(f, "%lld %lld", &wall, &used) : 0;
    if (f) std::fclose(f);
    int st = 0;
    if (!bad) waitpid(pid, &st, 0);
    if (bad || got != 2 || st != 0) return state.SkipWithError("the first load failed");
    state.SetIterationTime(double(wall) * 1e-9);
    cpu += double(used) * 1e-6;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

// The first load of the largest grid in a fresh process (the start-up's load): nothing of an
// earlier load is warm.
static void BM_FirstLoadFresh(benchmark::State& state) { runfresh(state, nullptr); }
BENCHMARK(BM_FirstLoadFresh)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the first drawing of that grid derives from it, in the same fresh process: touched
// points, line runs and border cells.
static void BM_FirstLinesFresh(benchmark::State& state) { runfresh(state, "lines"); }
BENCHMARK(BM_FirstLinesFresh)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same again in a warm process, as every switch to that grid meets it: the derived lists
// dropped and made anew.
static void BM_DeriveLines(benchmark::State& state) {
  txt id;
  biggestcode(id);
  if (!loadgrid(0, txtstr(id))) return state.SkipWithError("no grid 5");
  gridslot& s = gridslots[0];
  for (auto _ : state) {
    droptouch(s);
    droplines(s);
    dropborder(s);
    needtouch(s);
    makelines(s);
    makeborder(s);
  }
  state.counters["runs"] = double(lstcount(s.innerruns) + lstcount(s.outerruns));
}
BENCHMARK(BM_DeriveLines)->Unit(benchmark::kMillisecond);
