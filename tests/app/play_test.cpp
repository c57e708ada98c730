// The cell action (write, erase, take a given's value, refuse, with its beeps and moves) and
// the grid switch (question, load, restore of the saved play).
#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/digits.h"
#include "app/gamechrono.h"
#include "app/history.h"
#include "app/play.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "grid/marks.h"
#include "grid/playstate.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lib/txt.h"
#include "screen/appmode.h"
#include "screen/pageops.h"
#include "screen/shellstate.h"
#include "tests/app/play_fixture.h"

namespace {

const char* refused = "800/5,1200/5,";
const char* erased = "250/80,200/80,150/80,";

gridslot& g0() { return gridslots[0]; }

// The first candidate of an empty cell and a digit that is not one, 0 when none.
int candof(int c) {
  for (int v = 1; v <= 6; v++)
    if (iscand(g0(), c, v)) return v;
  return 0;
}
int noncandof(int c) {
  for (int v = 1; v <= 6; v++)
    if (!iscand(g0(), c, v)) return v;
  return 0;
}

std::string lastmove() {
  int n = lstcount(movehist);
  return n ? lstget(movehist, n) : "";
}

void act(int c, int d) {
  selcell = int16_t(c);
  curdigit = int16_t(d);
  calccands(g0());
  cellaction();
}

using CellAction = PlayTest;

TEST_F(CellAction, WritesACandidateSilentlyAndRecordsTheMove) {
  int c = findcell(1, 0), v = candof(c);
  ASSERT_GT(c, 0);
  ASSERT_GT(v, 0);
  act(c, v);
  EXPECT_EQ(cellval(g0(), c), v);
  EXPECT_EQ(lastmove(), "v" + std::to_string(v) + "," + std::to_string(c));
  EXPECT_EQ(beeps(), "");
  EXPECT_EQ(solved, 0);
}

TEST_F(CellAction, RefusesADigitThatIsNoLongerACandidate) {
  int c = 0, v = 0;
  for (int i = 1; i <= g0().ncells && !v; i++) {
    calccands(g0());
    if (cellempty(g0(), i) && (v = noncandof(i))) c = i;
  }
  ASSERT_GT(v, 0) << "every empty cell still takes every value";
  act(c, v);
  EXPECT_EQ(cellval(g0(), c), 0);
  EXPECT_EQ(beeps(), refused);
  EXPECT_EQ(lstcount(movehist), 0);
}

TEST_F(CellAction, AGivenMakesItsValueTheCurrentDigit) {
  int c = findcell(0, 1);
  ASSERT_GT(c, 0);
  for (int d : {0, 3}) {
    act(c, d);
    EXPECT_EQ(curdigit, cellval(g0(), c)) << d;
    EXPECT_EQ(cellgiven(g0(), c), 1);
  }
  EXPECT_EQ(beeps(), "");
}

// A player's 4 (or whatever the cell takes) with the same digit, another digit, the eraser.
TEST_F(CellAction, APlayersValueIsErasedBySameDigitOrEraserAndRefusedByAnother) {
  int c = findcell(1, 0), v = candof(c);
  ASSERT_GT(v, 0);
  act(c, v);
  act(c, v % 6 + 1);
  EXPECT_EQ(cellval(g0(), c), v);
  EXPECT_EQ(beeps(), refused);
  act(c, v);
  EXPECT_EQ(cellval(g0(), c), 0);
  EXPECT_EQ(beeps(), erased);
  EXPECT_EQ(eraseburst, 0);
  act(c, v);
  act(c, 0);
  EXPECT_EQ(cellval(g0(), c), 0);
  EXPECT_EQ(cellgiven(g0(), c), 0);
  EXPECT_EQ(beeps(), erased);
}

TEST_F(CellAction, TheEraserOnAnEmptyCellClearsMarksOnlyWhenTheGridHasSome) {
  int c = findcell(1, 0);
  act(c, 0);
  EXPECT_EQ(beeps(), refused);
  int other = 0;
  for (int i = c + 1; i <= g0().ncells && !other; i++)
    if (cellempty(g0(), i)) other = i;
  ASSERT_GT(other, 0);
  togglemark(g0(), other, 2);
  act(c, 0);  // the cell itself has none: still not refused
  EXPECT_EQ(beeps(), "200/50,");
  EXPECT_EQ(g0().cells[other].marks, 2);
  act(other, 0);
  EXPECT_EQ(g0().cells[other].marks, 0);
  EXPECT_EQ(beeps(), "200/50,");
}

TEST_F(CellAction, WritingTheLastMissingValueSetsSolved) {
  // Fill every empty cell but one with its first candidate, then the last one.
  int last = 0;
  for (int i = 1; i <= g0().ncells; i++) {
    if (!cellempty(g0(), i)) continue;
    if (last) {
      setcellval(g0(), last, 1 + (last % 6));
    }
    last = i;
  }
  ASSERT_GT(last, 0);
  calccands(g0());
  g0().cells[last].cands = 63;  // the cell still takes any value
  selcell = int16_t(last);
  curdigit = 2;
  redrawreq = 0;
  cellaction();
  EXPECT_EQ(gridfull(g0()), 1);
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(redrawreq, 1);
}

TEST_F(CellAction, ACellOutsideTheGridIsLeftAlone) {
  for (int c : {0, -1, g0().ncells + 1}) {
    act(c, 1);
    EXPECT_EQ(beeps(), "") << c;
  }
}

using GridSwitch = PlayTest;

TEST_F(GridSwitch, NoLeavesTheGridAndPlayButReappliesTheModeAndPlay) {
  int c = findcell(1, 0), v = candof(c);
  act(c, v);
  txt before;
  getplaystate(g0(), stateplay, before);
  g0().dispmode = 8;  // a mode the game never sets
  playactive = 0;
  plat::hlboxanswer(IDNO);
  EXPECT_EQ(switchgrid(win, 2, "", 1), 0);
  ASSERT_EQ(plat::hlboxes().size(), 1u);
  EXPECT_NE(plat::hlboxes()[0].text.find('2'), std::string::npos);
  EXPECT_EQ(plat::hlboxes()[0].flags & 0xF0, unsigned(MB_ICONQUESTION));
  EXPECT_EQ(curgrid, 1);
  txt after;
  getplaystate(g0(), stateplay, after);
  EXPECT_STREQ(txtstr(after), txtstr(before));
  EXPECT_EQ(g0().dispmode, disphexes);
  EXPECT_EQ(playactive, 1);
  EXPECT_EQ(boxdepth, 0);
}

TEST_F(GridSwitch, YesLoadsTheGridWithItsSavedStateAndAFreshHistory) {
  // Grid 2's saved state: grid 2 with one value written.
  ASSERT_EQ(switchgrid(win, 2, "", 0), 1);
  gridrefresh(g0());
  calccands(g0());
  int c = findcell(1, 0), v = candof(c);
  setcellval(g0(), c, v);
  txt saved;
  getplaystate(g0(), stateplay, saved);
  setgridsave(2, txtstr(saved));
  ASSERT_EQ(switchgrid(win, 1, "", 0), 1);
  gridrefresh(g0());
  act(findcell(1, 0), candof(findcell(1, 0)));
  hilitered = hilitegreen = hiliteorange = 3;
  layoutok = 1;
  plat::hlboxanswer(IDYES);
  EXPECT_EQ(switchgrid(win, 2, "", 1), 1);
  EXPECT_EQ(curgrid, 2);
  EXPECT_EQ(appmode, playmode);
  EXPECT_EQ(layoutok, 0);
  EXPECT_EQ(hilitered + hilitegreen + hiliteorange, 0);
  EXPECT_EQ(lstcount(movehist), 0);
  gridrefresh(g0());
  txt now;
  getplaystate(g0(), stateplay, now);
  EXPECT_STREQ(txtstr(now), txtstr(saved));
}

TEST_F(GridSwitch, TheGridInUseAsksToReloadAndLosesUnsavedMoves) {
  txt fresh;
  getplaystate(g0(), stateplay, fresh);
  act(findcell(1, 0), candof(findcell(1, 0)));
  plat::hlboxanswer(IDYES);
  EXPECT_EQ(switchgrid(win, 1, "", 1), 1);
  gridrefresh(g0());
  ASSERT_EQ(plat::hlboxes().size(), 1u);
  txt now;
  getplaystate(g0(), stateplay, now);
  EXPECT_STREQ(txtstr(now), txtstr(fresh));
  // Message 5 differs from message 4 for the same grid number.
  plat::hlboxanswer(IDNO);
  switchgrid(win, 2, "", 1);
  EXPECT_NE(plat::hlboxes()[0].text, plat::hlboxes()[1].text);
}

// A grid number without an id, or a code that names no grid, asks nothing and changes
// nothing: the grid, its play, curgrid, the history, the mode and the clock stay; two beeps.
TEST_F(GridSwitch, ACodeThatDoesNotLoadChangesNothing) {
  struct tried {
    int16_t n;
    const char* id;
    int ask;
  };
  int c = findcell(1, 0);
  act(c, candof(c));
  txt before;
  getplaystate(g0(), stateplay, before);
  int moves = lstcount(movehist);
  playactive = 0;
  for (tried t : {tried{9, "", 0}, tried{2, "no-such-grid", 1}, tried{0, "", 1}}) {
    beeps();
    EXPECT_EQ(switchgrid(win, t.n, t.id, t.ask), 0) << t.n;
    EXPECT_EQ(beeps(), "800/5,1200/5,") << t.n;
    EXPECT_TRUE(plat::hlboxes().empty()) << t.n;
    EXPECT_EQ(curgrid, 1);
    txt after;
    getplaystate(g0(), stateplay, after);
    EXPECT_STREQ(txtstr(after), txtstr(before));
    EXPECT_EQ(lstcount(movehist), moves);
    EXPECT_EQ(curslot, &gridslots[0]);
    EXPECT_EQ(playactive, 0);
    EXPECT_EQ(boxdepth, 0);
  }
}

TEST_F(GridSwitch, SlotsFoundByIdIgnoringCaseAndTheFirstFreeOne) {
  for (int i = 1; i < slotcount; i++) txtclear(gridslots[i].gridid);
  EXPECT_EQ(freeslot(), 1);
  txtset(gridslots[1].gridid, "2148-10");
  txtset(gridslots[3].gridid, "ABC");
  EXPECT_EQ(slotbyid("abc"), 3);
  EXPECT_EQ(slotbyid("2148-10"), 1);
  EXPECT_EQ(slotbyid("none"), 0);
  EXPECT_EQ(freeslot(), 2);
  for (int i = 1; i < slotcount; i++) txtset(gridslots[i].gridid, "x");
  EXPECT_EQ(freeslot(), 0);
  for (int i = 1; i < slotcount; i++) txtclear(gridslots[i].gridid);
}

}  // namespace
