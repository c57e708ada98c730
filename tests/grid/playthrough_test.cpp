// A small grid played to the end through the operations behind the player's clicks, saved
// as a play-state text and read back into a freshly loaded grid.
#include <string>

#include "grid/cellvals.h"
#include "grid/marks.h"
#include "grid/playstate.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lib/txt.h"
#include "tests/grid/play_fixture.h"

namespace {

// Three full hexagons in a row with three shown givens and one hidden clue.
const itemlist rowofthree = {"X", "XA", "XD", "WPJ%100", "AWQJ%100", "DVRJ%100", "CVSJ%75"};

// The left click with digit d (0 the eraser) on cell c, as the game's cell action does it:
// candidates first, then write, clear marks, or erase. 1 when something changed.
int click(grid& g, int c, int d) {
  calccands(g);
  if (cellempty(g, c)) {
    if (iscand(g, c, d)) {
      setcellval(g, c, d);
      return 1;
    }
    if (d == 0 && anymarks(g)) {
      clearmarks(g, c);
      return 1;
    }
    return 0;
  }
  if (cellgiven(g, c)) return 0;
  if (cellval(g, c) != d && d != 0) return 0;
  setcellval(g, c, 0);
  if (d == 0) clrgiven(g, c);
  return 1;
}

// Fills the empty cells from c on by trying the digits in order and erasing on a dead end.
int solve(grid& g, int c) {
  while (c <= g.ncells && !cellempty(g, c)) c++;
  if (c > g.ncells) return 1;
  for (int d = 1; d <= 6; d++) {
    if (!click(g, c, d)) continue;
    if (solve(g, c + 1)) return 1;
    EXPECT_EQ(click(g, c, d), 1);  // the same digit again erases
  }
  return 0;
}

// A fresh grid as a grid switch leaves it: loaded, the saved text read, then refreshed.
void reload(grid& g, const std::string& saved) {
  defgrid(g, rowofthree);
  setplaystate(g, saved.c_str());
  gridrefresh(g);
}

std::string save(grid& g) {
  txt out;
  getplaystate(g, stateplay, out);
  return txtstr(out);
}

class PlayThroughTest : public PlayTest {};

TEST_F(PlayThroughTest, PlayedSavedAndRestored) {
  defgrid(g, rowofthree);
  gridrefresh(g);
  ASSERT_EQ(g.ncells, 14);
  ASSERT_EQ(countgiven(g), 3);
  int a = cellno(g, "C:AF"), b = cellno(g, "DD:AB");  // an empty cell and its neighbour
  EXPECT_EQ(click(g, a, 4), 1);
  EXPECT_EQ(click(g, cellno(g, ":AB"), 2), 0);  // a given refuses another digit
  EXPECT_EQ(click(g, b, 4), 1);                   // no hexagon holds both
  togglemark(g, b, 4);
  togglemark(g, cellno(g, "A:AF"), 1);
  togglemark(g, cellno(g, "A:AF"), 6);
  EXPECT_EQ(click(g, b, 0), 1);                   // the eraser takes the value back
  std::vector<int> vals = values(g), marks = markset(g);

  grid mid;
  reload(mid, save(g));
  EXPECT_EQ(values(mid), vals);
  EXPECT_EQ(markset(mid), marks);
  EXPECT_EQ(countgiven(mid), 3);
  EXPECT_EQ(gridfull(mid), 0);

  ASSERT_EQ(solve(mid, 1), 1);
  EXPECT_EQ(gridfull(mid), 1);
  EXPECT_EQ(countempty(mid), 0);
  calccands(mid);
  for (int i = 1; i <= mid.ncells; i++) EXPECT_EQ(candcount(mid, mid.cells[i].cands), 1);

  grid done;
  std::string full = save(mid);
  EXPECT_EQ(full.size(), 14u);
  reload(done, full);
  EXPECT_EQ(values(done), values(mid));
  EXPECT_EQ(gridfull(done), 1);
  EXPECT_EQ(save(done), full);
}

}  // namespace
