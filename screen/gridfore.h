// The layer of a grid that changes with play: values, pencil marks, hexagon dots, line runs,
// scroll arrows and the neighbour overlay.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct gridslot;
struct pagedc;

extern uint8_t hidevalues;   // while set, no value glyph is drawn (small grids only)

void dessingrifin(gridslot& s, pagedc& dc, int16_t flag, COLORREF c1, COLORREF c2);
void drawvalue(gridslot& s, pagedc& dc, int i, char glyph, COLORREF c, float scale,
               int16_t angle);
void drawcands(gridslot& s, int i);
