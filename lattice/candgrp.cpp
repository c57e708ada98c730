#include "lattice/candgrp.h"

#include "lattice/digitsets.h"

candgrp::candgrp() { candgrpinit(*this); }
candgrp::~candgrp() { candgrpdone(*this); }

void candgrpinit(candgrp& g) { candgrpreset(g); }
void candgrpdone(candgrp& g) { candgrpreset(g); }

void candgrpreset(candgrp& g) {
  for (int i = 0; i < 6; i++) {
    g.candmasks[i] = 0;
    g.memberids[i] = 0;
  }
  g.n = 6;
  g.spare = 0;
  g.posmask = 0;
  g.digmask = 0;
}

static int validindex(int i) { return i >= 0 && i < 6; }

// A mask as a set of values: the bits above the six values are not values.
static int valuebits(int mask) { return mask & 63; }

void candgrpsetn(candgrp& g, int n) {
  if (n >= 1 && n <= 6) g.n = static_cast<int16_t>(n);
}

void candgrpsetid(candgrp& g, int i, int id) {
  if (validindex(i)) g.memberids[i] = static_cast<int16_t>(id);
}

void candgrpsetpos(candgrp& g, int mask) { g.posmask = static_cast<int16_t>(mask); }
void candgrpsetdig(candgrp& g, int mask) { g.digmask = static_cast<int16_t>(mask); }

void candgrpsetcand(candgrp& g, int i, int mask) {
  if (validindex(i)) g.candmasks[i] = static_cast<int8_t>(mask & 0xFF);
}

int candgrpcand(const candgrp& g, int i) { return validindex(i) ? g.candmasks[i] : 0; }

int candwhere(const candgrp& g, int v) {
  if (v < 1 || v > 6) return 0;
  int where = 0;
  for (int p = 1; p <= g.n; p++)
    if (digitin(v, g.candmasks[p - 1])) where |= digitbit(p);
  return where;
}

int candwherecount(const candgrp& g, int v) {
  int c = maskcount(candwhere(g, v));
  return c > 2 ? 2 : c;
}

// Values in the union of the masks of the positions in 'positions' (among 1..n).
static int unionof(const candgrp& g, int positions) {
  int u = 0;
  for (int p = 1; p <= g.n; p++)
    if (digitin(p, positions)) u |= g.candmasks[p - 1];
  return maskcount(valuebits(u));
}

int candunion(const candgrp& g) { return unionof(g, 63); }
int candposunion(const candgrp& g) { return unionof(g, g.posmask); }

int candposof(const candgrp& g) {
  int where = 0;
  for (int v = 1; v <= 6; v++)
    if (digitin(v, g.digmask)) where |= candwhere(g, v);
  return where;
}

// The positions are taken from the stored value mask, which is therefore set to d first:
// the rule then reads one set of values throughout, whatever the caller stored before.
int hiddensubset(candgrp& g, int d) {
  d = valuebits(d);
  int k = maskcount(d);
  for (int v = 1; v <= 6; v++)
    if (digitin(v, d) && candwherecount(g, v) != 2) return 0;
  candgrpsetdig(g, d);
  int where = candposof(g);
  if (maskcount(valuebits(where)) != k) return 0;
  int changed = 0;
  for (int p = 1; p <= g.n; p++) {
    int c = g.candmasks[p - 1];
    if (!digitin(p, where) || (c & ~d) == 0) continue;
    g.candmasks[p - 1] = static_cast<int8_t>(c & d);
    changed = 1;
  }
  return changed;
}
