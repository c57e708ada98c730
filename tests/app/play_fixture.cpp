/*
 * Gives each play test a window, drawing contexts and a freshly loaded grid 1, with the play
 * globals at known values. SetUp clears those globals through resetplay before it creates the
 * window, since resetplay also drops mainwnd; the grid is loaded next, then the contexts are made
 * and slot 0 gets its values and candidates. TearDown clears the same globals before the base
 * fixture ends. The sound log is read through a position kept in beepsseen.
 */
#include "tests/app/play_fixture.h"

#include "app/commands.h"
#include "app/layout.h"
#include "app/mainwnd.h"
#include "app/play.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "app/winplace.h"
#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lib/startenv.h"
#include "screen/appmode.h"
#include "screen/pagedc.h"
#include "screen/shellstate.h"
#include "screen/windc.h"
#include "screen/winrgn.h"

namespace {
size_t beepsseen = 0;
}

void resetplay() {
  cmdbusy = boxdepth = 0;
  solved = 0;
  winready = 0;
  redrawhold = 0;
  scrollx = scrolly = 0.0f;
  for (uint8_t& a : arrows) a = 0;
  selcell = 0;
  dcsready = 0;
  for (pagedc* p : {&scrdc, &boarddc, &copydc}) pagedcclear(*p);
  rgnrenew(mainrgn);
  rgnrenew(gridrgn);
  mainrgn.dx = gridrgn.dx = rgndefdx;
  mainrgn.dy = gridrgn.dy = rgndefdy;
  mainwnd = nullptr;
  beepsseen = 0;
}

void PlayTest::SetUp() {
  FileTest::SetUp();
  resetplay();
  plat::hlsetscreen(1600, 1200);
  screenw = 1600;
  screenh = 1200;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "playtest";
  RegisterClassA(&wc);  // a second registration fails harmlessly
  win = CreateWindowExA(0, "playtest", "t", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 60, 60,
                        980, 820, nullptr, nullptr, nullptr, nullptr);
  mainwnd = win;
  rgnoffsets(mainrgn, win);
  curgrid = 1;
  setcellsize(40);
  ASSERT_EQ(switchgrid(win, 1, "", 0), 1);
  setcellsize(40);
  makedcs();
  gridrefresh(gridslots[0]);
  calccands(gridslots[0]);
  // Moves past any beeps of the set-up, so a test's first call reports only its own.
  beeps();
}

void PlayTest::makedcs() {
  clientsize(win);
  HDC d = GetDC(win);
  initdcs(d);
  ReleaseDC(win, d);
  useboarddc();
}

void PlayTest::TearDown() {
  resetplay();
  FileTest::TearDown();
}

std::string beeps() {
  std::string s;
  const auto& all = plat::hlbeeps();
  for (size_t i = beepsseen; i < all.size(); i++)
    s += std::to_string(all[i].freq) + "/" + std::to_string(all[i].ms) + ",";
  // Each beep is reported once: a second call with no sound in between returns an empty string.
  beepsseen = all.size();
  return s;
}

int findcell(int empty, int given) {
  grid& g = gridslots[0];
  // Cells are numbered from 1, which leaves 0 free to mean that none was found.
  for (int i = 1; i <= g.ncells; i++)
    if (cellempty(g, i) == empty && cellgiven(g, i) == given) return i;
  return 0;
}
