// gridcount: how many solutions a grid has when the givens of one clue threshold are shown,
// counted on the game's own grid model (the loader, the reveal of the givens, the neighbour
// rows and the candidate striking), stopping at two. This is how the built-in grids are made
// and checked: a good grid has exactly one solution at every threshold from 75 to 100.
#pragma once

#include <string>
#include <vector>

struct gridslot;
struct txtlist;

struct gridcountinfo {
  int loaded = 0;      // the grid was found and built
  int threshold = 0;   // clue threshold, per cent
  int cells = 0;
  int fullhexes = 0;
  int parthexes = 0;
  int givens = 0;      // givens shown at the threshold
  int solutions = 0;   // 0, 1 or 2 (two or more)
  std::vector<int> solution;  // value of cells 1..cells of the first solution found
  std::string figure;  // rows of the cells: the given's digit, '.' for an empty cell
};

// Shows the givens of the threshold in a loaded slot: the grid refreshed as for drawing,
// then the clues at or above pct revealed and the candidates computed.
void showgivens(gridslot& s, int pct);

// 1 when cell n shares a hexagon with cell c (is in its neighbour row).
int sharehex(gridslot& s, int c, int n);
// Strikes the values of mask from the empty cells that share a hexagon with every one of the
// cells w[0..n-1]; 1 when a candidate went.
int strikeshared(gridslot& s, const int* w, int n, int mask);

// Solutions of the grid as it stands, up to limit; the first one found goes to first.
int countsolutions(gridslot& s, int limit, std::vector<int>* first);

// A built-in grid by its code (null when there is none), or the plain definition lines of a
// file built afresh with a level (0: none), loaded into the tools' work slot (slot 15, so a
// test can work beside a game). The slot's threshold is then the one the grid is played at.
gridslot* loadworkcode(const char* code);
gridslot& loadworklines(const char* name, const txtlist& lines, int level);

// A built-in grid by its code, or the plain definition lines of a file, at a threshold.
gridcountinfo gridcountcode(const char* code, int pct);
gridcountinfo gridcountlines(const char* name, const txtlist& lines, int pct);
int readdeffile(const char* path, txtlist& lines);  // 1 when the file was read

std::string gridcountreport(const char* name, const gridcountinfo& info);
