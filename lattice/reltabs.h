// The lattice's tables of names relative to a point, built once at start-up. Each is a
// comma list of canonical long names; a point's path put in front of an item and made
// canonical names the same thing at that point.
#pragma once

#include "lib/txt.h"

extern txt relcells;    // the six cells around a point
extern txt relsides;    // the six cells across the sides of a hexagon
extern txt relcorners;  // the twelve cells touching a hexagon at one vertex only
extern txt relring;     // relsides then relcorners: the 18 cells around a hexagon
extern txt relspokes;   // the six edges from a hexagon's centre to its vertices
extern txt reledges;    // the six sides of a hexagon
extern txt relopp;      // three groups: two cells across opposite sides, four flanking points

// Module initialisation of the lattice's topology: the library's chain, then the tables.
void inittopo();
void initreltabs();  // builds the tables unless they were built already
