#include "grid/playstate.h"

#include <cstdlib>
#include <string>

#include "grid/cellvals.h"
#include "grid/marks.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lib/txt.h"
#include "tests/grid/play_fixture.h"

namespace {

using vec = std::vector<int>;

std::string statetext(grid& g, int mode = 3) {
  txt out;
  getplaystate(g, mode, out);
  return txtstr(out);
}

strs journal() { return listof(playjournal); }

void setcells(grid& g, const vec& vals, const vec& marks) {
  for (int i = 1; i <= g.ncells; i++) {
    g.cells[i].value = static_cast<int16_t>(vals[i - 1]);
    g.cells[i].marks = static_cast<uint16_t>(marks[i - 1]);
  }
}

class PlayStateTest : public PlayTest {};

TEST_F(PlayStateTest, WriterTokensAndShorthands) {
  struct Case {
    itemlist items;
    vec vals, marks;
    const char* text;
  } cases[] = {
      // The worked example: four empty cells, a 4, the marks of 1 and 6.
      {{"X"}, {0, 0, 0, 0, 4, 0}, {0, 0, 0, 0, 0, 33}, "KGD14"},
      {{"X"}, {0, 0, 0, 0, 0, 0}, {7, 56, 63, 0, 0, 0}, "700777K"},
      // A value hides its marks; marks beyond six values are masked.
      {{"X"}, {6, 0, 0, 0, 0, 0}, {63, 65, 0, 0, 0, 0}, "F10KG"},
      {{":AB", ":AF", "C:AF"}, {3, 0, 0}, {0, 0, 0}, "CH"},
      {{"X", "XA"}, {0, 0, 0, 0, 0, 0, 0, 1, 2, 3}, vec(10, 0), "KKGABC"},
      {{"X", "XA"}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2}, vec(10, 0), "KKHAB"},
      {{"X", "XA"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, vec(10, 0), "KKKA"},
  };
  for (const auto& c : cases) {
    grid g;
    defgrid(g, c.items);
    setcells(g, c.vals, c.marks);
    EXPECT_EQ(statetext(g), c.text);
  }
}

TEST_F(PlayStateTest, OtherModes) {
  defgrid(g, {"X"});
  setcells(g, {0, 2, 0, 0, 0, 5}, {9, 0, 0, 0, 0, 1});
  EXPECT_EQ(statetext(g, 4), "110000000000");
  EXPECT_EQ(statetext(g, 5), "020005");
  EXPECT_EQ(statetext(g, 6), "101020000000000050");
  EXPECT_EQ(statetext(g, 7), "");
}

TEST_F(PlayStateTest, ReadsTheWorkedExample) {
  for (const char* text : {"KGD14", "kgd14", "GGGGD14", "HHD14"}) {
    defgrid(g, {"X"});
    lstadd(playjournal, "stale");
    setplaystate(g, text);
    EXPECT_EQ(values(g), (vec{0, 0, 0, 0, 4, 0})) << text;
    EXPECT_EQ(markset(g), (vec{0, 0, 0, 0, 0, 33})) << text;
    EXPECT_EQ(journal(), (strs{"v,5,4", "p,6,33"})) << text;
  }
}

TEST_F(PlayStateTest, RunsReadBackToTheirCells) {
  defgrid(g, {"X", "XA"});
  for (const char* text : {"KKGABC", "KKHAB", "KKKA"}) {
    setcells(g, vec(10, 5), vec(10, 9));
    setplaystate(g, text);
    std::string back = statetext(g);
    EXPECT_EQ(back, text);
    EXPECT_EQ(markset(g), vec(10, 0));
  }
}

TEST_F(PlayStateTest, ShortTextKeepsTheRestAndEmptyTextChangesNothing) {
  defgrid(g, {"X"});
  setcells(g, {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 9});
  lstadd(playjournal, "v,1,1");
  setplaystate(g, "");
  EXPECT_EQ(values(g), (vec{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(journal().empty());
  setplaystate(g, "G70");
  EXPECT_EQ(values(g), (vec{0, 0, 3, 4, 5, 6}));
  EXPECT_EQ(markset(g), (vec{0, 7, 0, 0, 0, 9}));
}

// Every text here is discarded whole: values of cells that are not given 0, all marks 0,
// every candidate mask 0, an empty journal.
TEST_F(PlayStateTest, MismatchesDiscardTheText) {
  const char* texts[] = {
      "ABCDEFA",   // a token beyond the last cell
      "KKG",       // the shorthands reach beyond the last cell
      "ABCDE1",    // a marks token without its second digit
      "18KH",      // a second digit beyond 7
      "1XKH",      // a second digit that is no digit
      "8KKG",      // a digit that starts no token
      "A KH",      // a blank
      "ZKH",       // a letter of no token
  };
  for (const char* text : texts) {
    defgrid(g, {"X"});
    setcells(g, {0, 0, 0, 0, 0, 3}, {1, 2, 3, 4, 5, 0});
    setplaystate(g, text);
    EXPECT_EQ(values(g), vec(6, 0)) << text;
    EXPECT_EQ(markset(g), vec(6, 0)) << text;
    EXPECT_EQ(masks(g), vec(6, 0)) << text;
    EXPECT_TRUE(journal().empty()) << text;
  }
}

TEST_F(PlayStateTest, OverLongTextStopsAtTheLastCell) {
  defgrid(g, {"X"});
  std::string huge(70000, 'K');
  setplaystate(g, huge.c_str());
  EXPECT_EQ(values(g), vec(6, 0));
  std::string marks(70001, '7');
  setplaystate(g, marks.c_str());
  EXPECT_EQ(markset(g), vec(6, 0));
}

// One-hexagon grid whose cells 1 (value 1) and 4 (value 3) are shown givens.
class GivenStateTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    defgrid(g, {"X", "WPJ%100", "DWRJ%100", "CVSJ%80"});
    gridrefresh(g);
    ASSERT_EQ(values(g), (vec{1, 0, 0, 3, 0, 0}));
  }
};

TEST_F(GivenStateTest, GivensAgreeingOrUntouched) {
  setplaystate(g, "A70CCEF");  // the givens' own letters, marks on cell 2
  EXPECT_EQ(values(g), (vec{1, 0, 3, 3, 5, 6}));
  EXPECT_EQ(journal(), (strs{"p,2,7", "v,3,3", "v,5,5", "v,6,6"}));
  setplaystate(g, "GG01K");  // empty and marked tokens on the givens
  EXPECT_EQ(values(g), (vec{1, 0, 0, 3, 0, 0}));
  EXPECT_EQ(markset(g), (vec{0, 0, 8, 0, 0, 0}));
}

TEST_F(GivenStateTest, ContradictedGivenDiscardsTheText) {
  setplaystate(g, "BCDEF70");  // cell 1 is a given 1
  EXPECT_EQ(values(g), (vec{1, 0, 0, 3, 0, 0}));
  EXPECT_EQ(markset(g), vec(6, 0));
  EXPECT_TRUE(journal().empty());
}

// Random and truncated texts: nothing crashes, no given changes, every cell stays in range.
TEST_F(GivenStateTest, FuzzedTextsNeverChangeAGiven) {
  const char alphabet[] = "ABCDEFGHKabcdefghk01234567789 ZxX%,\t";
  std::srand(1234);
  for (int round = 0; round < 3000; round++) {
    std::string t;
    int len = std::rand() % 16;
    for (int k = 0; k < len; k++) t += alphabet[std::rand() % (sizeof alphabet - 1)];
    if (round % 3 == 0) t = std::string("A70CCEF").substr(0, std::rand() % 8);
    setplaystate(g, t.c_str());
    ASSERT_EQ(g.cells[1].value, 1) << t;
    ASSERT_EQ(g.cells[4].value, 3) << t;
    ASSERT_TRUE(g.cells[1].given && g.cells[4].given) << t;
    for (int i = 1; i <= g.ncells; i++) {
      ASSERT_GE(g.cells[i].value, 0) << t;
      ASSERT_LE(g.cells[i].value, 6) << t;
      ASSERT_LE(g.cells[i].marks, 63) << t;
    }
    for (const auto& e : journal()) {
      int cellnum = std::atoi(e.c_str() + 2);
      ASSERT_TRUE(cellnum >= 1 && cellnum <= g.ncells) << e;
    }
  }
}

}  // namespace
