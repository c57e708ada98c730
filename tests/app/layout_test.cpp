// The layout: window size around the grid, scrolling when the screen is too small, the scroll
// arrows, the window's shape and its handing over; and the main window's placement.
#include <gtest/gtest.h>

#include "app/layout.h"

#include <algorithm>

#include "app/panel.h"
#include "app/shellvals.h"
#include "app/winplace.h"
#include "grid/gridslot.h"
#include "grid/refresh.h"
#include "app/settings.h"
#include "lib/startenv.h"
#include "platform/win32/gdi_internal.h"
#include "screen/appmode.h"
#include "screen/gridplace.h"
#include "screen/pagedc.h"
#include "screen/shellstate.h"
#include "screen/winrgn.h"
#include "tests/app/play_fixture.h"

namespace {

class Layout : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    panelbottom = 485;
  }
  // A screen whose room below the window is short of the window by `by` pixels.
  void shortby(int by) {
    relayout(win);
    screenh = int16_t(wintop + 30 + winh - by);
    relayout(win);
  }
};

TEST_F(Layout, AGridThatFitsHasNoArrowsAndTheWindowHugsIt) {
  scrollx = -3;
  scrolly = 2;
  relayout(win);
  EXPECT_EQ(layoutok, 1);
  for (int a = 0; a < 4; a++) EXPECT_EQ(arrows[a], 0) << a;
  EXPECT_EQ(scrollx, 0.0f);
  EXPECT_EQ(scrolly, 0.0f);
  EXPECT_GT(extleft + extright, 0);
  EXPECT_EQ(winw, 80 + extleft + extright + 2 * mainrgn.dx);
  EXPECT_EQ(winh, extup + extdown + mainrgn.dy + mainrgn.dx);
  EXPECT_EQ(curdc->orgx, 80 + extleft);
  EXPECT_EQ(curdc->orgy, extup);
  // The grid starts right beside the panel strip and at the top, wherever it lies on the
  // lattice (grid 1 lies wholly to one side of the origin).
  EXPECT_EQ(curdc->orgx + mmtopxx(*curdc, gridrect.left), 80);
  EXPECT_EQ(curdc->orgy - mmtopxx(*curdc, std::max(gridrect.top, gridrect.bottom)), 0);
  placewin();  // as the paint does once the layout is made
  RECT r = {};
  GetWindowRect(win, &r);
  EXPECT_EQ(r.right - r.left, winw);
  EXPECT_EQ(r.bottom - r.top, std::max({485, int(winh), panelh + 15}));
}

// Grid 5, the tall diamond, at cell size 70 is taller than the panel part: its overflow of
// 100 pixels is a scroll range of 100 / 70 cell sizes.
TEST_F(Layout, ATallGridScrollsOverItsOverflowInCellSizes) {
  loaddemogrid(5);
  setcellsize(70);
  shortby(100);
  ASSERT_EQ(wintop, 60);
  ASSERT_EQ(overy, 100);
  EXPECT_EQ(scrolly, 0.0f);
  EXPECT_EQ(arrows[arrowtop], 0);
  EXPECT_EQ(arrows[arrowbottom], 1);
  for (int k = 0; k < 5; k++) stepscroll(scrolldown);
  EXPECT_EQ(layoutok, 0);
  relayout(win);
  EXPECT_FLOAT_EQ(scrolly, 100.0f / 70);
  EXPECT_EQ(arrows[arrowtop], 1);
  EXPECT_EQ(arrows[arrowbottom], 0);
  EXPECT_EQ(curdc->orgy, extup - 100);
  stepscroll(scrollup);
  relayout(win);
  EXPECT_FLOAT_EQ(scrolly, 100.0f / 70 - 1);
  EXPECT_EQ(arrows[arrowtop] + arrows[arrowbottom], 2);
}

TEST_F(Layout, ADragMovesByCellSizesAndIsClampedAtTheNextLayout) {
  dragscroll(200, 0);
  EXPECT_FLOAT_EQ(scrollx, 5.0f);
  EXPECT_EQ(layoutok, 0);
  relayout(win);
  EXPECT_EQ(scrollx, 0.0f);
  stepscroll(7);  // no such step
  EXPECT_EQ(layoutok, 1);
}

TEST_F(Layout, TheShapeHoldsPanelStripTitlePieceHexagonsAndBothArrowsOfADirection) {
  setcellsize(70);
  shortby(100);
  applyregion(win);
  ASSERT_TRUE(plat::hlhasregion(win));
  int dx = mainrgn.dx, dy = mainrgn.dy;
  EXPECT_TRUE(plat::hlinregion(win, dx + 35, dy + 300));   // the panel strip
  EXPECT_TRUE(plat::hlinregion(win, dx + 25, dy / 2));     // the title-bar piece
  EXPECT_FALSE(plat::hlinregion(win, dx + 140, dy / 2));   // the rest of the title bar
  EXPECT_FALSE(plat::hlinregion(win, dx + 10, dy + 300));  // left of the strip
  const grid& g = *curslot;
  int hx = dx + curdc->curx + g.hexes[1].hx, hy = dy + curdc->cury - g.hexes[1].hy;
  EXPECT_TRUE(plat::hlinregion(win, hx, hy));
  // Only the bottom arrow is shown, yet the top arrow's triangle is part of the shape.
  ASSERT_EQ(arrows[arrowtop], 0);
  int tx = (arrowtris[arrowtop][0].x + arrowtris[arrowtop][1].x + arrowtris[arrowtop][2].x) / 3;
  int ty = (arrowtris[arrowtop][0].y + arrowtris[arrowtop][1].y + arrowtris[arrowtop][2].y) / 3;
  EXPECT_TRUE(plat::hlinregion(win, dx + tx, dy + ty));
}

