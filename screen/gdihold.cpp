/*
 * Keeps GDI pens, brushes, fonts and bitmaps in holders that put back what they displaced before
 * deleting what they own. The templates carry the common life cycle: attaching releases the old
 * handle and owns the new one, selecting remembers the first object displaced, restoring selects
 * that object again. forgetdc must be called while a context is still alive, before it goes, so
 * that the four shared holders do not touch it later. Font holders add colours and offsets for
 * text, bitmap holders a cached size and copying.
 */
#include "screen/gdihold.h"

#include <cstring>

#include "lib/rotor.h"

penhold drawpen;
brushhold drawbrush;
fonthold drawfont;
bmphold drawbmp;

// The four holders share their selection rules; only the field holding the handle differs.
namespace {

HGDIOBJ held(fonthold& h) { return h.font; }
HGDIOBJ held(bmphold& h) { return h.bmp; }
HGDIOBJ held(penhold& h) { return h.pen; }
HGDIOBJ held(brushhold& h) { return h.brush; }
void setheld(penhold& h, HGDIOBJ o) { h.pen = o; }
void setheld(brushhold& h, HGDIOBJ o) { h.brush = o; }
void setheld(fonthold& h, HGDIOBJ o) { h.font = static_cast<HFONT>(o); }
void setheld(bmphold& h, HGDIOBJ o) { h.bmp = static_cast<HBITMAP>(o); }

template <class H>
void holdsel(H& h, HDC dc) {
  HGDIOBJ old = SelectObject(dc, held(h));
  // A held handle refused by the context means the context is gone (or, for a bitmap, that
  // it is selected elsewhere): the holder keeps the context it had, so that it never selects
  // into a context that is gone and still puts back what it displaced in the last live one.
  if (!old && held(h)) return;
  h.dc = dc;
  // Only a selection that took place displaced something worth putting back: a refused one
  // (no handle) must not stand for the first selection.
  if (!h.remembered && old) {
    h.displaced = old;
    h.remembered = 1;
  }
}

template <class H>
void holdrestore(H& h) {
  // remembered stays set and the held handle is kept, so restoring twice is harmless and the same
  // object can be selected again later.
  if (h.remembered && h.dc) SelectObject(h.dc, h.displaced);
}

// Returns 1 when an owned handle was deleted.
template <class H>
int holdrelease(H& h) {
  // Must precede the deletion: a GDI object must not be deleted while a context still has it
  // selected.
  holdrestore(h);
  // A handle that is not owned stays in the holder; only the selection is undone.
  if (!h.owned) return 0;
  DeleteObject(held(h));
  setheld(h, nullptr);
  h.owned = 0;
  return 1;
}

// Ownership of obj passes to the holder, so the caller must not delete it. Do not attach the
// handle already owned: the release would delete it before it is stored again.
template <class H>
void holdattach(H& h, HGDIOBJ obj) {
  holdrelease(h);
  setheld(h, obj);
  h.owned = 1;
}

template <class H>
void holdforget(H& h, HDC dc) {
  if (!dc || h.dc != dc) return;
  // Needs h.dc, so it runs before the field is cleared. Afterwards restoring does nothing until
  // the holder gets a new context.
  holdrestore(h);
  h.dc = nullptr;
}

template <class H>
void holdclear(H& h) {
  // Overwrites the fields without releasing anything, so it suits only a holder that owns nothing;
  // an owned handle would leak.
  setheld(h, nullptr);
  h.displaced = nullptr;
  h.dc = nullptr;
  h.remembered = 0;
  h.owned = 0;
}

}  // namespace

penhold::penhold() { peninit(*this); }
penhold::~penhold() { pendone(*this); }
void peninit(penhold& h) { holdclear(h); }
void pendone(penhold& h) { penrelease(h); }
void penattach(penhold& h, HGDIOBJ pen) { holdattach(h, pen); }
void pensel(penhold& h, HDC dc) { holdsel(h, dc); }
void penuse(penhold& h, HGDIOBJ pen, HDC dc) {
  penattach(h, pen);
  pensel(h, dc);
}
void penrestore(penhold& h) { holdrestore(h); }
void penrelease(penhold& h) { holdrelease(h); }
void penforget(penhold& h, HDC dc) { holdforget(h, dc); }

