// The outline of a regular hexagon centred on the origin, of a radius in pixels (kept even)
// and an angle in degrees. Its six vertices are also the unit steps of the lattice, the
// directions A to F; it also holds the centroids of the two cells that meet at vertex 0.
#pragma once

#include <cstdint>

struct hexshape;
void hexshapeinit(hexshape& h);
void hexshapedone(hexshape& h);

struct hexshape {
  int16_t vx[6];     // x of vertices V0..V5 (directions A..F)
  int16_t vy[6];     // y of vertices V0..V5
  int16_t afcx;      // centroid x of the AF cell (centre, V0, V5)
  int16_t abcx;      // centroid x of the AB cell (centre, V0, V1)
  int16_t afcy;      // centroid y of the AF cell
  int16_t abcy;      // centroid y of the AB cell
  int16_t radius;    // pixels, default 30
  int16_t angle;     // degrees, default 0
  hexshape() { hexshapeinit(*this); }
  ~hexshape() { hexshapedone(*this); }
  hexshape(const hexshape&) = default;
  hexshape& operator=(const hexshape&) = default;
};

void hexcalc(hexshape& h);
void hexradius(hexshape& h, int radius);
void hexangle(hexshape& h, int angle);
int16_t hexshapeset(hexshape& h, int radius, int angle);   // the radius in force
int16_t hexvx(const hexshape& h, int i);
int16_t hexvy(const hexshape& h, int i);
int16_t tricx(const hexshape& h, int kind);                 // 0 the AF cell, 1 the AB cell
int16_t tricy(const hexshape& h, int kind);
int16_t hexwsumx(const hexshape& h, int a, int b, int c);   // a*V0 + b*V1 + c*V2
int16_t hexwsumy(const hexshape& h, int a, int b, int c);
int16_t hexwsum2x(const hexshape& h, int a, int b);         // a*V0 + b*V1
int16_t hexwsum2y(const hexshape& h, int a, int b);
