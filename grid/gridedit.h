// Editing the full hexagons of a grid by name. The derived data follow from the hexagons:
// whoever adds one drops them itself; deleting drops them at once.
#pragma once

struct grid;

void hexadd(grid& g, const char* name);   // unless present; the list stays sorted
void hexdel(grid& g, const char* name);   // when present, then gridinvalidate