brushhold::brushhold() { brushinit(*this); }
brushhold::~brushhold() { brushdone(*this); }
void brushinit(brushhold& h) { holdclear(h); }
void brushdone(brushhold& h) { brushrelease(h); }
void brushattach(brushhold& h, HGDIOBJ brush) { holdattach(h, brush); }
void brushsel(brushhold& h, HDC dc) { holdsel(h, dc); }
void brushuse(brushhold& h, HGDIOBJ brush, HDC dc) {
  brushattach(h, brush);
  brushsel(h, dc);
}
void brushrestore(brushhold& h) { holdrestore(h); }
void brushrelease(brushhold& h) { holdrelease(h); }
void brushforget(brushhold& h, HDC dc) { holdforget(h, dc); }

fonthold::fonthold() { fontinit(*this); }
fonthold::~fonthold() { fontdone(*this); }
void fontinit(fonthold& h) {
  holdclear(h);
  h.text = 0;
  h.background = 0xFFFFFF;
  h.opaque = 1;
  h.centred = 0;
  h.dx = h.dy = 0;
}
void fontdone(fonthold& h) { fontrelease(h); }
void fontattach(fonthold& h, HFONT font) { holdattach(h, font); }
void fontsel(fonthold& h, HDC dc) { holdsel(h, dc); }
void fontuse(fonthold& h, HFONT font, HDC dc) {
  fontattach(h, font);
  fontsel(h, dc);
}
void fontrestore(fonthold& h) { holdrestore(h); }
void fontrelease(fonthold& h) { holdrelease(h); }
void fontforget(fonthold& h, HDC dc) { holdforget(h, dc); }

void fontcreate(fonthold& h, int16_t height, int16_t width, int16_t escapement, int16_t italic,
                int16_t weight, const char* face) {
  h.dx = h.dy = 0;
  // CreateFontA takes weight before italic, the reverse of this function's own parameters.
  fontattach(h, CreateFontA(height, width, escapement, 0, weight, italic, 0, 0, 0, 0, 0, 0, 0,
                            face));
}

// Makes the font and the offset that lets fonttextat centre text on its point, since text is
// anchored at its top. Height 40 without escapement gives dx 0 and dy 20, so the text starts 20
// pixels higher.
void fontmake(fonthold& h, int16_t height, int16_t width, int16_t escapement, int16_t italic,
              int16_t weight, const char* face) {
  fontcreate(h, height, width, escapement, italic, weight, face);
  int16_t dy = height / 2;
  // Escapement is in tenths of a degree, so 900 is a quarter turn. Slanted text gets a longer
  // offset: height 40 at 450 gives 24 instead of 20, which is then turned with the text.
  if (escapement % 900 != 0) dy = static_cast<int16_t>(dy * 1.2);
  h.dx = 0;
  h.dy = dy;
  if (escapement <= 0) return;
  rotor r;
  rottenths(r, escapement);
  rotsetpt(r, 0, dy);
  h.dx = rotx(r);
  h.dy = roty(r);
}

void fontcolor(fonthold& h, COLORREF text) {
  h.text = text;
  h.opaque = 0;
}

void fontcolors(fonthold& h, COLORREF text, COLORREF background) {
  h.text = text;
  h.background = background;
  h.opaque = 1;
}

void fontcenter(fonthold& h, uint8_t centred) {
  // Without a context only the wish is stored; fonttextat applies it again before drawing.
  if (h.dc) SetTextAlign(h.dc, centred ? TA_CENTER | TA_TOP : TA_LEFT | TA_TOP);
  h.centred = centred;
}

static void fontpaint(fonthold& h, int x, int y, const char* s) {
  if (!h.dc) return;
  // Mode and colours are set at every draw, because several holders may share one context and
  // change them. The font is not selected here: fontsel must have done that.
  if (h.opaque) {
    SetBkMode(h.dc, OPAQUE);
    SetBkColor(h.dc, h.background);
  } else {
    SetBkMode(h.dc, TRANSPARENT);
  }
  SetTextColor(h.dc, h.text);
  if (!s) s = "";
  TextOutA(h.dc, x, y, s, static_cast<int>(std::strlen(s)));
}

