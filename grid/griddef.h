// Grid definitions: a list of definition items becomes the base collections of a grid (the
// full-hexagon names, the cell names and the clue table), and a grid is written back as items.
#pragma once

struct grid;
struct txtlist;

void setfromgrivecdef(grid& g, const txtlist& items);
void exportdef(grid& g);                      // into statements; needs the cell array
void foldxitems(grid& g, txtlist& items);     // bare hexagon items merged into cell items
void tracenote(grid& g, const char* s);       // does nothing
