// Resets of the cell, hexagon and neighbour records, and the accessors of single fields.
// Accessors do no range check: i is 0..ncells, h 0..nhexrec.
#pragma once

#include <cstdint>

struct grid;
struct gridslot;
struct nbrrec;

void cellclear(grid& g, int i);   // value, given, clue 0, cands 63; marks and work kept
void cellreset(grid& g, int i);   // cellclear, centre and text place 0, partners 0
void cellsclear(grid& g);
void resetrecs(grid& g);
void droparrs(grid& g);
void rebuildarrs(grid& g);

int cellval(grid& g, int i);
void setcellval(grid& g, int i, int v);
int cellempty(grid& g, int i);
int cellfilled(grid& g, int i);
int cellgiven(grid& g, int i);
void clrgiven(grid& g, int i);
int cellcands(grid& g, int i);
void setcands(grid& g, int i, int m);
int ncands(grid& g, int i);
int candcount(grid& g, int m);    // values in m for 0..63, else 0
int cellx(grid& g, int i);
int celly(grid& g, int i);
int hexcx(grid& g, int h);
int hexcy(grid& g, int h);
int cellnbr(grid& g, int i, int k);      // k 0..11 of row i of nbrtab
int cellpartner(grid& g, int i, int k);  // k 0..2
int rowentry(grid& g, const nbrrec& row, int k);  // k 0..14: nbr then partner
int cellisab(grid& g, int i);     // the name of cell i holds ":AB", any case

void slotsetidx(gridslot& s, int n);  // the slot-number members slotno and slotidx := n
