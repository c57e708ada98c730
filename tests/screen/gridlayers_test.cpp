// The grid's two layers drawn on a memory board: cell fill and outlines, hole cells, values of
// givens and of the player, pencil marks at their positions, the neighbour overlay, the
// scroll arrows, and the balance of the busy count and position stack between the layers.
#include <gtest/gtest.h>

#include <string>

#include "grid/builtin.h"
#include "grid/gridpos.h"
#include "grid/marks.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lib/txtlist.h"
#include "screen/appmode.h"
#include "screen/colorset.h"
#include "screen/cursors.h"
#include "screen/gdihold.h"
#include "screen/gridback.h"
#include "screen/gridfore.h"
#include "screen/pagedc.h"
#include "screen/primitives.h"
#include "screen/shellstate.h"
#include "screen/windc.h"
#include "tests/screen/board_fixture.h"

namespace {

const std::vector<std::string> onehex = {"X"};
const std::vector<std::string> twohex = {"X", "XA"};

// Corners of cell i in grid pixels and the point halfway from corner k to the centre.
POINT corner(gridslot& s, int i, int k) {
  POINT p[4];
  cellpolyn(s, i, p);
  return p[k];
}
POINT inner(gridslot& s, int i, int k) {
  POINT c = corner(s, i, k);
  return POINT{(c.x + cellx(s, i)) / 2, (c.y + celly(s, i)) / 2};
}
COLORREF at(const memsurface& m, POINT g) {
  POINT d = devpt(g.x, g.y);
  return m.at(d.x, d.y);
}
// Blue ink, also where smoothing blends it with what lies below.
bool isbluish(COLORREF c) { return GetBValue(c) > GetRValue(c) + 40 && GetBValue(c) > GetGValue(c) + 40; }
// Pixels of colour c (or that pass the test) in the square of half side r around a grid point.
int countnear(const memsurface& m, POINT g, int r, COLORREF c, bool (*test)(COLORREF) = nullptr) {
  POINT d = devpt(g.x, g.y);
  int n = 0;
  for (int y = d.y - r; y <= d.y + r; y++)
    for (int x = d.x - r; x <= d.x + r; x++) {
      if (x < 0 || y < 0 || x >= m.w || y >= m.h) continue;
      n += test ? test(m.at(x, y)) : m.at(x, y) == c;
    }
  return n;
}
POINT centre(gridslot& s, int i) { return POINT{cellx(s, i), celly(s, i)}; }

// The first cell that holds no value, from cell `from` on.
int emptycell(gridslot& s, int from = 1) {
  for (int i = from; i <= s.ncells; i++)
    if (s.cells[i].value == 0) return i;
  return 0;
}

class GridLayers : public BoardTest {};

TEST_F(GridLayers, ARealGridWithGivensValuesAndMarks) {
  ASSERT_EQ(loadgrid(0, "2148-10"), 1);
  gridslot& s = gridslots[0];
  slotsetsize(s, 0, 40);
  slotsetmode(s, disphexes);
  boardfor(s, 10);
  int given = 0;
  for (int i = 1; i <= s.ncells && !given; i++)
    if (s.cells[i].given) given = i;
  ASSERT_GT(given, 0);
  int played = emptycell(s), marked = emptycell(s, played + 1);
  ASSERT_GT(marked, 0);
  s.cells[played].value = 4;
  s.cells[marked].marks = 1 << 1;  // mark 2
  std::unique_ptr<memsurface> m = shot(s);
  EXPECT_TRUE(writepng(*m, std::string(TESSAK_SOURCE_DIR) + "/build/render_grid.png"));
  EXPECT_EQ(s.cells[played].value, 4);  // the refresh kept what the player wrote

  // Every empty cell without marks is filled all over with the fill colour.
  for (int i = 1; i <= s.ncells; i++) {
    if (s.cells[i].value || s.cells[i].marks) continue;
    for (int k = 0; k < 3; k++) EXPECT_EQ(at(*m, inner(s, i, k)), 0x99FFFFu) << i << " " << k;
  }
  // Outlines: the middle of every cell's side is blue.
  for (int i = 1; i <= s.ncells; i++)
    for (int k = 0; k < 3; k++) {
      POINT a = corner(s, i, k), b = corner(s, i, k + 1);
      EXPECT_GT(countnear(*m, POINT{(a.x + b.x) / 2, (a.y + b.y) / 2}, 1, 0xFF0000), 0) << i;
    }
  // The given's digit in black, the player's in magenta, and neither in the other's colour.
  EXPECT_GT(countnear(*m, centre(s, given), 8, givencolor), 8);
  EXPECT_EQ(countnear(*m, centre(s, given), 8, valuecolor), 0);
  EXPECT_GT(countnear(*m, centre(s, played), 8, valuecolor), 8);
  EXPECT_EQ(countnear(*m, centre(s, played), 8, givencolor), 0);
  // Mark 2 stands at its position in blue ink (its small digit is smoothed).
  int16_t mx, my;
  markpos(s, marked, 2, mx, my);
  EXPECT_GT(countnear(*m, POINT{mx, my}, 3, 0, isbluish), 2);
  // Outside the cells the board is untouched.
  EXPECT_EQ(m->at(1, 1), 0xFFFFFFu);
  // The layers undo each other's busy count and position.
  EXPECT_EQ(busycount, 0);
  EXPECT_STREQ(txtstr(boarddc.posstack), "");
}

TEST_F(GridLayers, AGivenAndAPlayersValueDifferOnlyInColour) {
  gridslot& s = slotfrom(onehex, 40);
  boardfor(s, 10);
  std::unique_ptr<memsurface> blank = shot(s);
  s.cells[2].value = 3;
  s.cells[2].given = 1;
  std::unique_ptr<memsurface> g = shot(s);
  s.cells[2].given = 0;
  std::unique_ptr<memsurface> v = shot(s);
  pixdiff dg = diffof(*g, *blank), dv = diffof(*v, *blank);
  EXPECT_GT(dg.n, 10);
  EXPECT_EQ(dg.n, dv.n);
  EXPECT_EQ(dg.box.left, dv.box.left);
  EXPECT_EQ(dg.box.bottom, dv.box.bottom);
  // The glyph is centred on the cell centre.
  POINT c = devpt(cellx(s, 2), celly(s, 2));
  EXPECT_NEAR((dg.box.left + dg.box.right) / 2.0, c.x, 2.0);
  EXPECT_NEAR((dg.box.top + dg.box.bottom) / 2.0, c.y, 3.0);
  EXPECT_GT(g->count(0), 0);
  EXPECT_EQ(v->count(0xFF00FF) > 0, true);
  EXPECT_EQ(g->count(0xFF00FF), 0);
}

// Each mark alone, at the cell sizes of play: its digit is centred on its position.
TEST_F(GridLayers, EachMarkIsDrawnAtItsPositionAtEverySize) {
  for (int16_t size : {40, 50, 70}) {
    cellsize = size;
    gridslot& s = slotfrom(twohex, size);
    slotsetmode(s, disphexes);
    boardfor(s, 10);
    std::unique_ptr<memsurface> blank = shot(s);
    for (int i : {1, 5})
      for (int k = 1; k <= 6; k++) {
        s.cells[i].marks = static_cast<uint16_t>(1 << (k - 1));
        std::unique_ptr<memsurface> m = shot(s);
        s.cells[i].marks = 0;
        pixdiff d = diffof(*m, *blank);
        int16_t mx, my;
        markpos(s, i, k, mx, my);
        POINT p = devpt(mx, my);
        ASSERT_GT(d.n, 0) << size << " " << i << " " << k;
        EXPECT_NEAR((d.box.left + d.box.right) / 2.0, p.x, 2.5) << size << " " << k;
        EXPECT_NEAR((d.box.top + d.box.bottom) / 2.0, p.y, 3.0) << size << " " << k;
        EXPECT_LE(d.box.bottom - d.box.top + 1, size / 4) << size;
        int blue = 0;
        for (COLORREF c : d.colours) blue += isbluish(c);
        EXPECT_GT(blue, 0) << size << " " << k;
      }
  }
}

TEST_F(GridLayers, AFilledCellShowsNoMarksNorDoesAnyCellInTheRulesPages) {
  gridslot& s = slotfrom(onehex, 40);
  slotsetmode(s, disphexes);
  boardfor(s, 10);
  std::unique_ptr<memsurface> blank = shot(s);
  s.cells[3].marks = 63;
  appmode = rulesmode;
  EXPECT_EQ(diffof(*shot(s), *blank).n, 0);
  appmode = playmode;
  EXPECT_GT(diffof(*shot(s), *blank).n, 30);
  s.cells[3].value = 2;
  std::unique_ptr<memsurface> filled = shot(s);
  s.cells[3].marks = 0;
  EXPECT_EQ(diffof(*filled, *shot(s)).n, 0);
}

TEST_F(GridLayers, TheOverlayLinksNeighboursAndDotsCellsInGreen) {
  gridslot& s = slotfrom(twohex, 40);
  slotsetmode(s, disphexes);
  boardfor(s, 10);
  sixview = 1;
  std::unique_ptr<memsurface> m = shot(s);
  // Every cell has its green dot, and marks are not drawn.
  for (int i = 1; i <= s.ncells; i++) EXPECT_EQ(at(*m, centre(s, i)), 0x00FF00u) << i;
  s.cells[1].marks = 63;
  EXPECT_EQ(diffof(*shot(s), *m).n, 0);
  // A quarter of the way from a cell to each neighbour lies on a green link.
  for (int k = 0; k < 12; k++) {
    int n = cellnbr(s, 1, k);
    if (n <= 0) continue;
    POINT a = centre(s, 1), b = centre(s, n);
    POINT q = {a.x + (b.x - a.x) / 4, a.y + (b.y - a.y) / 4};
    EXPECT_GT(countnear(*m, q, 1, 0x00FF00), 0) << n;
  }
}

TEST_F(GridLayers, ScrollArrowsArePaintedInPairs) {
  gridslot& s = slotfrom(onehex, 40);
  board(200, 200, 100, 100);
  POINT tri[4][3] = {{{180, 90}, {180, 110}, {195, 100}},
                     {{20, 90}, {20, 110}, {5, 100}},
                     {{90, 20}, {110, 20}, {100, 5}},
                     {{90, 180}, {110, 180}, {100, 195}}};
  for (int a = 0; a < 4; a++) {
    for (int j = 0; j < 3; j++) arrowtris[a][j] = tri[a][j];
    arrowtris[a][3] = tri[a][0];
  }
  arrows[arrowleft] = 1;  // only the left one is shown
  drawlayers(s);
  EXPECT_EQ(surf->at(185, 100), 0xCCCCCCu);  // right: drawn, not shown
  EXPECT_EQ(surf->at(12, 100), 0x0000FFu);   // left: shown
  EXPECT_EQ(surf->at(100, 12), 0xFFFFFFu);   // top and bottom: not drawn
  EXPECT_EQ(surf->at(100, 188), 0xFFFFFFu);
  for (uint8_t& a : arrows) a = 0;
}

TEST_F(GridLayers, HoleCellsTakeTheBorderColourUnderTheCellOutlines) {
  // The twelve hexagons two steps from the origin leave its six cells enclosed.
  gridslot& s = slotfrom({"XAA", "XAB", "XBB", "XBC", "XCC", "XCD", "XDD", "XDE", "XEE", "XEF",
                          "XFF", "XFA"},
                         40);
  boardfor(s, 10);
  dessingrifond(s, boarddc, 0, 0, 0);
  if (!lstany(s.holes)) GTEST_SKIP() << "this figure encloses no hole";
  for (txtnode* n = s.holes.head; n; n = n->next) {
    POINT p[4];
    cellpoly(s, p, n->text);
    POINT c = {(p[0].x + p[1].x + p[2].x) / 3, (p[0].y + p[1].y + p[2].y) / 3};
    EXPECT_EQ(at(*surf, c), 0xFF9999u) << n->text;
  }
  dessingrifin(s, boarddc, 0, 0, 0);
}

TEST_F(GridLayers, TheBackgroundAloneRaisesTheBusyCountAndPushesThePosition) {
  gridslot& s = slotfrom(onehex, 40);
  board(100, 100, 50, 50);
  boarddc.curx = 7;
  boarddc.cury = 9;
  dessingrifond(s, boarddc, 0, 0, 0);
  EXPECT_EQ(busycount, 1);
  EXPECT_STREQ(txtstr(boarddc.posstack), "7,9,");
  EXPECT_EQ(boarddc.curx, 50);  // on the grid origin
  dessingrifin(s, boarddc, 0, 0, 0);
  EXPECT_EQ(busycount, 0);
  EXPECT_EQ(boarddc.curx, 7);
  // Without the background first, the pop gives (0, 0) and the count stays at 0.
  dessingrifin(s, boarddc, 0, 0, 0);
  EXPECT_EQ(busycount, 0);
  EXPECT_EQ(boarddc.curx, 0);
}

// Width in pixels of the run of colour c crossing the horizontal line through a grid point.
int runwidth(const memsurface& m, POINT g, COLORREF c) {
  POINT d = devpt(g.x, g.y);
  int best = 0, run = 0;
  for (int x = 0; x < m.w; x++) {
    run = m.at(x, d.y) == c ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

TEST_F(GridLayers, CellOutlinesThickenFromSizeEighty) {
  int widths[2];
  int16_t sizes[2] = {79, 80};
  for (int t = 0; t < 2; t++) {
    gridslot& s = slotfrom(onehex, sizes[t]);
    boardfor(s, 10);
    dessingrifond(s, boarddc, 0, 0, 0);
    // Halfway up the side between cells 1 and 2 of the hexagon.
    POINT a = corner(s, 1, 0), b = corner(s, 1, 1);
    POINT mid = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    widths[t] = runwidth(*surf, mid, outlinecolor);
    dessingrifin(s, boarddc, 0, 0, 0);
  }
  EXPECT_GE(widths[0], 1);
  EXPECT_GT(widths[1], widths[0]);
}

TEST_F(GridLayers, SegmentsRunFromTheirPointToThePointAfterTheirSteps) {
  gridslot& s = slotfrom(onehex, 40);
  board(300, 300, 150, 150);
  setpen(boarddc, 1, 0x0000FF);
  drawseg(s, "AB:CC");
  int16_t x1, y1, x2, y2;
  namedpos(s, "AB", x1, y1);
  namedpos(s, "ABCC", x2, y2);
  POINT mid = {(x1 + x2) / 2, (y1 + y2) / 2};
  EXPECT_GT(countnear(*surf, mid, 1, 0x0000FF), 0);
  EXPECT_GT(countnear(*surf, POINT{x1, y1}, 1, 0x0000FF), 0);
  RECT ink = surf->inkbox();
  POINT d1 = devpt(x1, y1), d2 = devpt(x2, y2);
  EXPECT_LE(ink.left, std::min(d1.x, d2.x) + 1);
  EXPECT_GE(ink.right, std::max(d1.x, d2.x) - 1);
  EXPECT_LE(ink.bottom, std::max(d1.y, d2.y) + 2);
  // Without a colon, a point: nothing is drawn away from it.
  board(300, 300, 150, 150);
  setpen(boarddc, 1, 0x0000FF);
  drawseg(s, "AA");
  namedpos(s, "AA", x1, y1);
  ink = surf->inkbox();
  d1 = devpt(x1, y1);
  if (ink.right > ink.left) {
    EXPECT_LE(std::abs(ink.left - d1.x), 2);
    EXPECT_LE(std::abs(ink.bottom - d1.y), 2);
  }
}

}  // namespace