void fonttext(fonthold& h, int16_t x, int16_t y, const char* s) { fontpaint(h, x, y, s); }

void fonttextat(fonthold& h, int16_t x, int16_t y, const char* s) {
  // Alignment belongs to the context, not to the font, so it is set anew here. fonttext skips this
  // step and the offsets, and draws with whatever alignment the context has.
  fontcenter(h, h.centred);
  fontpaint(h, x + h.dx, y - h.dy, s);
}

bmphold::bmphold() { bmpholdinit(*this); }
bmphold::~bmphold() { bmpholddone(*this); }
void bmpholdinit(bmphold& h) {
  holdclear(h);
  h.width = h.height = 0;
  h.sized = 0;
}
void bmpholddone(bmphold& h) { bmpholdrelease(h); }
void bmpholdattach(bmphold& h, HBITMAP bmp) {
  holdattach(h, bmp);
  // The cached size described the previous bitmap; clearing the flag makes picturemm measure the
  // new one.
  h.sized = 0;
}
void bmpholdsel(bmphold& h, HDC dc) { holdsel(h, dc); }
void bmpholduse(bmphold& h, HBITMAP bmp, HDC dc) {
  bmpholdattach(h, bmp);
  bmpholdsel(h, dc);
}
void bmpholdrestore(bmphold& h) { holdrestore(h); }
void bmpholdrelease(bmphold& h) {
  // The size stays valid when nothing was deleted, because the holder then still has the same
  // bitmap.
  if (holdrelease(h)) h.sized = 0;
}
void bmpholdforget(bmphold& h, HDC dc) { holdforget(h, dc); }

void bmpholdsize(bmphold& h) {
  // A bitmap that cannot be read gives no size rather than a made-up one.
  BITMAP bm = {};
  int ok = h.bmp && GetObjectA(h.bmp, sizeof bm, &bm) != 0;
  h.width = ok ? static_cast<int16_t>(bm.bmWidth) : 0;
  h.height = ok ? static_cast<int16_t>(bm.bmHeight) : 0;
  h.sized = ok ? 1 : 0;
}

// Copies through a memory context of its own, which the holder never keeps: the bitmap is
// selected out of it again before it is deleted.
static int bmpcopy(bmphold& h, HDC dc, int x, int y, int w, int hgt, int sx, int sy, int sw,
                   int sh, int stretch) {
  h.dc = dc;
  HDC mem = CreateCompatibleDC(dc);
  if (!mem) return 0;
  HGDIOBJ old = SelectObject(mem, h.bmp);
  int ok = 0;
  // A bitmap can be selected into only one memory context at a time. If it is missing or selected
  // elsewhere, old is null, nothing is copied and the result is 0.
  if (old) {
    if (stretch) {
      // When shrinking, this mode combines dropped pixels with the kept ones by AND, so thin black
      // lines survive on white. The mode stays set on dc.
      SetStretchBltMode(dc, BLACKONWHITE);
      ok = StretchBlt(dc, x, y, w, hgt, mem, sx, sy, sw, sh, SRCCOPY) != 0;
    } else {
      ok = BitBlt(dc, x, y, w, hgt, mem, sx, sy, SRCCOPY) != 0;
    }
    SelectObject(mem, old);
  }
  DeleteDC(mem);
  return ok;
}

int bmpholdblit(bmphold& h, HDC dc, int16_t x, int16_t y, int16_t w, int16_t hgt, int16_t sx,
                int16_t sy) {
  return bmpcopy(h, dc, x, y, w, hgt, sx, sy, 0, 0, 0);
}

int bmpholdstretch(bmphold& h, HDC dc, int16_t x, int16_t y, int16_t w, int16_t hgt, int16_t sx,
                   int16_t sy, int16_t sw, int16_t sh) {
  return bmpcopy(h, dc, x, y, w, hgt, sx, sy, sw, sh, 1);
}

// Only holders whose current context is dc react; the others keep theirs. A null dc changes
// nothing.
void forgetdc(HDC dc) {
  penforget(drawpen, dc);
  brushforget(drawbrush, dc);
  fontforget(drawfont, dc);
  bmpholdforget(drawbmp, dc);
}
