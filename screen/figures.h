// Figures on a page drawing context with positions and sizes in float millimetres, y upward,
// relative to the current position: each converts with the context's rules (mmtopxx along x,
// mmtopxy along y, zoom included) and draws through a primitive.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct pagedc;
struct srect;
struct bmphold;

// Page format drawn by pageframe (0 counts as 1, A4 portrait; 3 to 6 give smaller pages).
extern int16_t pageformat;

void textmm(pagedc& p, float x, float y, const char* s, int centred);
void ellipsemm(pagedc& p, float x, float y, float rx, float ry);
void circlemm(pagedc& p, float x, float y, float r);
void regcircle(pagedc& p, float x, float y, float size);  // circled "R"
void regmark(pagedc& p, float x, float y, float size);    // the sign "\xAE"
void discmm(pagedc& p, float x, float y, int16_t r, COLORREF pen, COLORREF brush);
void roundmm(pagedc& p, float x, float y, float w, float h, float corner);
void rotlinemm(pagedc& p, float x, float y, int16_t angle, float length, int centred);
void rotrectmm(pagedc& p, float x, float y, int16_t angle, float w, float h);
void meshmm(pagedc& p, float x0, float y0, int16_t columns, int16_t rows, float dx, float dy,
            int centred);
void hexmm(pagedc& p, float x, float y, int16_t angle, int16_t radius);
void linemm(pagedc& p, float x1, float y1, float x2, float y2);
void arrowmm(pagedc& p, int kind, float x, float y, int16_t angle, float length, float shaft,
             float headlen, float headwid);
void laddermm(pagedc& p, float x, float y, int16_t base, int16_t step, int16_t rungs,
              int16_t rungh);
void logomm(pagedc& p, float x, float y, float w, float h);
void picturemm(pagedc& p, float x, float y, int16_t w, int16_t h, bmphold& b);
void barsmm(pagedc& p, float x, float y, float w, float h, const char* digits);
void framemm(pagedc& p, const srect& r);
void pageframe(pagedc& p, int guides);

// The same figures in pixel offsets (kind 2: two-headed arrow).
void arrowrel(pagedc& p, int kind, int16_t x, int16_t y, int16_t angle, int16_t length,
              int16_t shaft, int16_t headlen, int16_t headwid);
void ladderrel(pagedc& p, int16_t x, int16_t y, int16_t base, int16_t step, int16_t rungs,
               int16_t rungh);
void logorel(pagedc& p, int16_t x, int16_t y, int16_t w, int16_t h);
