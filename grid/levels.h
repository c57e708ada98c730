// Clue levels and difficulty: the tables between levels 1..7 and clue thresholds in per cent,
// the sparse bonus that raises the threshold of thinly joined grids, level 7, the reveal of
// the givens and the level names shown in the side panel.
#pragma once

struct grid;
struct gridslot;
struct txt;

int pctoflevel(grid& g, int level);        // 75 80 85 90 95 100 120; 75 outside 2..7
int levelofpct(grid& g, int pct);          // the level of a threshold; 1 for any other
int level7ok(grid& g);                     // 1 when the clue levels allow level 7
int setlevelpct(grid& g, int pct);         // requests a threshold; the percent stored
void setlevelpctnow(grid& g, int pct);     // setlevelpct, then applylevels
void setlevel(grid& g, int level);         // requested, effective and shown difficulty
int updlevels(grid& g);                    // 1 when the threshold in force is applied
void revealgivens(grid& g);                // values and given flags from the threshold
void levelnames(grid& g, txt& num, txt& fr, txt& en, int level);
// The kinds of leveltext: which level it shows, and the language of its label.
enum {
  levelshownen = 10,   // the shown level, English label
  levelshown = 11,     // the shown level, French label
  levelthresh = 12,    // the level of the clue threshold (also any kind not named here)
  levelsparseen = 13,  // the threshold's level less the sparse bonus, English label
  levelsparse = 14,    // the same, French label
  levelasked = 15,     // the requested level, French label
};
int leveltext(grid& g, txt& out, int kind, int label);  // the level used
void clearclues(grid& g);                  // clue value and level of every cell 0
void valstoclues(grid& g, int pct);        // values of clueless cells become clues

// The clue threshold of a slot, stepped among the seven percentages or set outright.
int slotlevelstep(gridslot& s, int c);     // '+' or '-' (else no step); the percent stored
int slotsetlevelpct(gridslot& s, int pct); // levelpct := pct, applied; the percent stored
