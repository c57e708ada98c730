// Names on the lattice: a point is its path P, a cell P:AB (the triangle P, P+A, P+B) or P:AF
// (P, P+A, P+F), an edge P:A, P:B or P:C. A canonical name has its path normalised, in long
// form unless asked compact, and one of those suffixes; an "X" in front (the hexagon mark of
// definition items) is kept. Rotations and mirrors exchange direction letters in place.
#pragma once

#include <cstdint>

#include "lib/chartab.h"

struct txt;
struct txtlist;

// Canonical names; mode 'C' writes the path compact, any other mode long. Return out's text.
char* canonname(txt& out, char mode, const char* name);    // points and cells
char* canonedge(txt& out, char mode, const char* name);    // edges and straight runs
char* canonlong(txt& out, const char* name);
char* canonlongof(txt& out, const char* a, const char* b);  // canonlong of a followed by b
char* canonedgelong(txt& out, const char* name);
char* canonself(txt& t);                                    // canonlong in place
void canonkind(txt& t);      // cell suffix sorted, then P:BC, P:CD, P:DE, P:EF renamed
void canonedgekind(txt& t);  // P:D, P:E, P:F renamed as PD:A, PE:B, PF:C

// Direction-letter transforms, in place; a..f become the image of their capital.
extern chartab rot60tab, rot120tab, rot180tab, flipxtab, flipytab;
void rot60(char* s);    // A to B, ..., F to A
void rot120(char* s);
void rot180(char* s);
void flipx(char* s);    // x to -x: A-D, B-C, E-F exchanged
void flipy(char* s);    // y to -y: B-F, C-E exchanged
void dirstep(char* s);  // each direction letter, either case, to the next capital (F to A)
int dircycle(int code);  // a code brought cyclically into 'A'..'F'

char* pathprefix(txt& out, const char* name, const char* path);  // path + name

// Neighbourhoods as comma lists of canonical long names, each item followed by a comma.
char* cellhexes(txt& out, const char* cell);   // the cell's three points
char* edgenbrs(txt& out, const char* cell);    // the three cells across its edges
char* nbrpoints(txt& out, const char* point);  // the six points around
void nbrpointsin(txtlist& out, const txtlist& l, const char* point);  // those found in l

int16_t pathsum(const char* name, const char* letters);  // steps of the letters, unnormalised

// Hexagon mark "X" in front of a name.
void xmarkadd(txt& t);
int xmarkdrop(txt& t);  // 1 when a mark was removed
void lstxmarkadd(txtlist& l);
void lstxmarkdrop(txtlist& l);
