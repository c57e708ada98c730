// Candidates: placing a value makes it the cell's only candidate and strikes it from the
// empty cells that share a hexagon with the cell (and from its partner cells when partners
// are in use). Also a random filling of one hexagon and small debugging helpers.
#pragma once

#include <cstdint>

struct grid;
struct txt;

// While not 0, values are never struck from partner cells.
extern uint8_t nopartners;

int placeval(grid& g, int c, int v);        // 1 when the value or any mask changed
int strikeall(grid& g, int c, int v);       // neighbours, then partners; 1 on a change
int strikenbrs(grid& g, int c, int v);      // the empty cells of row c of the neighbour table
int strikepartners(grid& g, int c, int v);  // the empty partner cells of c
int strikeval(grid& g, int n, int v);       // v out of the mask of empty cell n
void seedhex(grid& g);                      // a random permutation of 1..6 into one hexagon
void copynums(int16_t* dst, int n, const int16_t* src);
char* padcat(txt& t, int w, const char* s);  // blanks up to width w - 1, then s
// Debug listing of the values under a label; a budget of 150 listings in all.
// 1 when the listing was made.
int dumpvals(grid& g, const char* label);
int dumpvals2(grid& g, const char* a, const char* b);
int dumpvals3(grid& g, const char* a, const char* b, const char* c);
