// The static layer of a grid: the border's hole cells and every cell filled and outlined, and
// the line runs and named-cell polygons that the foreground layer uses too.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct gridslot;
struct pagedc;
struct txtlist;

void dessingrifond(gridslot& s, pagedc& dc, int16_t flag, COLORREF c1, COLORREF c2);
void drawpolys(gridslot& s, const txtlist& names, COLORREF pen, COLORREF brush);
void namedpos(gridslot& s, const char* name, int16_t& x, int16_t& y);
void drawseg(gridslot& s, const char* run);   // "P:Q", from P to PQ
void drawsegs(gridslot& s, int16_t width, int16_t narrow);
