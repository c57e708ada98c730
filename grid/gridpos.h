// Positions of named lattice points and cells in grid pixels, the small polygons drawn for
// them, hit tests (Manhattan distance, first strictly nearest wins, nothing beyond a fraction
// of hexsize), the short text naming a cell, and the extent of the cells.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct grid;
struct txt;

void namepos(grid& g, const char* name, int16_t& x, int16_t& y);
void cellpos(grid& g, const char* name, int16_t& x, int16_t& y);
void cellpoly(grid& g, POINT* pts, const char* name);   // 4 points, closed
void cellpolyn(grid& g, int n, POINT* pts);
void smallhexpts(grid& g, int x, int y, POINT* pts);    // 7 points, closed
int stepx(grid& g);
int stepy(grid& g);
int cellptdist(grid& g, const char* cellname, const char* point);
int nearorigin(grid& g, int x, int y);
void nearpoint(grid& g, txt& out, int x, int y);

int cellhit(grid& g, int x, int y);       // cell number; within hexsize/2
int hexhit(grid& g, int x, int y);        // full hexagon 1..nhex; within hexsize/6
int hexorparthit(grid& g, int x, int y);  // then nhex + i of a partial one; within hexsize/4
int nearhexhit(grid& g, int x, int y);    // position in touching; within hexsize/6

// The flag of cellref: the cell's column ("L3 C5") or its rank in the row ("L3 -P2").
enum { refrank = 0, refcol = 1 };
void cellref(grid& g, txt& out, int flag, int i, const char* sep);
void cellbounds(grid& g, RECT& r);        // y upward: top is the greater y
int mincellx(grid& g);
int maxcelly(grid& g);
int minhexx(grid& g);
int maxhexy(grid& g);
void posstep();                           // empty step of the module
