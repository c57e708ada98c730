// Analysis of a grid's shape from its list of full hexagons: its cells, the full and
// partial hexagons, the lattice points its cells touch, and the cells that share a hexagon
// with each cell. Every list holds canonical long names, sorted ignoring case and unique.
#pragma once

struct hexpos;
struct txt;
struct txtlist;

void hexcells(txt& out, const char* point);            // ':AB,C:AF,...' of the point's hexagon
int hexcellcount(const char* point, const txtlist& l); // its cells found in the list, 0..6
void hexallcells(txtlist& cells, const txtlist& hexes);  // adds the hexagons' cells, sorts
void touchhexes(txtlist& points, const txtlist& cells);  // points touched by the cells
void hexcomplete(txtlist& full, txtlist& partial, const txtlist& cells);
void hexclassify(txtlist& full, txtlist& partial, const txtlist& cells, const txtlist& points);
void cellpeers(txt& out, const txtlist& cells, const char* cell);
void cellpeersfull(txt& out, const txtlist& full, const char* cell);
// One line per cell, in the order of the cell list: 'name,  peer,peer,'.
void peertables(txtlist& anylines, txtlist& fulllines, const txtlist& cells,
                const txtlist& full);
int sparsebonus(hexpos& pos, const txtlist& hexes);   // 0..3
