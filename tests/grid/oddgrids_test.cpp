// Figures at the edges of what a definition can give: no cell, one cell, partial hexagons
// only. Every table builds, drops and builds again, and play works on what cells exist.
#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/gridpos.h"
#include "grid/levels.h"
#include "grid/marks.h"
#include "grid/playstate.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lib/txt.h"
#include "tests/grid/play_fixture.h"

namespace {

class OddGridTest : public PlayTest {};

std::string statetext(grid& g) {
  txt out;
  getplaystate(g, stateplay, out);
  return txtstr(out);
}

TEST_F(OddGridTest, TablesAndPlayOnSmallFigures) {
  struct Case {
    itemlist items;
    int ncells, nhex, nparthex;
  } cases[] = {
      {{}, 0, 0, 0},
      {{":AB"}, 1, 0, 0},
      {{":AB", ":AF", "C:AF"}, 3, 0, 1},         // half a hexagon: one partial
      {{":AB", ":AF", "C:AF", "D:AB", "WPJ%100"}, 4, 0, 1},
  };
  for (const auto& c : cases) {
    grid g;
    defgrid(g, c.items);
    gridneedall(g);
    gridrefresh(g);
    EXPECT_EQ(g.ncells, c.ncells);
    EXPECT_EQ(g.nhex, c.nhex);
    EXPECT_EQ(g.nparthex, c.nparthex);
    griddrop(g, 4);  // the tables only: shallower depths drop the cell list and clues too
    gridneedall(g);
    gridrefresh(g);
    EXPECT_EQ(g.ncells, c.ncells);
    EXPECT_EQ(g.nhexall, c.nhex + c.nparthex);
    calccands(g);
    EXPECT_EQ(gridfull(g), c.ncells == 0);
    if (c.ncells == 0) {
      EXPECT_EQ(cellhit(g, 0, 0), 0);
      EXPECT_EQ(pickfewest(g), 0);
      EXPECT_EQ(statetext(g), "");
      continue;
    }
    EXPECT_EQ(cellhit(g, g.cells[1].x, g.cells[1].y), 1);
    int last = g.ncells;
    if (!g.cells[last].given) setcellval(g, last, 6);
    if (last > 1 && !g.cells[last - 1].given) togglemark(g, last - 1, 2);
    std::string saved = statetext(g);
    grid h;
    defgrid(h, c.items);
    setplaystate(h, saved.c_str());
    gridrefresh(h);
    EXPECT_EQ(values(h), values(g)) << saved;
    EXPECT_EQ(markset(h), markset(g)) << saved;
  }
}

}  // namespace
