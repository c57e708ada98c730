// Drawing on the current context without being handed one: pens and brushes with their
// colours remembered, texts in millimetres, hexagon outlines around lattice points, the
// player's three hexagon highlights, and a small built-in grid at a page position.
#pragma once

#include <cstdint>

#include "lib/txt.h"
#include "platform/win.h"

extern COLORREF pagebrushcol;  // fill colour last set
extern COLORREF pagepencol;    // pen colour last set; the colour of drawtextmm
extern txt pageface;           // font face of drawtextmm
extern int16_t hiliteorange, hilitegreen, hilitered;  // positions in touching, 0 none

void setbrushcol(COLORREF c);
void setpencol(int16_t w, COLORREF c);
void setpenmmcol(float w, COLORREF c);
void drawtextmm(int16_t x, int16_t y, int16_t angle, float size, int16_t italic, int16_t weight,
                int16_t centred, const char* text);
void markpoint(int16_t x, int16_t y, const char* name, int16_t size);
void markpointmm(int16_t x, int16_t y, const char* name, int16_t size);
void hilitehex(int16_t n, COLORREF c);
void drawthumb(int16_t x, int16_t y, int16_t rotation, const char* id, int16_t size,
               int16_t hide);
