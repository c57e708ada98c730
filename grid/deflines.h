// Text forms of a grid's definition and contents: definition lines in the form the built-in
// grids are stored in, the packing of definition items into level lines ("%95,AB,C,"), item
// and cell-token splitters, and text pictures of the cells.
#pragma once

#include "lib/txt.h"

struct grid;
struct txtlist;

// Empty step of the slot's definition apply.
void chargelistablo(grid& g, const txtlist& items);

void writedeflines(grid& g, const char* name, txtlist& out);  // "D,name,-", "D,name,K,..."
void packlevels(grid& g, txtlist& items);   // items replaced by sorted level lines
void refreshstmts(grid& g);                 // the grid written back into statements
void rewrapitems(grid& g, txtlist& l);      // elements joined into lines of about 60
void loadstatements(grid& g, int mode);     // 16 adds the cells, 17 reads values and clues
void itemfields(grid& g, txt& item);        // 'XA2BWPJ' -> 'X,AAB,W,P,J,'
int celltoken(grid& g, txt& token, int mode);  // 1 value, 2 given, 3 cell number, 4 cut
int digitletter(grid& g, int v, int given);    // 'J'..'O' for a given, else 'P'..'U'; 0
int altshift(grid& g, int a);               // 1..3 alternately plus 6 and unchanged
void gridpic(grid& g, txtlist& out);        // one line per text row: X, A, J..O, P..U
void letterpic(grid& g, txtlist& out);      // empty cells as letters, givens as digits
