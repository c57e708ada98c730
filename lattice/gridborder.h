// The cells just outside a grid: those connected through shared edges to the outer ring,
// and those of enclosed holes.
#pragma once

struct txtlist;

void gridborder(txtlist& holes, txtlist& outer, const txtlist& cells, const txtlist& full);
