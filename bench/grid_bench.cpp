// The need operations run before every drawing of the grid layer and every pointer move:
// with their tables built they must cost next to nothing.
#include <benchmark/benchmark.h>

#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/grid.h"
#include "grid/griddef.h"
#include "grid/gridpos.h"
#include "lattice/digitsets.h"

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
