/*
 * Decides which clues are shown as givens for a requested difficulty. A request is stored as a
 * percentage and marks the levels stale; updlevels then turns it into a level, and setlevel
 * derives the effective level and the threshold from it. Revealing compares each cell's clue level
 * with that threshold and records it as applied, which is how updlevels can tell whether the
 * values on the grid are current. The slot functions at the end step or set the percentage and go
 * through the same request.
 */
#include "grid/levels.h"

#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/grid.h"
#include "grid/gridslot.h"
#include "grid/refresh.h"
#include "lib/tmpring.h"
#include "lib/txt.h"

static const int levelpcts[7] = {75, 80, 85, 90, 95, 100, 120};

int pctoflevel(grid&, int level) {
  return level >= 2 && level <= 7 ? levelpcts[level - 1] : 75;
}

int levelofpct(grid&, int pct) {
  for (int l = 2; l <= 7; l++)
    if (levelpcts[l - 1] == pct) return l;
  // 75 ends here along with the percentages outside the table, so 92 also counts as level 1.
  return 1;
}

int level7ok(grid& g) {
  if (!g.okcellarr) return 0;
  int has120 = 0, has100 = 0;
  for (int i = 1; i <= g.ncells; i++) {
    has120 |= g.cells[i].cluelevel == 120;
    has100 |= g.cells[i].cluelevel == 100;
  }
  if (has120 && has100) return 1;
  if (!has120) return 0;
  // Levels of 120 without any 100 would leave no level-6 givens: bring them down to 100.
  for (int i = 1; i <= g.ncells; i++)
    if (g.cells[i].cluelevel > 100) g.cells[i].cluelevel = 100;
  return 0;
}

int setlevelpct(grid& g, int pct) {
  int r = pct;
  // level7ok is asked only for a request of 120, because it may lower clue levels as a side
  // effect.
  if (r == 120 && !level7ok(g)) r = 100;
  g.reqpct = static_cast<int16_t>(r);
  g.levelsok = 0;
  return r;
}

void setlevelpctnow(grid& g, int pct) {
  setlevelpct(g, pct);
  applylevels(g);
}

void setlevel(grid& g, int level) {
  g.level = static_cast<int16_t>(level);
  calcsparse(g);
  if (level == 7) {
    g.efflevel = g.shownlevel = static_cast<int16_t>(level7ok(g) ? 7 : 6);
  } else {
    // The sparse count raises the threshold but not the shown level, and it cannot reach level 7.
    // Level 4 with sparse 1 gives effective level 5: reqpct is 90 and threshpct 95.
    int eff = level + g.sparse;
    g.efflevel = static_cast<int16_t>(eff < 6 ? eff : 6);
    g.shownlevel = static_cast<int16_t>(level);
  }
  g.reqpct = static_cast<int16_t>(pctoflevel(g, level));
  g.threshpct = static_cast<int16_t>(pctoflevel(g, g.efflevel));
  g.levelsok = 1;
}

int updlevels(grid& g) {
  if (!g.levelsok) {
    // A percentage below the table, such as an unset 0, becomes 100, which is level 6.
    if (g.reqpct <= 74) g.reqpct = 100;
    setlevel(g, levelofpct(g, g.reqpct));
  }
  return g.threshpct == g.appliedpct;
}

void revealgivens(grid& g) {
  if (!g.hasclues) return;
  needcluevals(g);
  for (int i = 1; i <= g.ncells; i++) {
    cell& c = g.cells[i];
    // A higher threshold shows fewer givens. At 90, a clue of level 95 is shown and one of level
    // 85 becomes an empty cell, whatever value it held before.
    int shown = c.cluelevel >= g.threshpct;
    c.value = static_cast<int16_t>(shown ? c.cluevalue : 0);
    c.given = static_cast<uint8_t>(shown);
  }
  g.appliedpct = g.threshpct;
}