TEST_F(Layout, ARegionIsHandedToTheWindowOnceAndNeverInTheRulesPages) {
  relayout(win);
  ASSERT_EQ(mainrgn.owned, 1);
  HRGN first = mainrgn.rgn;
  applyregion(win);
  EXPECT_EQ(mainrgn.owned, 0);
  applyregion(win);  // unchanged layout: the window keeps its shape
  EXPECT_EQ(mainrgn.rgn, first);
  EXPECT_TRUE(plat::hlhasregion(win));
  relayout(win);
  EXPECT_EQ(mainrgn.owned, 1);
  EXPECT_NE(mainrgn.rgn, first);
  setmode(rulesmode);
  applyregion(win);
  EXPECT_EQ(mainrgn.owned, 1);
  setmode(playmode);
}

TEST_F(Layout, WithoutAHexagonArrayTheLayoutKeepsItsValuesAndTheShapeHasNoGrid) {
  relayout(win);
  int16_t w = winw, h = winh;
  gridclear(gridslots[1]);
  setmode(rulesmode);  // slot 1, no grid built
  relayout(win);
  EXPECT_EQ(winw, w);
  EXPECT_EQ(winh, h);
  EXPECT_TRUE(plat::rgnisempty(gridrgn.rgn));
  setmode(playmode);
}

// On a screen smaller than the panel part the window's corner comes back onto the screen and
// the grid never scrolls past itself.
TEST_F(Layout, ASmallScreenKeepsThePanelReachableAndTheScrollWithinTheGrid) {
  winleft = 900;
  wintop = 700;
  screenw = 400;
  screenh = 300;
  scrolly = 100;
  scrollx = -100;
  relayout(win);
  EXPECT_EQ(winleft, 400 - (80 + 2 * mainrgn.dx + cellpx()));
  EXPECT_EQ(wintop, 0);
  EXPECT_LE(overy, extup + extdown - cellpx());
  EXPECT_LE(overx, extleft + extright - cellpx());
  EXPECT_LE(scrolly * cellpx(), float(extup + extdown));
  EXPECT_GE(scrollx * cellpx(), -float(extleft + extright));
}

using Placement = PlayTest;

TEST_F(Placement, HiddenUntilReadyThenShownAtTheRememberedCorner) {
  winleft = 120;
  wintop = 90;
  placewinq();
  EXPECT_FALSE(plat::hlvisible(win));
  hidewin();
  EXPECT_FALSE(plat::hlvisible(win));
  winready = 1;
  placewinq();
  EXPECT_TRUE(plat::hlvisible(win));
  EXPECT_EQ(redrawhold, 0);
  RECT r = {};
  GetWindowRect(win, &r);
  EXPECT_EQ(r.left, 120);
  EXPECT_EQ(r.top, 90);
  hidewin();  // once ready, hiding is no longer its job
  EXPECT_TRUE(plat::hlvisible(win));
}

TEST_F(Placement, TheRulesPagesGetAnEightHundredBySixHundredClientArea) {
  winh = 1500;
  winw = 1300;
  setmode(rulesmode);
  dropregion(win);
  RECT c = {};
  GetClientRect(win, &c);
  EXPECT_EQ(c.right, 800);
  EXPECT_EQ(c.bottom, 600);
  EXPECT_FALSE(plat::hlhasregion(win));
  setmode(playmode);
}

TEST_F(Placement, TheWindowRectTakesTheTallestOfPanelLayoutAndPanelPart) {
  struct {
    int bottom, h, ph, want;
  } cases[] = {{485, 300, 400, 485}, {485, 600, 400, 600}, {485, 300, 480, 495}};
  for (auto k : cases) {
    panelbottom = int16_t(k.bottom);
    winh = int16_t(k.h);
    panelh = int16_t(k.ph);
    calcwinrect();
    EXPECT_EQ(winrect.h, k.want) << k.h << " " << k.ph;
    EXPECT_EQ(winrect.x, winleft);
    EXPECT_EQ(winrect.w, winw);
  }
}

TEST_F(Placement, AMovedWindowIsTracked) {
  SetWindowPos(win, HWND_TOP, 222, 111, 500, 400, 0);
  trackwinpos(win);
  EXPECT_EQ(winleft, 222);
  EXPECT_EQ(wintop, 111);
}

}  // namespace
