// The grid's derived data as a whole: dropping all of it, forgetting the definition, and
// the refresh that brings a loaded grid into a drawable state: geometry, the clue levels
// applied to the cells, then the play journal replayed so the player's values come back.
#pragma once

#include "lib/txtlist.h"

struct grid;

// Entries "v,cell,value" and "p,cell,marks" written by the play-state reader, replayed and
// emptied by the next refresh.
extern txtlist playjournal;

void gridinvalidate(grid& g);     // every derived item dropped; fullhexes kept
void gridclear(grid& g);          // gridinvalidate, and fullhexes emptied
void gridrefresh(grid& g);        // what drawing needs, the levels, the journal
void applylevels(grid& g);        // clues into the cells, givens revealed when needed
void replayjournal(grid& g);      // applies and empties playjournal
void gridrebuild(grid& g);        // gridinvalidate, then cell list and touching points
void griddrop(grid& g, int depth);  // 1 everything .. 4 the tables only
void droppairtabs(grid& g);       // pair tables, quads, hexagon pairs, neighbour tables
void gridneedall(grid& g);        // every derived item built
