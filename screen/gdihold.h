// Holders of GDI objects: one pen, brush, font and bitmap holder serve all drawing. A holder
// keeps one handle (owned when attached), selects it into device contexts and, before it lets
// go of the handle, puts back into the last context the object its first selection displaced.
// A context that is about to be deleted or released must be handed to forgetdc first: the
// holders then leave it with the displaced object and never select into it again.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct penhold {
  HDC dc;               // context of the last selection, null once forgotten
  HGDIOBJ pen;
  HGDIOBJ displaced;    // what the first selection displaced
  uint8_t owned;
  uint8_t remembered;   // set at the first selection and never cleared
  penhold();   // peninit
  ~penhold();  // pendone
  penhold(const penhold&) = delete;
  penhold& operator=(const penhold&) = delete;
};

struct brushhold {
  HGDIOBJ brush;
  HGDIOBJ displaced;
  HDC dc;
  uint8_t remembered;
  uint8_t owned;
  brushhold();   // brushinit
  ~brushhold();  // brushdone
  brushhold(const brushhold&) = delete;
  brushhold& operator=(const brushhold&) = delete;
};

struct fonthold {
  HFONT font;
  HGDIOBJ displaced;
  HDC dc;
  COLORREF text;        // text colour, black
  COLORREF background;  // background of opaque texts, white
  uint8_t remembered;
  uint8_t owned;
  uint8_t opaque;       // 1
  uint8_t centred;      // alignment last set: 1 centred, 0 left
  int16_t dx, dy;       // offset that centres a text on a point (fontmake)
  fonthold();   // fontinit
  ~fonthold();  // fontdone
  fonthold(const fonthold&) = delete;
  fonthold& operator=(const fonthold&) = delete;
};

struct bmphold {
  HBITMAP bmp;
  HGDIOBJ displaced;
  HDC dc;
  int16_t width, height;
  uint8_t sized;        // width and height are known
  uint8_t remembered;
  uint8_t owned;
  bmphold();   // bmpholdinit
  ~bmphold();  // bmpholddone
  bmphold(const bmphold&) = delete;
  bmphold& operator=(const bmphold&) = delete;
};

extern penhold drawpen;
extern brushhold drawbrush;
extern fonthold drawfont;
extern bmphold drawbmp;

void peninit(penhold& h);
void pendone(penhold& h);
void penattach(penhold& h, HGDIOBJ pen);
void pensel(penhold& h, HDC dc);
void penuse(penhold& h, HGDIOBJ pen, HDC dc);
void penrestore(penhold& h);
void penrelease(penhold& h);
void penforget(penhold& h, HDC dc);

void brushinit(brushhold& h);
void brushdone(brushhold& h);
void brushattach(brushhold& h, HGDIOBJ brush);
void brushsel(brushhold& h, HDC dc);
void brushuse(brushhold& h, HGDIOBJ brush, HDC dc);
void brushrestore(brushhold& h);
void brushrelease(brushhold& h);
void brushforget(brushhold& h, HDC dc);

void fontinit(fonthold& h);
void fontdone(fonthold& h);
void fontattach(fonthold& h, HFONT font);
void fontsel(fonthold& h, HDC dc);
void fontuse(fonthold& h, HFONT font, HDC dc);
void fontrestore(fonthold& h);
void fontrelease(fonthold& h);
void fontforget(fonthold& h, HDC dc);
void fontcreate(fonthold& h, int16_t height, int16_t width, int16_t escapement, int16_t italic,
                int16_t weight, const char* face);
void fontmake(fonthold& h, int16_t height, int16_t width, int16_t escapement, int16_t italic,
              int16_t weight, const char* face);
void fontcolor(fonthold& h, COLORREF text);
void fontcolors(fonthold& h, COLORREF text, COLORREF background);
void fontcenter(fonthold& h, uint8_t centred);
void fonttext(fonthold& h, int16_t x, int16_t y, const char* s);
void fonttextat(fonthold& h, int16_t x, int16_t y, const char* s);

void bmpholdinit(bmphold& h);
void bmpholddone(bmphold& h);
void bmpholdattach(bmphold& h, HBITMAP bmp);
void bmpholdsel(bmphold& h, HDC dc);
void bmpholduse(bmphold& h, HBITMAP bmp, HDC dc);
void bmpholdrestore(bmphold& h);
void bmpholdrelease(bmphold& h);
void bmpholdforget(bmphold& h, HDC dc);
void bmpholdsize(bmphold& h);
int bmpholdblit(bmphold& h, HDC dc, int16_t x, int16_t y, int16_t w, int16_t hgt, int16_t sx,
                int16_t sy);
int bmpholdstretch(bmphold& h, HDC dc, int16_t x, int16_t y, int16_t w, int16_t hgt, int16_t sx,
                   int16_t sy, int16_t sw, int16_t sh);

// The four global holders restore what they displaced in dc and forget it; call it before
// dc is deleted, released or handed back by EndPaint.
void forgetdc(HDC dc);
