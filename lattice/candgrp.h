// candgrp: the candidate masks of up to six member positions (the cells of one hexagon, say),
// asking where a value can still go, and the hidden-subset rule: when k values can together
// go only into k positions, those positions can hold nothing else. Positions are 1..n; the
// setters and candgrpcand take a 0-based position index.
#pragma once

#include <cstdint>

struct candgrp {
  int8_t candmasks[6];   // candidate mask of position p at entry p - 1
  int16_t memberids[6];  // an identifier per position, kept for the caller
  int16_t n;             // positions in use, 1..6
  int16_t spare;
  int16_t posmask;       // a mask of positions, bit p - 1 for position p
  int16_t digmask;       // a mask of values, bit v - 1 for value v

  candgrp();   // candgrpinit
  ~candgrp();  // candgrpdone
};

void candgrpinit(candgrp& g);
void candgrpdone(candgrp& g);
void candgrpreset(candgrp& g);
void candgrpsetn(candgrp& g, int n);             // n outside 1..6 is refused
void candgrpsetid(candgrp& g, int i, int id);    // i 0..5, else nothing
void candgrpsetpos(candgrp& g, int mask);
void candgrpsetdig(candgrp& g, int mask);
void candgrpsetcand(candgrp& g, int i, int mask);  // i 0..5; the low 8 bits are kept
int candgrpcand(const candgrp& g, int i);        // 0 for i outside 0..5

int candwhere(const candgrp& g, int v);          // positions whose mask holds v
int candwherecount(const candgrp& g, int v);     // their number, capped at 2
int candunion(const candgrp& g);                 // values in the union of positions 1..n
int candposunion(const candgrp& g);              // the same over the positions of posmask
int candposof(const candgrp& g);                 // positions holding a value of digmask
int hiddensubset(candgrp& g, int d);             // 1 when a mask was narrowed
