// The commands through the running game's own window: a panel button clicked while another
// command's question is open, and the trip to the rules pages and back by their buttons.
#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/history.h"
#include "app/layout.h"
#include "app/shellvals.h"
#include "grid/cellvals.h"
#include "grid/gridslot.h"
#include "grid/marks.h"
#include "grid/playstate.h"
#include "grid/records.h"
#include "lib/txt.h"
#include "screen/appmode.h"
#include "screen/shellstate.h"
#include "tests/app/app_fixture.h"
#include "tests/app/play_fixture.h"
#include "tests/gamerun_fixture.h"

namespace {

using CommandRun = FileTest;

// Turns slot 0's play into text, so that two moments of a game can be compared with one string
// equality.
std::string playstate() {
  txt s;
  getplaystate(gridslots[0], stateplay, s);
  return txtstr(s);
}

TEST_F(CommandRun, AButtonClickedWhileThePauseQuestionIsOpenOnlyBeeps) {
  EXPECT_EQ(rungame([] {
    return std::vector<gamestep>{
        [] {
          int16_t size = cellsize;
          // Beeps heard so far are counted first, so that beepsfrom(seen) reports just those the
          // refused click causes.
          size_t seen = plat::hlbeeps().size();
          // The callback runs while the question is open, so its click and pump land in the middle
          // of the pause command. The No answer then leaves the window unminimised.
          plat::hlboxanswer(IDNO, [=](HWND) {
            plat::hlclick(mainwnd, 62, 170);  // "+" while the pause question is open
            plat::hlpump();
            EXPECT_EQ(beepsfrom(seen), "800/5,1200/5,");
            EXPECT_EQ(cellsize, size);
          });
          plat::hlclick(mainwnd, 55, 425);  // "P"
          plat::hlpump();
          EXPECT_EQ(plat::hlboxes().size(), 1u);
          EXPECT_FALSE(IsIconic(mainwnd));
          EXPECT_EQ(cmdbusy, 0);
        },
        closestep()};
  }), 0);
}

TEST_F(CommandRun, TheRulesPagesAndBackByTheirButtonsKeepThePlay) {
  EXPECT_EQ(rungame([] {
    // Static because the steps run after this outer lambda has returned; they can use these
    // without capturing them.
    static std::string before;
    static int moves = 0;
    return std::vector<gamestep>{
        [] {
          grid& g = gridslots[0];
          calccands(g);
          // Makes two real moves through the keyboard and mouse. The inner loop ends as soon as
          // the cell is filled, and the outer one once two moves are in the history. The key is
          // pumped before the click, so that its digit is already the current one when the cell is
          // pressed.
          for (int i = 1; i <= g.ncells && lstcount(movehist) < 2; i++) {
            if (!cellempty(g, i)) continue;
            for (int v = 1; v <= 6 && cellempty(g, i); v++) {
              if (!iscand(g, i, v)) continue;
              plat::hlkey('0' + v);
              plat::hlpump();
              POINT p = cellpoint(i);
              plat::hlclick(mainwnd, p.x, p.y);
              plat::hlpump();
            }
          }
          // Both values are taken before the trip starts, as the reference for the step after the
          // return.
          before = playstate();
          moves = lstcount(movehist);
          EXPECT_EQ(moves, 2);
          plat::hlclick(mainwnd, 55, 190);  // "?"
        },
        [] {
          EXPECT_EQ(appmode, rulesmode);
          RECT c = {};
          GetClientRect(mainwnd, &c);
          EXPECT_EQ(c.right, 800);
          EXPECT_EQ(c.bottom, 600);
          plat::hlclick(mainwnd, 745, 545);  // ">"
        },
        [] { plat::hlclick(mainwnd, 45, 505); },  // "R"
        [] {
          // Besides the play and the history, the window must have its shape back and the layout
          // must be done again, since the rules pages use a plain 800 by 600 client area.
          EXPECT_EQ(appmode, playmode);
          EXPECT_EQ(playstate(), before);
          EXPECT_EQ(lstcount(movehist), moves);
          EXPECT_TRUE(plat::hlhasregion(mainwnd));
          EXPECT_EQ(layoutok, 1);
        },
        closestep()};
  }), 0);
}

}  // namespace
