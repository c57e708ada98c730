/*
 * Builds grids ready for play and reads one field of every cell into a vector, cell 1 first, so
 * tests can compare whole grids.
 */
#include "tests/grid/play_fixture.h"

#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/refresh.h"

// Givens are not revealed here; a test that needs them calls gridrefresh or revealgivens
// afterwards.
void defgrid(grid& g, const itemlist& items) {
  gridfrom(g, items);
  needcellarr(g);
  needhexarr(g);
  ftbco(g);
  needhexcells(g);
  calccands(g);
}

static std::vector<int> field(grid& g, int (*get)(const cell&)) {
  std::vector<int> v;
  for (int i = 1; i <= g.ncells; i++) v.push_back(get(g.cells[i]));
  return v;
}

std::vector<int> values(grid& g) {
  return field(g, [](const cell& c) { return static_cast<int>(c.value); });
}
std::vector<int> masks(grid& g) {
  return field(g, [](const cell& c) { return static_cast<int>(c.cands); });
}
std::vector<int> markset(grid& g) {
  return field(g, [](const cell& c) { return static_cast<int>(c.marks); });
}

void PlayTest::SetUp() {
  GridTest::SetUp();
  lstclear(playjournal);
}
