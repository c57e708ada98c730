/*
 * Checks how a requested clue level or percentage becomes the threshold that decides which clues a
 * grid shows. setlevel, setlevelpct and updlevels work out the level and threshold, revealgivens
 * turns the clues that reach it into givens, and setlevelpctnow does both. A grid of few hexagons
 * gets a sparse bonus on its level, so an expected threshold often lies above the request.
 */
#include "grid/levels.h"

#include "grid/derived.h"
#include "grid/records.h"
#include "grid/refresh.h"
#include "lib/txt.h"
#include "tests/grid/play_fixture.h"

namespace {

using vec = std::vector<int>;

// One hexagon with a clue of every kind: levels 120, 100, 95, 90, 80 and none.
const itemlist sixclues = {"X", "WPJ%120", "VQJ%100", "CVRJ%95", "DWSJ%90", "DVTJ%80", "EWUJ"};

// Cells are numbered from 1, so the flag of cell i lands at index i - 1.
vec givens(grid& g) {
  vec v;
  for (int i = 1; i <= g.ncells; i++) v.push_back(g.cells[i].given);
  return v;
}

class LevelsTest : public PlayTest {};

TEST_F(LevelsTest, LevelsAndPercentages) {
  int pcts[] = {75, 75, 80, 85, 90, 95, 100, 120, 75};
  // Levels 0 and 8 lie outside 1 to 7 and fall back to 75, the percentage of level 1.
  for (int l = 0; l <= 8; l++) EXPECT_EQ(pctoflevel(g, l), pcts[l]) << l;
  struct Case {
    int pct, level;
  } cases[] = {{75, 1}, {80, 2}, {85, 3}, {90, 4}, {95, 5}, {100, 6}, {120, 7}, {99, 1},
               {0, 1}};
  // Only an exact percentage finds its level: 99 is not rounded to 100 but gives level 1, as 0
  // does.
  for (const auto& c : cases) EXPECT_EQ(levelofpct(g, c.pct), c.level) << c.pct;
}

TEST_F(LevelsTest, SparseBonusRaisesTheThreshold) {
  struct Case {
    itemlist items;
    int level, eff, thresh, shown;
  } cases[] = {
      {{"X", "XA", "XB", "XC", "XD"}, 3, 5, 95, 3},  // bonus 2
      {{"X", "XA", "XB", "XC", "XD"}, 6, 6, 100, 6},
      {{"X"}, 1, 4, 90, 1},                          // bonus 3
      {{"X", "XA", "XB", "XC", "XD", "XE", "XF"}, 2, 2, 80, 2},
  };
  // With bonus 2, a request of 3 takes effect as 5 (95 per cent), while shownlevel stays 3 and
  // reqpct 85. A request of 6 stays 6: the bonus does not carry it into level 7.
  for (const auto& c : cases) {
    grid h;
    defgrid(h, c.items);
    setlevel(h, c.level);
    EXPECT_EQ(h.efflevel, c.eff) << c.level;
    EXPECT_EQ(h.threshpct, c.thresh) << c.level;
    EXPECT_EQ(h.shownlevel, c.shown) << c.level;
    EXPECT_EQ(h.reqpct, pctoflevel(h, c.level));
    EXPECT_EQ(h.levelsok, 1);
  }
}

TEST_F(LevelsTest, LevelSeven) {
  defgrid(g, sixclues);
  needcluevals(g);
  setlevel(g, 7);
  EXPECT_EQ(g.efflevel, 7);
  EXPECT_EQ(g.threshpct, 120);
  EXPECT_EQ(setlevelpct(g, 120), 120);

  grid no120;  // without any 120
  defgrid(no120, {"X", "VQJ%100"});
  needcluevals(no120);
  setlevel(no120, 7);
  EXPECT_EQ(no120.efflevel, 6);
  EXPECT_EQ(no120.shownlevel, 6);
  EXPECT_EQ(no120.threshpct, 100);
  // setlevelpct returns the percentage it accepted and stores it in reqpct; levelsok at 0 leaves
  // the level itself for updlevels to work out.
  EXPECT_EQ(setlevelpct(no120, 120), 100);
  EXPECT_EQ(no120.reqpct, 100);
  EXPECT_EQ(no120.levelsok, 0);

  grid no100;  // 120 without 100: lowered to 100 in the cells
  defgrid(no100, {"X", "WPJ%120", "CVRJ%95"});
  needcluevals(no100);
  setlevel(no100, 7);
  EXPECT_EQ(no100.efflevel, 6);
  EXPECT_EQ(no100.threshpct, 100);
  // The request stays 120 although the threshold is 100. The 120 clue in the cell is rewritten to
  // 100, and the clue list keeps both its entries.
  EXPECT_EQ(no100.reqpct, 120);
  EXPECT_EQ(no100.cells[cellno(no100, ":AB")].cluelevel, 100);
  EXPECT_EQ(lstcount(no100.clues), 2);

  grid bare;  // before the cell array exists
  EXPECT_EQ(level7ok(bare), 0);
  setlevel(bare, 7);
  EXPECT_EQ(bare.efflevel, 6);
}

TEST_F(LevelsTest, UpdlevelsFromTheRequest) {
  defgrid(g, {"X"});
  // 50 is none of the seven percentages, so updlevels replaces it with 100, level 6.
  g.reqpct = 50;
  g.levelsok = 0;
  EXPECT_EQ(updlevels(g), 0);  // nothing applied yet
  EXPECT_EQ(g.reqpct, 100);
  EXPECT_EQ(g.level, 6);
  // updlevels returns 1 once appliedpct equals threshpct. revealgivens normally records that; here
  // it is set by hand.
  g.appliedpct = g.threshpct;
  EXPECT_EQ(updlevels(g), 1);
  setlevelpct(g, 85);
  updlevels(g);
  EXPECT_EQ(g.level, 3);
  EXPECT_EQ(g.threshpct, 100);  // 3 plus the bonus 3
}

TEST_F(LevelsTest, RevealShowsCluesAtOrAboveTheThreshold) {
  defgrid(g, sixclues);
  struct Case {
    int level;
    vec shown;
  } cases[] = {
      // :AB 120, :AF 100, C:AF 95, D:AB 90, D:AF 80, E:AB no level: never shown
      {7, {1, 0, 0, 0, 0, 0}}, {6, {1, 1, 0, 0, 0, 0}}, {5, {1, 1, 1, 0, 0, 0}},
      {4, {1, 1, 1, 1, 0, 0}}, {2, {1, 1, 1, 1, 1, 0}}, {1, {1, 1, 1, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    for (int i = 1; i <= g.ncells; i++) g.cells[i].value = 6;  // the player's values go
    // The level fields are set directly with no bonus, so each row meets its own bare threshold.
    g.sparse = 0;
    g.level = g.efflevel = static_cast<int16_t>(c.level);
    g.threshpct = static_cast<int16_t>(pctoflevel(g, c.level));
    revealgivens(g);
    EXPECT_EQ(givens(g), c.shown) << c.level;
    vec vals;
    // The clues hold 1 to 6 in cell order, so a shown cell has its own number as value. A hidden
    // one must be back at 0, not the 6 written above.
    for (int i = 0; i < 6; i++) vals.push_back(c.shown[i] ? i + 1 : 0);
    EXPECT_EQ(values(g), vals) << c.level;
    EXPECT_EQ(g.appliedpct, g.threshpct);
  }
}

TEST_F(LevelsTest, SetlevelpctnowApplies) {
  defgrid(g, sixclues);
  gridrefresh(g);
  EXPECT_EQ(givens(g), (vec{1, 1, 0, 0, 0, 0}));
  setlevelpctnow(g, 75);  // level 1, plus the bonus 3 of a lone hexagon: level 4, 90
  EXPECT_EQ(g.threshpct, 90);
  EXPECT_EQ(givens(g), (vec{1, 1, 1, 1, 0, 0}));
  // The clue of cell 5 is at 80, below the threshold of 90, so the cell is the player's. Revealing
  // again would wipe this value.
  g.cells[5].value = 5;
  setlevelpctnow(g, 75);  // nothing changed: the values stay
  EXPECT_EQ(g.cells[5].value, 5);
}

TEST_F(LevelsTest, LevelTexts) {
  defgrid(g, {"X", "XA", "XB", "XC", "XD"});  // bonus 2
  setlevel(g, 3);
  struct Case {
    int kind, label;
    const char* text;
    int used;
  } cases[] = {
      {levelshown, 0, "3", 3},
      {levelshown, 1, "3-moyen", 3},
      {levelshownen, 1, "3-middle", 3},
      {levelthresh, 0, "5", 5},
      {levelthresh, 1, "5-difficile", 5},
      {levelsparseen, 1, "3-middle", 3},
      {levelsparse, 1, "3-moyen", 3},
      {levelasked, 0, "3", 3},
      {99, 1, "5-difficile", 5},  // any other kind: the threshold's level
  };
  // The bonus makes level 5 of the requested 3, so each kind shows which of the two it reports.
  // Label 0 writes the number alone.
  for (const auto& c : cases) {
    txt out;
    EXPECT_EQ(leveltext(g, out, c.kind, c.label), c.used) << c.kind;
    EXPECT_STREQ(txtstr(out), c.text) << c.kind;
  }
  txt num, fr, en;
  levelnames(g, num, fr, en, 6);
  // The escape is the single byte of an accented e in Latin-1; it ends before the s, which is no
  // hex digit.
  EXPECT_STREQ(txtstr(fr), "6-tr\xE8s difficile");
  EXPECT_STREQ(txtstr(en), "6-very difficult");
  for (int l : {0, 8, -1}) {
    levelnames(g, num, fr, en, l);
    EXPECT_STREQ(txtstr(num), "x");
    EXPECT_STREQ(txtstr(fr), "xxx");
    EXPECT_STREQ(txtstr(en), "xxx");
  }
}

TEST_F(LevelsTest, SevenStaysSevenInTheBaseTexts) {
  defgrid(g, sixclues);
  needcluevals(g);
  setlevel(g, 7);
  txt out;
  // The lone hexagon's bonus of 3 is not taken off level 7, which would give 4.
  EXPECT_EQ(leveltext(g, out, levelsparseen, 0), 7);
}

TEST_F(LevelsTest, CluesFromValues) {
  defgrid(g, sixclues);
  needcluevals(g);
  clearclues(g);
  for (int i = 1; i <= g.ncells; i++) {
    EXPECT_EQ(g.cells[i].cluevalue, 0);
    EXPECT_EQ(g.cells[i].cluelevel, 0);
  }
  g.cells[2].value = 4;
  g.cells[3].value = 5;
  g.cells[3].cluevalue = 1;
  g.cells[3].cluelevel = 75;
  // Only cells with a value and no clue take one: cell 2 gets 4 at 85, while cell 3 keeps its clue
  // 1 at 75 despite its value 5.
  valstoclues(g, 85);
  EXPECT_EQ(g.cells[2].cluevalue, 4);
  EXPECT_EQ(g.cells[2].cluelevel, 85);
  EXPECT_EQ(g.cells[3].cluevalue, 1);  // a clue in place stays
  EXPECT_EQ(g.cells[3].cluelevel, 75);
  EXPECT_EQ(g.cells[6].value, 0);
  EXPECT_EQ(g.cells[6].cluelevel, 0);  // no value, no clue
}

}  // namespace
