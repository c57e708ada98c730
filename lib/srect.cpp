#include "lib/srect.h"

#include <utility>

srect::srect(int16_t flag) { rectinit(*this, flag); }
srect::~srect() { rectdone(*this); }

void rectinit(srect& r, int16_t flag) {
  r.left = r.top = r.right = r.bottom = 0;
  r.autonormalise = flag > 0;
}

void rectdone(srect&) {}

void rectsquare(srect& r, int16_t side) {
  int16_t h = side / 2;
  r.left = r.top = static_cast<int16_t>(-h);
  r.right = r.bottom = h;
}

void rectorder(srect& r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
}

void rectset(srect& r, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  if (r.autonormalise) rectorder(r);
}

void rectsetxywh(srect& r, int16_t x, int16_t y, int16_t w, int16_t h) {
  rectset(r, x, y, static_cast<int16_t>(x + w), static_cast<int16_t>(y + h));
}

void rectmove(srect& r, int16_t dx, int16_t dy) {
  r.left = static_cast<int16_t>(r.left + dx);
  r.right = static_cast<int16_t>(r.right + dx);
  r.top = static_cast<int16_t>(r.top + dy);
  r.bottom = static_cast<int16_t>(r.bottom + dy);
}

void rectsetleft(srect& r, int16_t v) { r.left = v; }
void rectsetright(srect& r, int16_t v) { r.right = v; }
void rectsettop(srect& r, int16_t v) { r.top = v; }
void rectsetbottom(srect& r, int16_t v) { r.bottom = v; }