void levelnames(grid&, txt& num, txt& fr, txt& en, int level) {
  // \xE8 is the accented e as a single Latin-1 byte. The escape ends at the s only because s is no
  // hex digit; a letter from a to f there would be read as part of it.
  static const char* const french[7] = {
      "1-tr\xE8s facile", "2-facile", "3-moyen", "4-moyen haut",
      "5-difficile", "6-tr\xE8s difficile", "7-diabolique"};
  static const char* const english[7] = {
      "1-very easy", "2-easy", "3-middle", "4-high middle",
      "5-difficult", "6-very difficult", "7-diabolic"};
  if (level < 1 || level > 7) {
    txtset(num, "x");
    txtset(fr, "xxx");
    txtset(en, "xxx");
    return;
  }
  txtset(num, itos(level));
  txtset(fr, french[level - 1]);
  txtset(en, english[level - 1]);
}

int leveltext(grid& g, txt& out, int kind, int label) {
  // The base already contains the sparse bonus, which the sparse kinds take off again: threshold
  // 95 is level 5, and with sparse 1 it shows 4. Level 7 never received a bonus, so it stays 7.
  int base = levelofpct(g, g.threshpct);
  int n = base;
  if (kind == levelshownen || kind == levelshown) n = g.shownlevel;
  else if (kind == levelsparseen || kind == levelsparse) n = base == 7 ? 7 : base - g.sparse;
  else if (kind == levelasked) n = g.level;
  txt num, fr, en;
  levelnames(g, num, fr, en, n);
  if (!label) txtsettxt(out, num);
  else txtsettxt(out, kind == levelshownen || kind == levelsparseen ? en : fr);
  return n;
}

void clearclues(grid& g) {
  if (!g.okcellarr) return;
  for (int i = 1; i <= g.ncells; i++) g.cells[i].cluevalue = g.cells[i].cluelevel = 0;
}

void valstoclues(grid& g, int pct) {
  if (!g.okcellarr) return;
  for (int i = 1; i <= g.ncells; i++) {
    cell& c = g.cells[i];
    // Existing clues keep their level, so repeated calls with different percentages tag only the
    // cells filled since the previous call.
    if (c.value > 0 && c.cluevalue == 0) {
      c.cluelevel = static_cast<int16_t>(pct);
      c.cluevalue = c.value;
    }
  }
}

namespace {

constexpr int nlevelpcts = int(sizeof levelpcts / sizeof levelpcts[0]);

// The neighbour of pct among the seven percentages in the direction of c. A percentage
// that is not one of the seven (only a hand-made slot can hold one) steps to the nearest
// entry on that side, so '+' and '-' still move the way the player asked.
int steppct(int pct, int c) {
  // The comparisons are strict, so a listed percentage moves on to its neighbour: 90 goes to 95 or
  // 85, and 92 to 95 or 90. At the ends, 120 and 75 stay put.
  if (c == '+') {
    for (int i = 0; i < nlevelpcts; ++i)
      if (levelpcts[i] > pct) return levelpcts[i];
    return levelpcts[nlevelpcts - 1];
  }
  if (c == '-') {
    for (int i = nlevelpcts - 1; i >= 0; --i)
      if (levelpcts[i] < pct) return levelpcts[i];
    return levelpcts[0];
  }
  return pct;
}

}  // namespace

int slotlevelstep(gridslot& s, int c) {
  int r = setlevelpct(s, steppct(s.levelpct, c));
  // The stored percentage is kept, not the one asked for: '+' from 100 asks for 120 but leaves 100
  // when the clues do not allow level 7.
  s.levelpct = int16_t(r);
  applylevels(s);
  return r;
}

int slotsetlevelpct(gridslot& s, int pct) {
  s.levelpct = int16_t(pct);
  // A step of 0 leaves the percentage unchanged, so the value takes the same check and reveal as a
  // real step.
  return slotlevelstep(s, 0);
}
