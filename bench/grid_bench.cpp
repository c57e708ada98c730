// The need operations run before every drawing of the grid layer and every pointer move:
// with their tables built they must cost next to nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/grid.h"
#include "grid/griddef.h"
#include "grid/gridpos.h"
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
