// Further analyses of a grid's shape: adjacent hexagons, cells across opposite sides of a
// hexagon, quads of an outer cell with the three hexagon cells it does not touch, and the
// pruning of hexagons that their neighbours cover.
#pragma once

#include <cstdint>

struct kvlist;
struct txtlist;

// Copy of the grid's flag that excludes partial hexagons; while set, hexlinks writes no
// 'cp:' line.
extern uint8_t partexcl;

// 'cc:H,N' for full neighbours (met along A, B, C), 'cp:H,N' for partial ones (all six).
void hexlinks(txtlist& lines, const txtlist& full, const txtlist& partial);
// 'T1,T2,  hx=i' lines, in the order made; the strict list also needs the four flanking
// hexagons in the hexagon list.
void opppairs(txtlist& pairs, txtlist& strictpairs, const txtlist& cells,
              const txtlist& hexes);
// 'outer,inner,inner,inner,' lines, sorted with repeats kept.
void cellquads(txtlist& quads, const txtlist& cells, const txtlist& hexes);
// Deletes, from the last to the first, each hexagon whose cells its listed neighbours hold.
void hexprune(txtlist& hexes, const txtlist& unused, const kvlist& keys);
