// The side panel through the whole game: its painted labels whole and in place at both ends of
// the cell sizes and in both languages (measured on the shown pixels), its controls shown
// whatever show command the program got, a tool-tip that cannot be measured, and clicks on the
// strip and the picker over a grid scrolled under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/layout.h"
#include "app/messages.h"
#include "app/panel.h"
#include "app/picker.h"
#include "app/shellvals.h"
#include "app/tooltip.h"
#include "grid/cellvals.h"
#include "grid/gridpos.h"
#include "grid/marks.h"
#include "grid/records.h"
#include "platform/headless.h"
#include "screen/shellstate.h"
#include "tests/e2e/gamedir_fixture.h"
#include "tests/gamerun_fixture.h"

namespace {

using steps = std::vector<gamestep>;
using Panel = GameDir;

// The panel's controls, in the order the panel makes them.
std::vector<HWND> controls() {
  std::vector<HWND> c = {langbtn};
  c.insert(c.end(), gridbtns, gridbtns + 5);
  for (HWND h : {sizedownbtn, sizeupbtn, rulesbtn, infobtn, statusstatic, undobtn, redobtn,
                 erasebtn, chronostatic, fixedbtn, pausebtn, savebtn, exitbtn})
    c.push_back(h);
  return c;
}

RECT clientrect(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  POINT a = {r.left, r.top}, b = {r.right, r.bottom};
  ScreenToClient(mainwnd, &a);
  ScreenToClient(mainwnd, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

// A pixel of a label: the labels' blue, or its blend with the strip's cyan.
bool ink(uint32_t p) {
  int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
  return p != plat::hlnopixel && r < 0x40 && g < 0xE0 && b > 0xC0;
}

// The box of the label ink in the strip within 16 rows of y (right and bottom exclusive).
RECT inkbox(const plat::hlimage& im, int y, int& count) {
  RECT b = {1000, 1000, -1, -1};
  count = 0;
  for (int yy = y - 16; yy <= y + 16; yy++)
    for (int x = panelstrip - 10; x < panelstrip + 40; x++) {
      if (!ink(im.at(x, yy))) continue;
      count++;
      b.left = std::min<LONG>(b.left, x);
      b.top = std::min<LONG>(b.top, yy);
      b.right = std::max<LONG>(b.right, x + 1);
      b.bottom = std::max<LONG>(b.bottom, yy + 1);
    }
  return b;
}

// Apart by at least one pixel: a label cut by a control would touch it.
bool apart(RECT a, RECT b) {
  return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

struct labelcase {
  int cell, english, grid;
};

// Each label's ink lies inside the cyan strip (its frame excluded) and clear of every control
// and of the picker; the current grid's mark lies beside that grid's button.
TEST_F(Panel, LabelsAreWholeAndInPlace) {
  for (labelcase k : {labelcase{40, 0, 1}, labelcase{40, 1, 3}, labelcase{70, 0, 3},
                      labelcase{70, 1, 1}}) {
    writefile(settingsname, "***-Tessak demo 169-***\r\nver=3.6\r\ntca=" + std::to_string(k.cell) +
                                "\r\nlng=" + std::to_string(k.english + 1) +
                                "\r\ngri=" + std::to_string(k.grid) + "\r\n");
    ASSERT_EQ(rungame([k] {
                EXPECT_EQ(cellsize, k.cell);
                EXPECT_EQ(english, k.english);
                plat::hlimage im = plat::hlsnap(mainwnd);
                // The picker's hexagon with its outline, a pen of two pixels.
                RECT picker = {pickercx - 31, pickercy - 27, pickercx + 32, pickercy + 28};
                RECT gridbtn = clientrect(gridbtns[k.grid - 1]);
                int stary = (gridbtn.top + gridbtn.bottom) / 2;
                struct label {
                  const char* name;
                  int y;
                } labels[] = {{"version", verlabely},
                              {"grid mark", stary},
                              {"level", levellabely},
                              {"digit", digitlabely}};
                for (label l : labels) {
                  int n = 0;
                  RECT b = inkbox(im, l.y, n);
                  EXPECT_GT(n, 3) << l.name;
                  EXPECT_GT(b.left, panelstrip - 10) << l.name;
                  EXPECT_LT(b.right, panelstrip + 39) << l.name;
                  for (HWND h : controls()) {
                    if (!h || !plat::hlvisible(h)) continue;
                    EXPECT_TRUE(apart(b, clientrect(h))) << l.name;
                  }
                  EXPECT_TRUE(apart(b, picker)) << l.name;
                  if (l.y == stary) {
                    EXPECT_GE(b.top, gridbtn.top) << l.name;
                    EXPECT_LE(b.bottom, gridbtn.bottom) << l.name;
                    EXPECT_GE(b.left, gridbtn.right) << l.name;
                  }
                }
                return steps{closestep()};
              }),
              0)
        << k.cell << " " << k.english << " " << k.grid;
  }
}

// The show command is the main window's: the panel's controls are shown whatever it says.
TEST_F(Panel, ControlsAreShownWhateverTheShowCommand) {
  for (int show : {SW_HIDE, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_SHOWNORMAL}) {
    ASSERT_EQ(rungame(
                  [show] {
                    for (HWND h : controls()) {
                      EXPECT_TRUE(plat::hlvisible(h)) << show;
                      EXPECT_FALSE(IsIconic(h)) << show;
                    }
                    return steps{closestep()};
                  },
                  {}, show),
              0)
        << show;
  }
}

// A caption whose text cannot be measured (its static gone) gets no tip of a negative size.
TEST_F(Panel, ATipThatCannotBeMeasuredIsNotShown) {
  ASSERT_EQ(rungame([] {
              return steps{[] { plat::hlmove(mainwnd, 55, 30); },  // "FR/EN"
                           [] {
                             EXPECT_EQ(tips.visible, 1);
                             EXPECT_TRUE(plat::hlvisible(tips.popup));
                             DestroyWindow(tips.statictext);
                             plat::hlmove(mainwnd, 55, 50);  // "Gr1"
                           },
                           [] {
                             EXPECT_EQ(tips.visible, 0);
                             EXPECT_FALSE(plat::hlvisible(tips.popup));
                             EXPECT_EQ(tips.curid, 0);
                           },
                           closestep()};
            }),
            0);
}

// A client point of the strip over no control, or of the picker, where a cell of the grid
// scrolled under the strip lies; {-1, -1} while there is none. An empty cell with a candidate
// value for the clicks that would write it.
struct hidden {
  POINT at = {-1, -1};
  int cell = 0, value = 0;
};

hidden findhidden(bool onpicker) {
  grid& g = gridslots[0];
  calccands(g);
  hidden h;
  for (int y = 0; y < 400; y++)
    for (int x = panelstrip - 9; x < panelstrip + 39; x++) {
      int p = pickhit(int16_t(x), int16_t(y));
      if (onpicker != (p >= 1 && p <= 6) || (onpicker && p == curdigit)) continue;
      bool free = true;
      for (HWND c : controls()) {
        RECT r = clientrect(c);
        free = free && !(x >= r.left && x < r.right && y >= r.top && y < r.bottom);
      }
      int c = free ? cellhit(g, x - curdc->curx, curdc->cury - y) : 0;
      if (c <= 0) continue;
      // On the picker any cell will do whose value is not the sector's: the click must give
      // the sector's digit, never act on the cell.
      if (onpicker && cellval(g, c) != p) return hidden{POINT{x, y}, c, 0};
      if (cellval(g, c) != 0) continue;
      for (int v = 1; v <= 6; v++)
        if (iscand(g, c, v)) return hidden{POINT{x, y}, c, v};
    }
  return h;
}

struct hiddencase {
  const char* what;
  bool onpicker;
  void (*act)(POINT p);
};

// The grid scrolled to the left until one of its empty cells lies under the strip: a left or
// right click there, or the pointer, never reaches that cell; the picker takes its own click.
TEST_F(Panel, TheStripAndThePickerHideTheGridScrolledUnderThem) {
  const hiddencase cases[] = {
      {"left click", false, [](POINT p) { plat::hlclick(mainwnd, p.x, p.y); }},
      {"right click", false, [](POINT p) { plat::hlrclick(mainwnd, p.x, p.y); }},
      {"pointer", false, [](POINT p) { plat::hlmove(mainwnd, p.x, p.y); }},
      {"picker", true, [](POINT p) { plat::hlclick(mainwnd, p.x, p.y); }},
  };
  // Grid 2 at the largest cells reaches down past the picker.
  writefile(settingsname, "***-Tessak demo 169-***\r\nver=3.6\r\ntca=70\r\ngri=2\r\n");
  for (const hiddencase& k : cases) {
    ASSERT_EQ(rungame(
                  [&k] {
                    static hidden h;
                    static int marks, value;
                    steps s;
                    for (int i = 0; i < 12; i++)
                      s.push_back([&k] {
                        h = findhidden(k.onpicker);
                        if (h.cell) return;
                        const int32_t* r = arrowrects[arrowright];  // shows more of the right part
                        EXPECT_TRUE(arrows[arrowright]);
                        plat::hlclick(mainwnd, (r[0] + r[2]) / 2, (r[1] + r[3]) / 2);
                      });
                    s.push_back([&k] {
                      ASSERT_GT(h.cell, 0) << k.what;
                      EXPECT_FALSE(ingridarea(h.at.x, h.at.y));
                      if (h.value) plat::hlkey('0' + h.value);
                      plat::hlpump();
                      marks = gridslots[0].cells[h.cell].marks;
                      value = gridslots[0].cells[h.cell].value;
                      k.act(h.at);
                    });
                    s.push_back([&k] {
                      const cell& c = gridslots[0].cells[h.cell];
                      EXPECT_EQ(c.value, value) << k.what;
                      EXPECT_EQ(c.marks, marks) << k.what;
                      EXPECT_EQ(plat::hltext(statusstatic), "") << k.what;
                      if (k.onpicker) {
                        EXPECT_EQ(curdigit, pickhit(int16_t(h.at.x), int16_t(h.at.y)));
                      }
                    });
                    s.push_back(closestep());
                    return s;
                  },
                  [] { plat::hlsetscreen(150, 1200); }),
              0)
        << k.what;
  }
}

}  // namespace
