// Drawing on the current context: remembered pen and brush colours, texts in millimetres,
// hexagon outlines around lattice points, the player's highlights and a small built-in grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "grid/builtin.h"
#include "grid/gridpos.h"
#include "grid/refresh.h"
#include "lib/txtlist.h"
#include "screen/colorset.h"
#include "screen/gdihold.h"
#include "screen/gridfore.h"
#include "screen/pageops.h"
#include "screen/primitives.h"
#include "screen/windc.h"
#include "tests/screen/board_fixture.h"

namespace {

class PageOps : public BoardTest {
 protected:
  void TearDown() override {
    txtset(pageface, "");
    BoardTest::TearDown();
  }
};

// Runs of colour c down the column x: their first rows and lengths.
std::vector<std::pair<int, int>> runsdown(const memsurface& m, int x, COLORREF c) {
  std::vector<std::pair<int, int>> r;
  for (int y = 0; y < m.h; y++) {
    if (m.at(x, y) != c) continue;
    if (!r.empty() && r.back().first + r.back().second == y) r.back().second++;
    else r.push_back({y, 1});
  }
  return r;
}

TEST_F(PageOps, PensAndBrushesRememberTheirColours) {
  board(60, 60, 30, 30);
  setpencol(3, 0x0000FF);
  EXPECT_EQ(pagepencol, 0x0000FFu);
  setbrushcol(0x00FF00);
  EXPECT_EQ(pagebrushcol, 0x00FF00u);
  rotrect(boarddc, 0, 0, 0, 20, 20);
  EXPECT_EQ(surf->at(30, 30), 0x00FF00u);
  EXPECT_EQ(runsdown(*surf, 30, 0x0000FF).size(), 2u);
  EXPECT_EQ(runsdown(*surf, 30, 0x0000FF)[0].second, 3);
  setpenmmcol(1.0f, 0xFF0000);  // 1 mm at 96 dots per inch: 3 pixels
  EXPECT_EQ(pagepencol, 0xFF0000u);
  linerel(boarddc, -25, 20, 25, 20);
  EXPECT_EQ(runsdown(*surf, 30, 0xFF0000).size(), 1u);
  EXPECT_EQ(runsdown(*surf, 30, 0xFF0000)[0].second, 3);
}

TEST_F(PageOps, TextsInMillimetresTakeThePenColourAndTheFace) {
  board(200, 100, 100, 50);
  txtset(pageface, "Arial");
  setpencol(1, 0xFF0000);
  drawtextmm(0, 0, 0, 5.0f, 0, 400, 1, "H");
  RECT ink = surf->inkbox();
  ASSERT_GT(ink.right, ink.left);
  // A 5 mm font is 18 pixels high; its capital stands within the cell, centred on x.
  EXPECT_LE(ink.bottom - ink.top, 18);
  EXPECT_GE(ink.bottom - ink.top, 9);
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2.0);
  EXPECT_GT(surf->count(0xFF0000), 2);
  EXPECT_EQ(drawfont.dy, 9);  // the centring offset of an 18-pixel font
}

TEST_F(PageOps, AHighlightOutlinesTheHexagonAroundItsTouchingPoint) {
  gridslot& s = slotfrom({"X"}, 40);
  gridrefresh(s);
  board(160, 160, 80, 80);
  int n = lstcount(s.touching);
  ASSERT_GT(n, 0);
  hilitehex(0, 0x0000FF);
  hilitehex(static_cast<int16_t>(n + 1), 0x0000FF);  // beyond the touching points
  EXPECT_EQ(surf->count(0xFFFFFF), 160 * 160);
  int16_t px, py;
  const char* name = lstget(s.touching, 1);
  namepos(s, name, px, py);
  hilitehex(1, 0x0000FF);
  POINT c = devpt(px, py);
  EXPECT_EQ(surf->at(c.x, c.y), 0xFFFFFFu);  // hollow
  // The flat top and bottom sides, 1 mm (3 pixels) wide, at the hexagon's inner radius.
  auto runs = runsdown(*surf, c.x, 0x0000FF);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].second, 3);
  EXPECT_EQ(runs[1].second, 3);
  EXPECT_NEAR(c.y - (runs[0].first + 1), 40 * 0.866, 2.0);
  EXPECT_NEAR(runs[1].first + 1 - c.y, 40 * 0.866, 2.0);
}

TEST_F(PageOps, MarkingAPointInMillimetres) {
  gridslot& s = slotfrom({"X"}, 20);
  setcurslot(s, 0);
  board(200, 120, 60, 60);
  setpencol(1, 0x0000FF);
  setbrushcol(0x00FF00);
  markpointmm(10, 0, "", 0);  // 10 mm: 37 pixels to the right of the origin
  EXPECT_EQ(surf->at(60 + 37, 60), 0x00FF00u);
  EXPECT_EQ(surf->at(60, 60), 0xFFFFFFu);
  RECT ink = surf->inkbox();
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 60 + 37, 1.5);
  EXPECT_LE(ink.right - ink.left, 2 * 20 + 3);
}

TEST_F(PageOps, ASmallBuiltInGridLeavesPlayAsItWas) {
  board(300, 300, 150, 150);
  COLORREF seg = segcolor, fill = fillcolor, given = givencolor;
  drawthumb(0, 0, 0, "2148-10", 4, 0);
  std::unique_ptr<memsurface> shown = std::move(surf);
  gridslot& s = gridslots[1];
  EXPECT_EQ(s.cellsz, 15);  // 4 mm at 96 dots per inch
  EXPECT_GT(s.ncells, 0);
  board(300, 300, 150, 150);
  drawthumb(0, 0, 0, "2148-10", 4, 1);
  // Only the values were left out: the pixels that differ are the blue digits.
  pixdiff d = diffof(*shown, *surf);
  EXPECT_GT(d.n, 0);
  int blue = 0;
  for (COLORREF c : d.colours) blue += GetBValue(c) > GetRValue(c) + 40;
  EXPECT_GT(blue, d.n / 2);
  EXPECT_EQ(hidevalues, 0);
  EXPECT_EQ(segcolor, seg);
  EXPECT_EQ(fillcolor, fill);
  EXPECT_EQ(givencolor, given);
  EXPECT_EQ(s.x1, 0.0f);
  EXPECT_EQ(s.x2, 0.0f);
  EXPECT_EQ(s.y3, 0.0f);
}

}  // namespace
