// The play-state text: the value or pencil marks of every cell in one short text, one token
// per cell in cell-number order. "A".."F" a value 1..6, "G" an empty cell without marks, two
// digits "0".."7" the marks of values 1..3 and of 4..6; "K" stands for "GGG", "H" for "GG".
// Reading a text also fills the play journal (see grid/refresh.h).
#pragma once

struct grid;
struct txt;

// The modes of getplaystate: the play-state text, and three other per-cell texts.
enum { stateplay = 3, statemarks = 4, statevalues = 5, stateboth = 6 };

// The text of a mode; any other mode gives "".
void getplaystate(grid& g, int mode, txt& out);
// Reads a play-state text into the cells. A text that does not fit the grid (a token beyond
// the last cell, a malformed token, a value that contradicts a given) is discarded whole:
// the grid keeps only its givens, without marks, and the journal stays empty.
void setplaystate(grid& g, const char* text);
