/*
 * Tests the text forms of a grid: packed level lines, definition lines, statements, single items
 * and cell tokens, and the two pictures. Most list functions rewrite the txtlist they are given,
 * so the tests fill one from strings, call the function and turn the result back into strings.
 * Round trips go through readlevellines, a separate reader in the fixture, so the writer is not
 * checked against itself.
 */
#include "grid/deflines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "grid/derived.h"
#include "grid/griddef.h"
#include "grid/gridnames.h"
#include "lib/txt.h"
#include "tests/grid/edit_fixture.h"

namespace {

using namespace edittest;

strs sorted(strs v) {
  std::sort(v.begin(), v.end());
  return v;
}

strs packed(grid& g, const strs& items) {
  txtlist l;
  setstrs(l, items);
  packlevels(g, l);
  return elems(l);
}

class DefLinesTest : public EditTest {
 protected:
  grid g;
};

// A level holds for the items after it until the next level token, so %0 is needed before D;
// without it D would read back as D%95.
TEST_F(DefLinesTest, PacksItemsIntoLevelLinesAndReadsBack) {
  const strs lines = packed(g, {"AB%120", "C%95", "D"});
  EXPECT_EQ(lines, (strs{"%120,AB,%95,C,%0,D,"}));
  EXPECT_EQ(readlevellines(lines), (strs{"AB%120", "C%95", "D"}));
}

// %50 is not gathered into a level line: the item keeps its suffix and follows the packed lines as
// an element of its own.
TEST_F(DefLinesTest, OtherLevelsStayAsTheyWere) {
  EXPECT_EQ(packed(g, {"AB%50", "C%90"}), (strs{"%90,C,", "AB%50"}));
}

// GSP goes in once, after the first item of the highest level, and the later levels carry no mark.
TEST_F(DefLinesTest, PartialOptionMarksTheFirstLevelLine) {
  g.partopt = 1;
  EXPECT_EQ(packed(g, {"D", "AB%100", "C%100", "E%85"}), (strs{"%100,C,GSP,AB,%85,E,%0,D,"}));
}

TEST_F(DefLinesTest, LongListsMakeLinesOfAtMostEightyAndLoseNothing) {
  strs items;
  const char* levels[] = {"%120", "%100", "%95", "%90", "%85", "%80", "%75", ""};
  // The digit repeats every 9 items and the level every 8, so all 64 items differ (the first
  // repeat would come after 72) and a lost one shows in the sorted comparison.
  for (int i = 0; i < 64; i++)
    items.push_back("A" + std::to_string(i % 9 + 1) + "WPJ" + levels[i % 8]);
  const strs lines = packed(g, items);
  EXPECT_GT(lines.size(), 2u);
  for (const std::string& l : lines) EXPECT_LE(l.size(), 80u + 8) << l;  // a line closes past 80
  EXPECT_EQ(sorted(readlevellines(lines)), sorted(items));
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
}

TEST_F(DefLinesTest, RewrapJoinsItemsIntoLinesOfAboutSixty) {
  txtlist l;
  rewrapitems(g, l);
  EXPECT_TRUE(lstisempty(l));
  // Each item takes six characters with its comma, so 30 items split into lines of 11, 11 and 8.
  strs items(30, "ABCDE");
  setstrs(l, items);
  rewrapitems(g, l);
  const strs lines = elems(l);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 66u);  // eleven items: the line was 60 long before the 11th
  EXPECT_EQ(lines[2], "ABCDE,ABCDE,ABCDE,ABCDE,ABCDE,ABCDE,ABCDE,ABCDE,");
}

TEST_F(DefLinesTest, DefinitionLinesReadBackToTheSameGrid) {
  buildgrid(g, flower);
  g.reqpct = 95;
  txtlist out;
  writedeflines(g, "T1", out);
  strs lines = elems(out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "D,T1,-");
  strs bodies;
  for (size_t i = 1; i < lines.size(); i++) {
    ASSERT_EQ(lines[i].rfind("D,T1,K,", 0), 0u) << lines[i];
    // Cuts off the seven characters of "D,T1,K," so that only the packed items are left for the
    // reader.
    bodies.push_back(lines[i].substr(7));
  }
  bool comment = false;
  // The # token holding reqpct must be present, yet readlevellines skips it, so it never turns
  // into an item of the second grid.
  for (const std::string& b : bodies) comment |= b.find("#95,") != std::string::npos;
  EXPECT_TRUE(comment);

  grid back;
  buildgrid(back, readlevellines(bodies));
  EXPECT_EQ(elems(back.cellnames), elems(g.cellnames));
  EXPECT_EQ(elems(back.fullhexes), elems(g.fullhexes));
  // Compared as maps, so the order in which the clues are stored does not matter.
  EXPECT_EQ(cluemap(back), cluemap(g));
  for (int i = 1; i <= g.ncells; i++) {
    EXPECT_EQ(back.cells[i].cluevalue, g.cells[i].cluevalue) << i;
    EXPECT_EQ(back.cells[i].cluelevel, g.cells[i].cluelevel) << i;
  }
}

