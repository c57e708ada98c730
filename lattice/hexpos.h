// hexpos: a lattice position as six step counts in the directions A to F (index 0 to 5),
// read from a path text ('A2B', 'AAB', 'A9A3'), brought to normal form, written back in
// compact ('A2B') or long ('AAB') form, and turned into pixels through its own outline.
// The origin's path is the empty text.
#pragma once

#include <cstdint>

#include "lattice/hexshape.h"
#include "lib/txt.h"
#include "platform/win.h"

struct hexpos : hexshape {
  int16_t count[6];       // steps in directions A..F
  txt text;               // the path text last written (one form at a time)
  uint8_t normalised;     // the counts are in normal form
  uint8_t longcached;     // text holds the long form of the counts
  uint8_t compactcached;  // text holds the compact form of the counts

  hexpos();   // hexposinit
  ~hexpos();  // hexposdone
};

void hexposinit(hexpos& p);
void hexposdone(hexpos& p);

// Reading: letters A..F (either case) step once each; a digit n after a letter makes it n
// steps; anything else (0, ':', ' ', ...) ends the path.
void hexposparse(hexpos& p, const char* path);
// The same counts and marks, the text left as it was for a caller that writes the path
// elsewhere (pathform); the next pathcompact or pathlong rewrites it, as after a parse.
void hexposcounts(hexpos& p, const char* path);

void pathnorm(hexpos& p);  // at most two counts, of adjacent directions, stay non-zero
char* pathcompact(hexpos& p, txt& out);  // normal form, letters A..F, runs of up to 9: 'A9A3'
char* pathlong(hexpos& p, txt& out);     // normal form, each step one letter: 'AAAB'
// The path of normalised counts written into out (compact or long), NUL-terminated; its
// length. A null out only measures.
int pathform(const int16_t* count, int compact, char* out);

// Pixel offsets through the position's outline (counts as they are, normalised or not).
int16_t pathdx(const hexpos& p);
int16_t pathdy(const hexpos& p);
int16_t tridx(const hexpos& p, int kind);  // centre of the cell at the point: 0 AF, 1 AB
int16_t tridy(const hexpos& p, int kind);
int16_t pathx(hexpos& p, const char* path);  // parse, then pathdx
int16_t pathy(hexpos& p, const char* path);

void pathneg(hexpos& p);                   // the opposite point
void pathadd(hexpos& p, const char* path);
void pathsub(hexpos& p, const char* path);

// Polygon points of the outline about the pixel centre (cx, cy).
int hexoutline(const hexshape& h, POINT* pts, int cx, int cy);  // 7 points, closed
int hexdiagpts(const hexshape& h, POINT* pts, int cx, int cy);  // 6 vertices + 3 diagonals
int hextripts(const hexshape& h, POINT* pts, int cx, int cy);   // 19 points, 6 triangles; 4
int tricentres(const hexshape& h, POINT* pts, int cx, int cy);  // 6 centres, y mirrored

int mod6(int i);  // direction index wrapped into 0..5

// The shared position the naming operations read paths into; not re-entrant.
extern hexpos scratchpos;
