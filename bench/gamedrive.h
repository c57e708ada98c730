// What the game benchmarks share: driving the running game as a player would (its commands,
// a grid at a cell size, clicks on cells), the paints whose time is measured, and the peak
// memory of a process.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <vector>

#include "app/commands.h"
#include "app/mainwnd.h"
#include "app/play.h"
#include "app/rules.h"
#include "grid/gridslot.h"
#include "screen/backbuf.h"
#include "screen/bmpimg.h"
#include "screen/pagedc.h"
#include "screen/shellstate.h"

namespace gamedrive {

inline void command(int id) { SendMessageA(mainwnd, WM_COMMAND, WPARAM(id), 0); }

// Grid g (1 the smallest, 5 the largest) loaded as a grid button does once its question is
// answered Yes, then painted.
inline void pickgrid(int g) {
  switchgrid(mainwnd, int16_t(g), "", 0);
  InvalidateRect(mainwnd, nullptr, FALSE);
  UpdateWindow(mainwnd);
}

inline void setsize(int size) {
  while (cellsize > size) command(cmdsmaller);
  while (cellsize < size) command(cmdbigger);
}

// Both layers drawn again (the buffers dropped, as a cell size change does), then painted.
inline void fullrepaint() {
  buffree();
  InvalidateRect(mainwnd, nullptr, FALSE);
  UpdateWindow(mainwnd);
}

// Only the top layer: the grid buffer is kept.
inline void forerepaint() {
  InvalidateRect(mainwnd, nullptr, FALSE);
  UpdateWindow(mainwnd);
}

// Given cells of the playing grid, and their client points: a click on one selects it and
// makes its digit the current one (a click that neither beeps nor changes the play).
inline std::vector<POINT> givencells(int n) {
  std::vector<POINT> out;
  grid& g = gridslots[0];
  for (int i = 1; i <= g.ncells && int(out.size()) < n; i++)
    if (g.cells[i].value != 0)
      out.push_back(POINT{curdc->curx + g.cells[i].x, curdc->cury - g.cells[i].y});
  return out;
}

// The click row, once the grid is in play: clicks on two given cells in turn, each through
// click(p) up to its painted frame.
template <class Click>
void clickrow(benchmark::State& state, Click click) {
  std::vector<POINT> cells = givencells(2);
  if (cells.size() < 2) return state.SkipWithError("no two given cells");
  size_t k = 0;
  for (auto _ : state) click(cells[k++ & 1]);
}

// The rules page's picture let go, so that the next paint loads it as the first one does.
inline void forgetpicture(int page) { imgrelease(pageimgs[page - 1]); }

// Each row on the smallest and the largest grid at cell sizes 40 and 70.
inline void gridargs(benchmark::internal::Benchmark* b) {
  for (int g : {1, 5})
    for (int s : {40, 70}) b->Args({g, s});
  b->ArgNames({"grid", "size"})->Unit(benchmark::kMillisecond);
}

inline double peakmb() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

}  // namespace gamedrive