TEST_F(DefLinesTest, StatementsAddCellsThenGiveThemValuesAndClues) {
  buildgrid(g, {"X"});
  ftbco(g);  // tables sized for six cells: dropped before the count grows
  ASSERT_EQ(g.oknbrs, 1);
  setstrs(g.statements, {"XA", "BWRK%90", "AVQL%85", "D:AB"});
  // The call with 16 only adds cells, which makes arrays sized for six stale; the call with 17
  // then needs the full set of cells to put values and clues on.
  loadstatements(g, 16);
  EXPECT_EQ(g.ncells, 8);  // B:AB and A:AF joined the six; D:AB was there
  EXPECT_EQ(g.okcellarr, 0);
  EXPECT_EQ(g.oknbrs, 0);
  EXPECT_EQ(elems(g.fullhexes), (strs{""}));  // the hexagon mark adds nothing
  loadstatements(g, 17);
  ASSERT_EQ(g.okcellarr, 1);
  const cell& b = g.cells[cellbyname(g, "B:AB")];
  EXPECT_EQ(b.value, 0);  // state K (1): a shown clue, no value
  EXPECT_EQ(b.given, 1);
  EXPECT_EQ(b.cluevalue, 3);
  EXPECT_EQ(b.cluelevel, 90);
  const cell& a = g.cells[cellbyname(g, "A:AF")];
  EXPECT_EQ(a.value, 2);  // state L (2): a value
  EXPECT_EQ(a.given, 0);
  EXPECT_EQ(a.cluelevel, 85);
}

// The text is rewritten in place: X or - first, then the point, then one field per remaining part.
// A digit repeats the letter before it, so A3 becomes AAA and A2B becomes AAB; case is raised and
// spaces go.
TEST_F(DefLinesTest, ItemFields) {
  struct Case {
    const char* item;
    const char* fields;
  } cases[] = {
      {"XA2BWPJ%85", "X,AAB,W,P,J,%85"},
      {"b:af", "-,B,:AF,"},
      {" x c", "X,C,"},
      {"A3", "-,AAA,"},
      {"CVUK", "-,C,V,U,K,"},
      {"EWJ", "-,E,W,J,"},
  };
  txt t;
  for (const Case& c : cases) {
    txtset(t, c.item);
    itemfields(g, t);
    EXPECT_STREQ(txtstr(t), c.fields) << c.item;
  }
}

TEST_F(DefLinesTest, CellTokens) {
  buildgrid(g, {"X", "XA"});
  struct Case {
    const char* token;
    int value, given;
    const char* cell;
  } cases[] = {
      {"ABWJ", 1, 1, "AB:AB"}, {"ABVP", 1, 0, "AB:AF"}, {"AB:AF", 0, 0, "AB:AF"},
      {"a w 8", 2, 1, "A:AB"}, {"BVU", 6, 0, "B:AF"},   {"AWZ", 0, 0, "A:AB"},
      {"XAWJ", 0, 0, "XAWJ"},  {"ABC", 0, 0, "ABC"},
  };
  txt t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    txtset(t, c.token);
    // Value and given state are read first, because after the last call the text is just the cell
    // name, with no digit left to read.
    EXPECT_EQ(celltoken(g, t, 1), c.value);
    EXPECT_EQ(celltoken(g, t, 2), c.given);
    EXPECT_EQ(celltoken(g, t, 3), cellbyname(g, c.cell));
    EXPECT_EQ(celltoken(g, t, 5), 0);
    EXPECT_EQ(celltoken(g, t, 4), 0);
    EXPECT_STREQ(txtstr(t), c.cell);
  }
}

TEST_F(DefLinesTest, DigitLettersAndTheAlternatingShift) {
  const int letters[][3] = {{1, 1, 'J'}, {6, 1, 'O'}, {1, 0, 'P'},
                            {6, -1, 'U'}, {0, 1, 0},   {7, 0, 0}};
  // Given digits 1 to 6 run from J to O and the others from P to U; a digit outside that range
  // gives 0.
  for (const auto& l : letters) EXPECT_EQ(digitletter(g, l[0], l[1]), l[2]) << l[0];
  // Each expectation below depends on the calls before it, so these lines cannot be reordered.
  EXPECT_EQ(altshift(g, 2), 8);  // the first call of the program adds 6
  EXPECT_EQ(altshift(g, 0), 0);  // values outside 1..3 leave the switch alone
  EXPECT_EQ(altshift(g, 2), 2);
  EXPECT_EQ(altshift(g, 5), 5);
  EXPECT_EQ(altshift(g, 2), 8);
  EXPECT_EQ(altshift(g, 3), 3);
}

// Two hexagons, the origin and B: a given 3 on :AB and the player's 5 on D:AF.
class PictureTest : public DefLinesTest {
 protected:
  void SetUp() override {
    DefLinesTest::SetUp();
    buildgrid(g, {"X", "XB", "WRJ%100", "BWSJ%75"});
    // Set after buildgrid, which makes the cell records anew and would lose it.
    g.cells[cellbyname(g, "D:AF")].value = 5;
  }
};

TEST_F(PictureTest, GridPictureMatchesTheFixture) {
  txtlist pic;
  lstadd(pic, "old");
  gridpic(g, pic);
  // X marks a place without a cell and A an empty cell. L is the given 3 (J, K, L) and T the
  // player's 5 (P, Q, R, S, T).
  EXPECT_EQ(elems(pic), (strs{"XAAA", "AALA", "TAAX"}));
  EXPECT_EQ(g.nrows, 3);
  EXPECT_EQ(g.ncols, 4);
}

TEST_F(PictureTest, LetterPictureGivesEveryEmptyCellItsOwnLetter) {
  txtlist pic;
  letterpic(g, pic);
  const strs lines = elems(pic);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 3u);
  EXPECT_EQ(lines[1][2], '3');
  EXPECT_EQ(lines[2][0], 'T');
  // Gathers the eight empty cells: three in the first line, three around the 3 in the second and
  // two after the T.
  std::string letters = lines[0] + lines[1].substr(0, 2) + lines[1][3] + lines[2].substr(1);
  ASSERT_EQ(letters.size(), 8u);
  for (char c : letters) {
    EXPECT_TRUE(c >= 'A' && c <= 'Z' && c != 'I' && c != 'O') << c;
    EXPECT_EQ(std::count(letters.begin(), letters.end(), c), 1) << letters;
  }
}

}  // namespace
