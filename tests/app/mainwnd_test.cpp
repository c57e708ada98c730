// The main window procedure and the start-up, through the whole game on the headless backend:
// the start values, the window shown by its first paint, the quit question, the left-click
// road (cells, highlights, the picker), the right click's pencil marks, the status text, the
// minimised state and the rules pages.
#include <algorithm>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/gamechrono.h"
#include "app/layout.h"
#include "app/messages.h"
#include "app/panel.h"
#include "app/popwin.h"
#include "app/rules.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "grid/cellvals.h"
#include "grid/gridpos.h"
#include "grid/marks.h"
#include "lib/txt.h"
#include "screen/appmode.h"
#include "screen/bmpimg.h"
#include "screen/pageops.h"
#include "screen/shellstate.h"
#include "tests/app/app_fixture.h"
#include "tests/gamerun_fixture.h"

namespace {

using steps = std::vector<gamestep>;

// Each game runs in a fresh folder with no settings file in it, which is what makes the start
// values apply.
class MainWndTest : public FileTest {};

// An empty cell of the playing grid and a value it may take.
void emptycell(int& c, int& v) {
  // Looks for the first empty cell with a candidate and gives its lowest one. calccands comes
  // first because iscand relies on its result.
  grid& g = gridslots[0];
  calccands(g);
  for (c = 1; c <= g.ncells; c++) {
    if (g.cells[c].value != 0) continue;
    for (v = 1; v <= 6; v++)
      if (iscand(g, c, v)) return;
  }
  // With no such cell the loops leave c past the last cell, so both are set to 0; the callers
  // check that c is above 0.
  c = v = 0;
}

// The grid points of the first two touching-hexagon positions found inside the window.
std::vector<POINT> hexzones(int want) {
  // Scans the client area every 2 pixels, from x = 100 to stay clear of the panel on the left.
  // Fewer points than wanted may come back, so a caller has to check the size before using them.
  grid& g = gridslots[0];
  std::vector<POINT> found;
  std::vector<int> seen;
  RECT r;
  GetClientRect(mainwnd, &r);
  for (int y = 0; y < r.bottom && (int)found.size() < want; y += 2)
    for (int x = 100; x < r.right && (int)found.size() < want; x += 2) {
      // Client points become grid points relative to curx and cury, with y turned over because it
      // grows upwards in the grid. With curx 200 and cury 150, the client point (260, 100) is (60,
      // 50).
      int gx = x - curdc->curx, gy = curdc->cury - y;
      int z = nearhexhit(g, gx, gy);
      // A point over a cell is left out, because a click there would act on the cell. A position
      // already seen is skipped too, so each one gives a single point.
      if (z <= 0 || cellhit(g, gx, gy) > 0 || std::find(seen.begin(), seen.end(), z) != seen.end())
        continue;
      seen.push_back(z);
      found.push_back(POINT{x, y});
    }
  return found;
}

// A client point of the grid area, inside the window's shape, over no cell.
POINT offcell() {
  // The shape is tested in window coordinates but the scan runs in client ones, so the frame's
  // offset is added. With the window at (60, 60) and the client origin at (63, 85), client (100,
  // 0) becomes window (103, 25). If nothing fits, the result is (-1, -1).
  grid& g = gridslots[0];
  RECT r;
  GetClientRect(mainwnd, &r);
  POINT org = {0, 0};
  ClientToScreen(mainwnd, &org);
  RECT wr;
  GetWindowRect(mainwnd, &wr);
  for (int y = 0; y < r.bottom; y += 3)
    for (int x = 100; x < r.right; x += 3)
      if (plat::hlinregion(mainwnd, x + org.x - wr.left, y + org.y - wr.top) &&
          cellhit(g, x - curdc->curx, curdc->cury - y) == 0)
        return POINT{x, y};
  return POINT{-1, -1};
}

TEST_F(MainWndTest, AFirstStartTakesTheStartValuesAndShowsAtTheFirstPaint) {
  EXPECT_EQ(rungame([] {
              // This outer lambda runs once the game has started and painted, before any step, so
              // it sees the start values untouched.
              EXPECT_EQ(english, 0);
              EXPECT_EQ(curgrid, 1);
              EXPECT_EQ(cellsize, 40);
              EXPECT_EQ(winleft, 60);
              EXPECT_EQ(wintop, 60);
              EXPECT_EQ(chronoopt, 1);
              EXPECT_EQ(curdigit, 1);
              EXPECT_STREQ(wintitle, "Tessak demo 169");
              EXPECT_STREQ(exename, "Tessak-demo169");
              EXPECT_STREQ(settingsfile, "Tessak demo 169.TXT");
              EXPECT_EQ(appmode, playmode);
              EXPECT_TRUE(plat::hlvisible(mainwnd));
              EXPECT_TRUE(plat::hlhasregion(mainwnd));
              EXPECT_FALSE(plat::hlvisible(splash.wnd));
              EXPECT_EQ(plat::hltext(mainwnd), "Tessak demo 169");
              return steps{closestep()};
            }),
            0);
  // Read after the game has ended; read gives an empty string for a missing file.
  EXPECT_TRUE(read("Tessak demo 169.TXT").empty());  // closing saves nothing
}

TEST_F(MainWndTest, TheQuitQuestionAnsweredNoKeepsTheGame) {
  EXPECT_EQ(rungame([] {
              return steps{[] {
                             // The answer is queued before the close message is posted, so it is
                             // ready when the question opens. The box is looked at in the next
                             // step, once the message has been handled.
                             plat::hlboxanswer(IDNO);
                             PostMessageA(mainwnd, WM_CLOSE, 0, 0);
                           },
                           [] {
                             ASSERT_EQ(plat::hlboxes().size(), 1u);
                             const plat::hlboxrec& b = plat::hlboxes()[0];
                             txt q;
                             msgtext(q, msgquit, nullptr, nullptr);
                             EXPECT_EQ(b.text, txtstr(q));
                             // Both bits of the mask must be set; the other flags of the box are
                             // left out of the comparison.
                             EXPECT_EQ(b.flags & 0x110u, 0x110u);
                             EXPECT_TRUE(plat::hlvisible(mainwnd));
                           },
                           closestep()};
            }),
            0);
}

// The press decides the cell: a release elsewhere still writes into the pressed cell.
TEST_F(MainWndTest, APressOnACellReleasedElsewhereActsOnThePressedCell) {
  EXPECT_EQ(rungame([] {
              // Static, so that the steps can still read them after this lambda has returned.
              static int c, v;
              emptycell(c, v);
              EXPECT_GT(c, 0);
              return steps{[] {
                             POINT p = cellpoint(c);
                             // Selects the digit to write first: the press needs a current digit
                             // that this cell may take.
                             plat::hlkey('0' + v);
                             plat::hlmove(mainwnd, p.x, p.y);
                             plat::hldown(mainwnd, p.x, p.y);
                             // Released 3 pixels off on both axes, so press and release are
                             // different points.
                             plat::hlup(mainwnd, p.x + 3, p.y + 3);
                           },
                           [] {
                             EXPECT_EQ(curdigit, v);
                             // Both the selection and the written value must belong to the cell
                             // that was pressed.
                             EXPECT_EQ(selcell, c);
                             EXPECT_EQ(gridslots[0].cells[c].value, v);
                           },
                           closestep()};
            }),
            0);
}

TEST_F(MainWndTest, RightClicksGiveAllSixMarksThenToggleTheOneUnderThePointer) {
  EXPECT_EQ(rungame([] {
              static int c, v;
              emptycell(c, v);
              EXPECT_GT(c, 0);
              return steps{[] {
                             POINT p = cellpoint(c);
                             plat::hlrclick(mainwnd, p.x, p.y);
                           },
                           [] {
                             // One bit for each of the values 1 to 6: 1 + 2 + 4 + 8 + 16 + 32 =
                             // 63.
                             EXPECT_EQ(gridslots[0].cells[c].marks, 63);
                             // markpos gives the place of the mark for 2 in grid coordinates, and
                             // gridclient turns it into a client point for the click. The spot
                             // matters now, as only the mark under the pointer is toggled.
                             int16_t x, y;
                             markpos(gridslots[0], c, 2, x, y);
                             POINT p = gridclient(x, y);
                             plat::hlrclick(mainwnd, p.x, p.y);
                           },
                           [] { EXPECT_EQ(gridslots[0].cells[c].marks, 63 - 2); },
                           closestep()};
            }),
            0);
}

// A click without moving on a touching-hexagon position highlights it in red, the earlier
// red one turning green; clicking the red one again clears all three.
TEST_F(MainWndTest, HexagonHighlightsShiftAndClear) {
  EXPECT_EQ(rungame([] {
              static std::vector<POINT> z = hexzones(2);
              EXPECT_EQ(z.size(), 2u);
              // A failed EXPECT does not stop the test, so without this exit the steps would index
              // points that were not found.
              if (z.size() < 2) return steps{closestep()};
              return steps{[] { plat::hlclick(mainwnd, z[0].x, z[0].y); },
                           [] {
                             EXPECT_GT(hilitered, 0);
                             plat::hlclick(mainwnd, z[1].x, z[1].y);
                           },
                           [] {
                             // The second position is now red and the first has moved on to green.
                             // Orange would need a third position, so it is still 0.
                             EXPECT_GT(hilitered, 0);
                             EXPECT_GT(hilitegreen, 0);
                             EXPECT_NE(hilitered, hilitegreen);
                             EXPECT_EQ(hiliteorange, 0);
                             plat::hlclick(mainwnd, z[1].x, z[1].y);
                           },
                           [] {
                             // The sum is 0 only if the three are, as highlight numbers are
                             // positive when set.
                             EXPECT_EQ(hilitered + hilitegreen + hiliteorange, 0);
                           },
                           closestep()};
            }),
            0);
}

// Pressed on a hexagon zone and released d pixels away: up to 5 highlights, 6 to 24 does
// nothing, 25 and more scrolls by the drag (upward, where the small screen leaves room).
TEST_F(MainWndTest, ADragFromAHexagonZoneScrollsOnlyWhenLongEnough) {
  struct drag {
    int d;
    bool hilite, scroll;
  };
  for (drag k : {drag{3, true, false}, drag{12, false, false}, drag{40, false, true}}) {
    // Each distance gets a game of its own, on a 250 by 200 screen set before the start, so that
    // the grid overflows and there is something to scroll.
    EXPECT_EQ(rungame(
                  [k] {
                    static std::vector<POINT> z;
                    static float sx, sy;
                    // Assigned rather than initialised: a static's initialiser would run in the
                    // first game only and leave old points for the next two.
                    z = hexzones(100);
                    EXPECT_FALSE(z.empty());
                    if (z.empty()) return steps{closestep()};
                    // The lowest point on the screen comes first, since the drag goes upwards and
                    // the longest one needs 40 pixels above its start.
                    std::sort(z.begin(), z.end(), [](POINT a, POINT b) { return a.y > b.y; });
                    sx = scrollx;
                    sy = scrolly;
                    return steps{[k] {
                                   plat::hlmove(mainwnd, z[0].x, z[0].y);
                                   plat::hldown(mainwnd, z[0].x, z[0].y);
                                   // The pointer travels k.d pixels straight up with the button
                                   // held; the release at the same place fixes the length of the
                                   // drag.
                                   plat::hlmove(mainwnd, z[0].x, z[0].y - k.d);
                                   plat::hlup(mainwnd, z[0].x, z[0].y - k.d);
                                 },
                                 [k] {
                                   // With 3 pixels only the highlight may change, with 12 neither,
                                   // and with 40 only the scroll. Comparing both scroll values
                                   // with those taken before the drag catches a move in either
                                   // direction.
                                   EXPECT_EQ(hilitered > 0, k.hilite) << k.d;
                                   EXPECT_EQ(scrollx != sx || scrolly != sy, k.scroll) << k.d;
                                 },
                                 closestep()};
                  },
                  [] { plat::hlsetscreen(250, 200); }),
              0)
        << k.d;
  }
}

TEST_F(MainWndTest, ThePointerOverACellShowsItsNameInTheStatusField) {
  EXPECT_EQ(rungame([] {
              return steps{[] {
                             POINT p = cellpoint(1);
                             plat::hlmove(mainwnd, p.x, p.y);
                           },
                           [] {
                             txt want;
                             cellref(gridslots[0], want, refcol, 1, " ");
                             // Makes sure that a name is expected at all; with an empty one the
                             // comparison below would pass on a blank field.
                             EXPECT_FALSE(txtempty(want));
                             EXPECT_EQ(plat::hltext(statusstatic), txtstr(want));
                             // The pointer moves to a spot inside the window's shape but over no
                             // cell, so the field must be emptied again.
                             POINT q = offcell();
                             EXPECT_GE(q.x, 0);
                             plat::hlmove(mainwnd, q.x, q.y);
                           },
                           [] { EXPECT_EQ(plat::hltext(statusstatic), ""); },
                           closestep()};
            }),
            0);
}

TEST_F(MainWndTest, MinimisingPausesAndRestoringResumes) {
  EXPECT_EQ(rungame([] {
              // The state is read one step later, after the window procedure has handled the size
              // change.
              return steps{[] { ShowWindow(mainwnd, SW_MINIMIZE); },
                           [] {
                             EXPECT_EQ(minimised, 1);
                             plat::hlrestore(mainwnd);
                           },
                           [] { EXPECT_EQ(minimised, 0); }, closestep()};
            }),
            0);
}

// On a small screen the grid scrolls: the notice comes once, at the first paint that shows an
// arrow, and a release on a shown arrow steps the scroll.
TEST_F(MainWndTest, TheScrollNoticeComesOnceAndAnArrowStepsTheScroll) {
  EXPECT_EQ(rungame(
                [] {
                  static float sx, sy;
                  static int a = 0;
                  while (a < 4 && !arrows[a]) a++;
                  EXPECT_LT(a, 4);
                  // Without a shown arrow there is nothing to click, and a = 4 would reach past
                  // the four arrows.
                  if (a == 4) return steps{closestep()};
                  txt notice;
                  msgtext(notice, msgscrolling, nullptr, nullptr);
                  // The notice has already come and gone before the first step, as it belongs to
                  // the first paint.
                  EXPECT_EQ(plat::hlboxes().size(), 1u);
                  if (!plat::hlboxes().empty()) {
                    EXPECT_EQ(plat::hlboxes()[0].text, txtstr(notice));
                  }
                  sx = scrollx;
                  sy = scrolly;
                  return steps{[] {
                                 // The rectangle holds left, top, right and bottom, so the two
                                 // averages give its centre: 10 and 30 make 20.
                                 const int32_t* r = arrowrects[a];
                                 plat::hlclick(mainwnd, (r[0] + r[2]) / 2, (r[1] + r[3]) / 2);
                               },
                               [] {
                                 EXPECT_TRUE(scrollx != sx || scrolly != sy);
                                 // The scroll brings another paint with arrows, yet the count must
                                 // stay at the one box from the start.
                                 EXPECT_EQ(plat::hlboxes().size(), 1u);  // no second notice
                               },
                               closestep()};
                },
                [] { plat::hlsetscreen(250, 200); }),
            0);
}

// The first visit of a page loads its picture and later ones reuse it; the last page shows its
// number in the top-right corner; a page number outside 1..9 leaves a plain cyan page.
TEST_F(MainWndTest, TheRulesPagesPaintTheirPictureAndNumber) {
  EXPECT_EQ(rungame([] {
              static HBITMAP first;
              return steps{[] { PostMessageA(mainwnd, WM_COMMAND, cmdrules, 0); },
                           [] {
                             EXPECT_EQ(appmode, rulesmode);
                             EXPECT_EQ(rulepage, 1);
                             // Pictures are kept at page number less one, so page 1 is at index 0.
                             // The last page's place is still null because it has not been
                             // visited.
                             first = pageimgs[0].bmp;
                             EXPECT_NE(first, nullptr);
                             EXPECT_EQ(pageimgs[8].bmp, nullptr);
                             // The page is set directly and a repaint asked for, which goes from 1
                             // to 9 without passing through the pages between.
                             rulepage = 9;
                             InvalidateRect(mainwnd, nullptr, FALSE);
                           },
                           [] {
                             EXPECT_NE(pageimgs[8].bmp, nullptr);
                             plat::hlimage im = plat::hlsnap(mainwnd);
                             int dark = 0;
                             // Counts black pixels in the 21 by 21 square around (774, 25), where
                             // the page number is drawn. More than 5 is enough to show a number
                             // without depending on the shape of its digits.
                             for (int y = 15; y < 36; y++)
                               for (int x = 764; x < 785; x++)
                                 if (im.at(x, y) == 0) dark++;
                             EXPECT_GT(dark, 5);
                             rulepage = 1;
                             InvalidateRect(mainwnd, nullptr, FALSE);
                           },
                           [] {
                             // The same handle as on the first visit shows that the picture was
                             // reused and not loaded again.
                             EXPECT_EQ(pageimgs[0].bmp, first);
                             rulepage = 10;
                             InvalidateRect(mainwnd, nullptr, FALSE);
                           },
                           [] {
                             plat::hlimage im = plat::hlsnap(mainwnd);
                             // The three points include (774, 25), the middle of the square
                             // searched for the number above, so this also shows that no number is
                             // drawn there.
                             for (POINT p : {POINT{400, 300}, POINT{774, 25}, POINT{200, 450}})
                               EXPECT_EQ(im.at(p.x, p.y), 0xFFFF00u) << p.x << "," << p.y;
                             // A valid page is put back before the return to the grid, so the game
                             // does not go on with page 10.
                             rulepage = 1;
                             PostMessageA(mainwnd, WM_COMMAND, cmdbackgrid, 0);
                           },
                           [] { EXPECT_EQ(appmode, playmode); }, closestep()};
            }),
            0);
}

}  // namespace
