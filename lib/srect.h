// srect: a rectangle of four 16-bit coordinates that can keep its corners in order.
// With autonormalise set, the setters of the whole rectangle order the corners so that
// left <= right and top <= bottom; the single-side setters never reorder.
#pragma once

#include <cstdint>

struct srect {
  int16_t left, top, right, bottom;
  uint8_t autonormalise;
  explicit srect(int16_t flag = 0);  // rectinit
  ~srect();                          // rectdone
};

void rectinit(srect& r, int16_t flag);  // all 0; autonormalise when flag > 0
void rectdone(srect& r);
void rectsquare(srect& r, int16_t side);  // (-side/2, -side/2, side/2, side/2)
void rectorder(srect& r);
void rectset(srect& r, int16_t left, int16_t top, int16_t right, int16_t bottom);
void rectsetxywh(srect& r, int16_t x, int16_t y, int16_t w, int16_t h);
void rectmove(srect& r, int16_t dx, int16_t dy);
void rectsetleft(srect& r, int16_t v);
void rectsetright(srect& r, int16_t v);
void rectsettop(srect& r, int16_t v);
void rectsetbottom(srect& r, int16_t v);
