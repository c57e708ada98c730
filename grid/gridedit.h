// Editing the shape of a built grid: full hexagons added, moved and deleted, and the whole
// grid moved, turned or mirrored together with its clues. The edits work on fullhexes and
// the clue table and then drop the derived data, which is rebuilt on demand from the new
// shape; cells named alone in the definition do not survive an edit that invalidates.
#pragma once

struct grid;

// Kinds of gridxform.
enum : int {
  xformshift = 21,   // the path is put in front of every name
  xformrot180 = 22,
  xformnone = 23,    // the names are only made canonical
  xformrot60 = 24,   // A to B, ..., F to A
  xformflipx = 25,   // A-D, B-C, E-F exchanged
  xformflipy = 26,   // B-F, C-E exchanged
};

int hexadd(grid& g, const char* name);            // 1 when added; drops nothing
void hexmove(grid& g, int n, const char* path);   // hexagon n (1..nhex) moved by the path
void hexdel(grid& g, const char* name);
void hexdelcell(grid& g, int n);                  // every full hexagon holding cell n
void gridxform(grid& g, int kind, const char* path);
void gridturn(grid& g, int kind);                 // gridxform without a path
void gridshift(grid& g, const char* point);       // the point becomes the origin
