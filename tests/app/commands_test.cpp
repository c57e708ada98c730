// The commands of the side panel: the busy guard, the box bracket, the cell-size limits, the
// information run, the language, the rules pages and back, saving and the fixed numbers.
#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/digits.h"
#include "app/gamechrono.h"
#include "app/history.h"
#include "app/messages.h"
#include "app/play.h"
#include "app/rules.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "grid/marks.h"
#include "grid/playstate.h"
#include "grid/records.h"
#include "lib/txt.h"
#include "screen/appmode.h"
#include "screen/shellstate.h"
#include "tests/app/play_fixture.h"

namespace {

using Commands = PlayTest;

gridslot& g0() { return gridslots[0]; }

// Writes the first candidate into the first n empty cells.
void play(int n) {
  // Candidates are worked out afresh for each move, because the value just written can rule out
  // values in other cells.
  for (int k = 0; k < n; k++) {
    calccands(g0());
    int c = findcell(1, 0), v = 0;
    // Counting down leaves the lowest candidate in v: with 2 and 5 allowed, d = 5 stores 5 and d =
    // 2 then overwrites it. With no candidate v stays 0.
    for (int d = 6; d >= 1; d--)
      if (iscand(g0(), c, d)) v = d;
    selcell = int16_t(c);
    curdigit = int16_t(v);
    cellaction();
  }
}

// The play of slot 0 as text, for comparing the grid before and after a command.
std::string state() {
  txt s;
  getplaystate(g0(), stateplay, s);
  return txtstr(s);
}

TEST_F(Commands, ACommandWhileAnotherRunsIsRefusedWithTwoShortBeeps) {
  cellsize = 50;
  // The callback fires while the pause box is open, so "+" arrives inside a running command.
  // Afterwards the busy flag and the box depth must both be back at 0.
  plat::hlboxanswer(IDNO, [&](HWND) { cmdarrive(win, cmdbigger); });
  cmdarrive(win, cmdpause);  // the pause question is open while "+" arrives
  EXPECT_EQ(beeps(), "800/5,1200/5,");
  EXPECT_EQ(cellsize, 50);
  EXPECT_EQ(cmdbusy, 0);
  EXPECT_EQ(boxdepth, 0);
  EXPECT_EQ(plat::hlboxes().size(), 1u);
  EXPECT_FALSE(IsIconic(win));
}

TEST_F(Commands, ANotificationIsIgnoredAndTheFocusComesBack) {
  cellsize = 50;
  // The 1 goes into the high word, where a control puts its notification code, while the low word
  // still names cmdbigger. The plain id sent below has 0 there, and so it runs and takes the size
  // from 50 to 60.
  cmdarrive(win, MAKEWPARAM(cmdbigger, 1));
  EXPECT_EQ(cellsize, 50);
  EXPECT_EQ(GetFocus(), win);
  cmdarrive(win, cmdbigger);
  EXPECT_EQ(cellsize, 60);
}

TEST_F(Commands, CellSizeStepsStayWithinFortyAndSeventy) {
  struct {
    int from, id, to;
  } cases[] = {{40, cmdbigger, 50}, {60, cmdbigger, 70}, {70, cmdbigger, 70}, {70, cmdsmaller, 60}, {40, cmdsmaller, 40}};
  for (auto k : cases) {
    cellsize = int16_t(k.from);
    // Set to 1 again for each case, so that the 0 expected below must come from this command. That
    // holds at the limits too: 70 stays 70 and 40 stays 40, yet a new layout is still asked for.
    layoutok = 1;
    cmdarrive(win, k.id);
    EXPECT_EQ(cellsize, k.to) << k.from << " " << k.id;
    EXPECT_EQ(g0().hexsize, k.to);
    EXPECT_EQ(cellapplied, k.to);
    EXPECT_EQ(layoutok, 0);
  }
}

TEST_F(Commands, TheInformationRunStopsAtTheFirstCancelAndEndsWithAnOkBox) {
  // Answers are used up in the order they are queued: OK passes the first box and Cancel ends the
  // run at the second.
  plat::hlboxanswer(IDOK);
  plat::hlboxanswer(IDCANCEL);
  cmdarrive(win, cmdinfo);
  ASSERT_EQ(plat::hlboxes().size(), 2u);
  txt first;
  msgtext(first, msggridinfo, txtstr(g0().gridid), std::to_string(g0().ncells).c_str());
  EXPECT_EQ(plat::hlboxes()[0].text, txtstr(first));
  // Six more answers carry the second run to its end. Its boxes are numbers 2 to 7 in the record,
  // after the two of the first run, which makes 8 in all.
  for (int i = 0; i < 6; i++) plat::hlboxanswer(IDOK);
  cmdarrive(win, cmdinfo);
  ASSERT_EQ(plat::hlboxes().size(), 8u);
  // The mask keeps the low four bits, which hold the button set, and ignores icon and default
  // button.
  EXPECT_EQ(plat::hlboxes()[3].flags & 0xF, unsigned(MB_OKCANCEL));
  EXPECT_EQ(plat::hlboxes()[7].flags & 0xF, unsigned(MB_OK));
  EXPECT_EQ(playactive, 1);
}

TEST_F(Commands, TheLanguageBoxNamesTheNewLanguageInItself) {
  english = 0;
  cmdarrive(win, cmdlanguage);
  EXPECT_EQ(english, 1);
  cmdarrive(win, cmdlanguage);
  EXPECT_EQ(english, 0);
  ASSERT_EQ(plat::hlboxes().size(), 2u);
  EXPECT_EQ(plat::hlboxes()[0].text, "English");
  // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
  // of "ais" would be one.
  EXPECT_EQ(plat::hlboxes()[1].text, "Fran\xE7" "ais");
}

TEST_F(Commands, TheRulesPagesAndBackRestoreTheUnsavedPlayWithItsHistory) {
  play(3);
  histstep(stepundo);  // one move undone: the cursor is not at the end
  std::string before = state();
  // After three moves and one undo the history has 3 entries with the cursor at 2. A return that
  // merely put the cursor at the end would give 3 and fail below.
  int moves = lstcount(movehist), cursor = movehist.cursor;
  ASSERT_EQ(moves, 3);
  cmdarrive(win, cmdrules);
  EXPECT_EQ(appmode, rulesmode);
  EXPECT_EQ(rulepage, 1);
  RECT cr = {};
  GetClientRect(win, &cr);
  EXPECT_EQ(cr.right - cr.left, 800);
  EXPECT_EQ(cr.bottom - cr.top, 600);
  cmdarrive(win, cmdnextpage);
  cmdarrive(win, cmdbackgrid);
  EXPECT_EQ(appmode, playmode);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(lstcount(movehist), moves);
  EXPECT_EQ(movehist.cursor, cursor);
  EXPECT_EQ(playactive, 1);
}

TEST_F(Commands, PageButtonsStayWithinTheNinePagesAndStillAskARedraw) {
  struct {
    int from, id, to;
  } cases[] = {{1, cmdprevpage, 1}, {1, cmdnextpage, 2}, {9, cmdnextpage, 9}, {9, cmdprevpage, 8}};
  for (auto k : cases) {
    rulepage = int16_t(k.from);
    // Cleared in each round, so the request must come from that very button, even where page 1 or
    // page 9 stays as it is.
    redrawreq = 0;
    cmdrun(win, k.id);
    EXPECT_EQ(rulepage, k.to) << k.from << " " << k.id;
    EXPECT_EQ(redrawreq, 1);
  }
}

TEST_F(Commands, SaveStoresThePlayOfTheCurrentGridOnlyWhenThereIsOne) {
  play(2);
  plat::hlboxanswer(IDYES);
  cmdarrive(win, cmdsave);
  txt saved;
  getgridsave(saved, 1);
  EXPECT_EQ(std::string(txtstr(saved)), state());
  EXPECT_NE(read(settingsfile), "");
  // With curgrid at 0 there is no grid to save for. The question is still asked, hence the second
  // box, but the emptied list of saves must stay empty after the Yes.
  curgrid = 0;
  lstclear(gridsaves);
  plat::hlboxanswer(IDYES);
  cmdarrive(win, cmdsave);
  EXPECT_EQ(plat::hlboxes().size(), 2u);
  EXPECT_EQ(lstcount(gridsaves), 0);
}

TEST_F(Commands, ReturningToTheFixedNumbersClearsPlayHistoryAndStopwatch) {
  std::string fresh = state();
  play(2);
  gridchronos[1].seconds = 1234;
  // Answering No must leave the moves in place, so the state still differs from the fresh one. The
  // Yes that follows does the clearing.
  plat::hlboxanswer(IDNO);
  cmdarrive(win, cmdfixed);
  EXPECT_NE(state(), fresh);
  plat::hlboxanswer(IDYES);
  cmdarrive(win, cmdfixed);
  // The mask drops the low four bits with the button set and compares the icon and default-button
  // bits of the second box.
  EXPECT_EQ(plat::hlboxes()[1].flags & 0xFF0, 0x130u);
  for (int i = 1; i <= g0().ncells; i++) {
    // Givens are passed over because they keep their values; the cells the player can fill are the
    // ones that must be 0.
    if (!cellgiven(g0(), i)) {
      EXPECT_EQ(cellval(g0(), i), 0) << i;
    }
  }
  EXPECT_EQ(lstcount(movehist), 0);
  EXPECT_EQ(gridchronos[1].seconds, 0);
}

TEST_F(Commands, PauseMinimisesTheWindowOnYes) {
  // The No comes first, while the window is still up, so that IsIconic can show that the question
  // alone minimises nothing.
  plat::hlboxanswer(IDNO);
  cmdarrive(win, cmdpause);
  EXPECT_FALSE(IsIconic(win));
  plat::hlboxanswer(IDYES);
  cmdarrive(win, cmdpause);
  EXPECT_TRUE(IsIconic(win));
  EXPECT_EQ(minimised, 1);
}

TEST_F(Commands, GridButtonsAskThenSwitchToTheirGrid) {
  struct {
    int id, grid;
  } cases[] = {{cmdgrid2, 2}, {cmdgrid5, 5}, {cmdgrid1, 1}};
  for (auto k : cases) {
    // Each switch asks its own question and uses one Yes, which gives the three boxes counted at
    // the end.
    plat::hlboxanswer(IDYES);
    redrawreq = 0;
    cmdarrive(win, k.id);
    EXPECT_EQ(curgrid, k.grid) << k.id;
    EXPECT_EQ(redrawreq, 1);
  }
  EXPECT_EQ(plat::hlboxes().size(), 3u);
}

}  // namespace
