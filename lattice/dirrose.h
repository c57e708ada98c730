// dirrose: n labelled points at a radius and angle about the origin. With six points they are
// the vertices of the rose's own outline, labelled A to F, and a path is placed in pixels
// through them; other counts spread the points evenly from the angle on.
#pragma once

#include <cstdint>

#include "lattice/hexpos.h"

struct rosept {
  int16_t x, y;
  char label[4];  // one letter
};

struct dirrose : hexpos {
  uint8_t hexvec;     // the points are the outline's vertices
  int16_t n;          // number of points
  int16_t radius;     // as set; the outline makes its own copy even
  uint8_t mark;       // set by rosemark, read by nobody
  uint8_t altlayout;  // points on the doubled-coordinate steps
  float angle;        // degrees
  rosept* points;     // owned, n records (at least six in the doubled layout)

  dirrose();   // roseinit
  ~dirrose();  // rosedone
  dirrose(const dirrose&) = delete;
  dirrose& operator=(const dirrose&) = delete;
};

void roseinit(dirrose& r);
void rosedone(dirrose& r);
void rosereset(dirrose& r);
void rosemark(dirrose& r);
void rosefree(dirrose& r);
void roseset(dirrose& r, int16_t n, int16_t radius);
void rosesetalt(dirrose& r, int16_t n, int16_t radius);
void roseangle(dirrose& r, int16_t angle);
void rosecalc(dirrose& r);
int16_t rosedx(dirrose& r, const char* path);
int16_t rosedy(dirrose& r, const char* path);
