// Names and numbers: cells and hexagons found by name, the text rows and columns of the
// cells, short and long cell names, and a few grid-level helpers (a one-hexagon grid,
// hexagon edits by name, the values as one text).
#pragma once

struct grid;
struct txt;
struct txtlist;

// Lookups, ignoring case; 0 for an empty or unknown name.
int cellbyname(grid& g, const char* name);
int hexbyname(grid& g, const char* name);
int findhex(grid& g, const char* path);     // any written form: 'a2b' finds 'AAB'

// Text rows and columns.
int pathxy(grid& g, char axis, const char* path);  // doubled x ('X') or y ('Y') of a path
void calcrowcol(grid& g);                   // row, col and colrank of every cell; nrows, ncols
void rankcols(grid& g);                     // colrank := rank within the row

// Short names: ':AB' written 'W', ':AF' 'V', runs of one letter with a count digit.
void shortcellname(grid& g, txt& t);
void longcellname(grid& g, txt& t);
void expandrun(grid& g, txt& t, char letter, char fill);  // 'A3' -> three fills
void expandruns(grid& g, txt& t);                         // 'A3B2' -> 'AAABB'
void longname(grid& g, txt& t, int mode);                 // mode 2 also longcellname
void compactrun(txt& t, char letter, char fill, int single);
void compactruns(txt& t);                                 // 'AAABB' -> 'A3B2'
void shortname(txt& t);                                   // 'AAB:AB' -> 'A2BW'

// Grid helpers.
void onehexgrid(grid& g, int mode);        // mode 1: the hexagon at the origin
void hexedit(grid& g, int mode, const char* name);  // 2 adds, 8 and 9 remove a hexagon
int valuestext(grid& g, txt& out);         // the values in decimal, no separator; ncells
int lstnextpos(const txtlist& l);          // number of elements plus 1
