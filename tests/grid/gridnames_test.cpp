/*
 * Checks the name side of a grid: lookups, paths as coordinates, rows and columns, short and long
 * spellings, and edits that take a hexagon name. Paths may be compact or unordered, so lookups and
 * edits first bring them to the form kept in the lists. Grids come from defgrid, and list
 * positions count from 1 with 0 for not found. The text functions change their argument in place,
 * so some tests chain calls on one text.
 */
#include "grid/gridnames.h"

#include <algorithm>
#include <string>

#include "grid/derived.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lib/txt.h"
#include "lib/txtlist.h"
#include "tests/grid/play_fixture.h"

namespace {

class GridNamesTest : public PlayTest {};

TEST_F(GridNamesTest, LookupsByName) {
  defgrid(g, {"X", "XAAB"});
  EXPECT_EQ(cellbyname(g, ":AB"), 1);
  EXPECT_EQ(cellbyname(g, "d:af"), cellbyname(g, "D:AF"));
  EXPECT_EQ(cellbyname(g, "Q:AB"), 0);
  lstadd(g.cellnames, "");  // an empty entry is never found
  EXPECT_EQ(cellbyname(g, ""), 0);
  EXPECT_EQ(hexbyname(g, "AAB"), 2);
  // Both spellings reduce to AAB: the first by expanding the count, the second by reordering the
  // steps.
  EXPECT_EQ(findhex(g, "a2b"), 2);
  EXPECT_EQ(findhex(g, "ABA"), 2);
  EXPECT_EQ(findhex(g, "AD"), 0);  // the origin's name is empty: never found
  EXPECT_EQ(findhex(g, ""), 0);
  EXPECT_EQ(findhex(g, "B"), 0);
}

// A step A adds 2 to x, while B adds 1 to both, so half steps stay whole numbers: "cde" gives -1 -
// 2 - 1 = -4 and 1 + 0 - 1 = 0. Characters that are not steps are skipped, so "A2" counts one A,
// and a cell ending adds nothing.
TEST_F(GridNamesTest, DoubledCoordinates) {
  struct Case {
    const char* path;
    int x, y;
  } cases[] = {
      {"", 0, 0},         {"A", 2, 0},         {"B", 1, 1},     {"cde", -4, 0},
      {"AAB:AF", 5, 1},   {"A2", 2, 0},        {"F-E", 0, -2},  {"E:AB", -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pathxy(g, 'X', c.path), c.x) << c.path;
    EXPECT_EQ(pathxy(g, 'Y', c.path), c.y) << c.path;
    EXPECT_EQ(pathxy(g, 'Z', c.path), 0) << c.path;
  }
}

TEST_F(GridNamesTest, RowsAndColumns) {
  defgrid(g, {"X"});
  struct Case {
    const char* cell;
    int row, col;
  } cases[] = {
      // Before the shift the origin's :AB cell is at column 1, row 1, its :AF cell row 2;
      // the least column, -1 of the D cells, becomes 1.
      {":AB", 1, 3}, {":AF", 2, 3}, {"C:AF", 1, 2}, {"D:AB", 1, 1}, {"D:AF", 2, 1},
      {"E:AB", 2, 2},
  };
  for (const auto& c : cases) {
    int n = cellno(g, c.cell);
    EXPECT_EQ(g.cells[n].row, c.row) << c.cell;
    EXPECT_EQ(g.cells[n].col, c.col) << c.cell;
  }
  EXPECT_EQ(g.nrows, 2);
  EXPECT_EQ(g.ncols, 3);
  rankcols(g);
  // Both D cells get rank 1, so ranks repeat from row to row. With no gaps in this figure they
  // equal the columns.
  EXPECT_EQ(g.cells[cellno(g, "D:AB")].colrank, 1);
  EXPECT_EQ(g.cells[cellno(g, "C:AF")].colrank, 2);
  EXPECT_EQ(g.cells[cellno(g, ":AB")].colrank, 3);
  EXPECT_EQ(g.cells[cellno(g, "D:AF")].colrank, 1);
  EXPECT_EQ(g.cells[cellno(g, ":AF")].colrank, 3);
}

TEST_F(GridNamesTest, FarGridKeepsItsGap) {
  defgrid(g, {"XAAAAAA"});  // every column beyond 7 before the shift
  int least = 1000;
  for (int i = 1; i <= g.ncells; i++) least = std::min(least, static_cast<int>(g.cells[i].col));
  // Six steps A move the least column from -1 to 11. The shift is worked out as if the least were
  // 7, so 7 would become 1 and 11 becomes 5.
  EXPECT_EQ(least, 11 - 7 + 1);
}

// Lets a function that edits a txt in place be used on a literal inside an expectation.
std::string apply(void (*fn)(txt&), const char* s) {
  txt t;
  txtset(t, s);
  fn(t);
  return txtstr(t);
}

// A count is a single digit, so longer runs are split: 12 letters give A9A3, and with 10 the one
// left over is written bare, as A9A. Expanding in mode 2 must give the long form back.
TEST_F(GridNamesTest, ShortAndLongNames) {
  struct Case {
    const char* longform;
    const char* shortform;
  } cases[] = {
      {"AAB:AB", "A2BW"},     {"AAAAAAAAA:AF", "A9V"},  {"AAAAAAAAAA", "A9A"},
      {"AAAAAAAAAAAAAAAAAA", "A9A9"}, {"AAAAAAAAAAAA", "A9A3"}, {":AB", "W"},
      {"ABBCCC:AF", "AB2C3V"}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(apply(shortname, c.longform), c.shortform) << c.longform;
    txt t;
    txtset(t, c.shortform);
    longname(g, t, 2);
    EXPECT_STREQ(txtstr(t), c.longform) << c.shortform;
  }
  txt t;
  txtset(t, "A2w");
  longname(g, t, 1);  // mode 1 leaves the kind letters
  EXPECT_STREQ(txtstr(t), "AAw");
  longcellname(g, t);
  EXPECT_STREQ(txtstr(t), "AA:AB");
  // Only the cell ending is shortened; the run AA is not compacted.
  shortcellname(g, t);
  EXPECT_STREQ(txtstr(t), "AAW");
  txtset(t, "a:af:ab");
  shortcellname(g, t);  // the first of each kind only, found ignoring case
  EXPECT_STREQ(txtstr(t), "aVW");
}

TEST_F(GridNamesTest, RunsOfOneLetter) {
  txt t;
  txtset(t, "A0A3B9C");
  // A counted run is replaced by that many copies of the second letter, so A3 becomes xxx and the
  // digit goes.
  expandrun(g, t, 'A', 'x');
  EXPECT_STREQ(txtstr(t), "A0xxxB9C");  // "0" is no count
  expandrun(g, t, 'B', 'B');
  EXPECT_STREQ(txtstr(t), "A0xxxBBBBBBBBBC");
  txtset(t, "A3B2");
  expandruns(g, t);
  EXPECT_STREQ(txtstr(t), "AAABB");
  struct Case {
    const char* in;
    int single;
    const char* out;
  } cases[] = {
      {"ABA", 'A', "ABA"},   {"ABA", 0, "a1Ba1"},  {"ABA", -5, "a1Ba1"},
      {"AAAAAAAAAA", 0, "a9a1"}, {"xAAy", 'z', "xa2y"}, {"AAAAAAAAA", 0, "a9"},
  };
  for (const auto& c : cases) {
    txtset(t, c.in);
    // The last argument is the letter written for a lone occurrence; 0 or a negative number writes
    // the count 1 instead. Longer runs ignore it, as "xAAy" with 'z' shows.
    compactrun(t, 'A', 'a', c.single);
    EXPECT_STREQ(txtstr(t), c.out) << c.in << " " << c.single;
  }
  // A long text of lone letters grows in its own text, never past it.
  std::string lone;
  for (int i = 0; i < 5000; i++) lone += "AB";
  txtset(t, lone.c_str());
  compactrun(t, 'A', 'A', 0);
  // The 5000 lone letters A each gain a digit, so 10000 characters become 15000.
  EXPECT_EQ(txtlen(t), 15000);
}

TEST_F(GridNamesTest, OneHexagonGrid) {
  defgrid(g, {"X", "XA", "WPJ%100"});
  onehexgrid(g, 3);  // an unknown mode changes nothing
  EXPECT_EQ(g.nhex, 2);
  // Whatever the figure was, the origin's hexagon alone remains, without clues and with its arrays
  // already built.
  onehexgrid(g, 1);
  EXPECT_EQ(g.nhex, 1);
  EXPECT_EQ(g.ncells, 6);
  EXPECT_EQ(g.hasclues, 0);
  EXPECT_EQ(g.okcellarr, 1);
  EXPECT_EQ(g.hexes[1].hcount, 6);
  const char* order[] = {":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"};
  for (int i = 0; i < 6; i++) EXPECT_STREQ(lstget(g.cellnames, i + 1), order[i]);
}

TEST_F(GridNamesTest, HexagonEdits) {
  defgrid(g, {"XA", "XB"});
  // Set by hand as a marker: a call that invalidates the grid clears it, so it tells an ignored
  // call from a refused one.
  g.okborder = 1;
  hexedit(g, 8, "");  // an empty name: nothing at all
  EXPECT_EQ(g.okborder, 1);
  hexedit(g, 9, "a");  // the first hexagon is never removed
  EXPECT_EQ(g.okborder, 0);
  EXPECT_EQ(lstcount(g.fullhexes), 2);
  hexedit(g, 2, "a2");
  EXPECT_EQ(lstcount(g.fullhexes), 3);
  EXPECT_EQ(g.okcellarr, 0);  // the grid was invalidated before the addition
  // The name is stored expanded and in sorted place, between A and B.
  EXPECT_EQ(lstfind(g.fullhexes, "AA"), 2);
  hexedit(g, 2, "AA");  // present already
  hexedit(g, 18, "AA");
  EXPECT_EQ(lstcount(g.fullhexes), 3);
  // Makes the list valid again, so that the 0 checked below must come from the removal.
  needcelllist(g);
  hexedit(g, 9, "aa");
  EXPECT_EQ(lstcount(g.fullhexes), 2);
  EXPECT_EQ(lstfind(g.fullhexes, "AA"), 0);
  EXPECT_EQ(g.okcelllist, 0);
}

TEST_F(GridNamesTest, ValuesTextAndNextPosition) {
  defgrid(g, {"X"});
  g.cells[2].value = 4;
  g.cells[6].value = -1;
  txt out;
  // The result matches the six cells, not the seven characters, since -1 takes two.
  EXPECT_EQ(valuestext(g, out), 6);
  EXPECT_STREQ(txtstr(out), "04000-1");
  txtlist l;
  EXPECT_EQ(lstnextpos(l), 1);
  lstadd(l, "a");
  lstadd(l, "b");
  EXPECT_EQ(lstnextpos(l), 3);
}

}  // namespace
