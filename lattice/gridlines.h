// The straight lines of a grid, from its full hexagons: the spokes and sides of the
// hexagons joined into maximal runs 'P:AAA' (directions A, B and C only), split into
// internal runs and boundary runs.
#pragma once

struct txtlist;

void gridlines(const txtlist& full, txtlist& inner, txtlist& boundary);
// Sides that are spokes, or sides of two hexagons, move to the spoke list.
void linefold(txtlist& spokes, txtlist& sides);
void linemerge(txtlist& l);  // joins runs that continue each other
// One pass of those joins, the general way, from the last element to the first; 1 when it
// joined two runs.
int linepass(txtlist& l);
