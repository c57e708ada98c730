// The built-in grids: ten definitions stored scrambled in the program, each found by its code
// (compared ignoring case) with its difficulty level, and the loader that builds one into a
// grid slot ready to play. The demo offers five of them through the grid buttons.
#pragma once

#include <cstdint>

#include "lib/txt.h"
#include "lib/txtlist.h"

struct gridslot;

extern txtlist deflines;   // the plain lines of the grid just found
extern int16_t deflevel;   // its level, 0 when none was found
extern txt defgridids;     // the codes of the grid buttons: item n is grid n
extern int16_t gridcount;  // grids offered: 5
extern int16_t editionno;  // 169
extern int16_t loadmode;   // display mode the grid switch gives the playing slot: 7

int builtingrid(const char* code);  // 1 when found: deflevel and deflines set
int isbuiltin(const char* code);    // 1 when a grid of that code is stored; changes nothing
void loadgridids();
int loadgrid(int n, const char* code);  // 1 when a grid was loaded into gridslots[n]

// The definition lines of a grid into the slot's items (level sections and comments taken
// out), then the grid built with its level (when above 0), arrays, neighbours and candidates.
void slotloadlines(gridslot& s, const char* code, const txtlist& lines, int level);

// The stored grids, for the tools and tests: code, level and scrambled lines of entry i.
struct storedgrid {
  const char* code;
  int16_t level;
  int16_t nlines;
  const char* const* lines;
};
extern const storedgrid storedgrids[];
extern const int storedgridcount;
extern const char* const storedgridids;
