// Where a grid slot's grid lies on the page: the current position of a drawing context put on
// one of the slot's page positions, and the extent of its cells around that point in mm.
#pragma once

#include "lib/srect.h"

struct gridslot;
struct pagedc;

// Extent of the playing grid's cells around its lattice origin, whole mm. With y upward,
// top holds the lowest extent and bottom the highest.
extern srect gridrect;

void gridorigin(gridslot& s, int flag, pagedc& p);  // position 1 for flag 0, else 2
void originpos1(gridslot& s, pagedc& p);
void originpos2(gridslot& s, pagedc& p);
void originpos3(gridslot& s, pagedc& p);
void gridbbox(gridslot& s, pagedc& p);  // fills gridrect
