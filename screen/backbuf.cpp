/*
 * Keeps three bitmaps of the client area's size in layers: a filled background, a grid layer that
 * starts as a copy of it, and a top layer that starts as a copy of the grid. Making a layer first
 * makes the missing ones below it. Freeing a layer also frees those above, since they hold copies
 * of its pixels.
 */
#include "screen/backbuf.h"

#include "screen/gdihold.h"

backbuf bufbg = {nullptr, 0};
backbuf bufgrid = {nullptr, 0};
backbuf buftop = {nullptr, 0};
int32_t bufw = 0, bufh = 0;

namespace {

// Deletes a valid buffer; 1 unless the deletion failed.
int dropbuf(backbuf& b) {
  if (!b.valid) return 1;
  int ok = DeleteObject(b.bmp) != 0;
  b.bmp = nullptr;
  b.valid = 0;
  return ok;
}

// A buffer counts as valid only when its bitmap could be made.
void newbuf(backbuf& b, HDC paint) {
  b.bmp = CreateCompatibleBitmap(paint, bufw, bufh);
  b.valid = b.bmp != nullptr;
}

void copybuf(HDC paint, const backbuf& from, const backbuf& to) {
  if (!from.valid || !to.valid) return;
  HGDIOBJ oldfrom, oldto;
  HDC src = beginmem(paint, from.bmp, oldfrom), dst = beginmem(paint, to.bmp, oldto);
  if (src && dst) BitBlt(dst, 0, 0, bufw, bufh, src, 0, 0, SRCCOPY);
  endmem(dst, oldto);
  endmem(src, oldfrom);
}

}  // namespace

// A memory context over bmp; endmem hands it back without any object of ours in it.
HDC beginmem(HDC paint, HBITMAP bmp, HGDIOBJ& old) {
  HDC mem = CreateCompatibleDC(paint);
  old = mem ? SelectObject(mem, bmp) : nullptr;
  return mem;
}

void endmem(HDC mem, HGDIOBJ old) {
  if (!mem) return;
  // A bitmap can be selected into only one context at a time, so the old one goes back before
  // DeleteDC, leaving ours free to be selected again or deleted.
  forgetdc(mem);
  if (old) SelectObject(mem, old);
  DeleteDC(mem);
}

int buftopfree() { return dropbuf(buftop); }

void bufgridfree() {
  dropbuf(bufgrid);
  buftopfree();
}

void buffree() {
  // The other two are built only over a valid background, so without one there is nothing to free.
  if (!bufbg.valid) return;
  dropbuf(bufbg);
  buftopfree();
  bufgridfree();
}

void bufmakebg(HWND w, HDC paint) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(w, &r);
  bufw = r.right - r.left;
  bufh = r.bottom - r.top;
  buffree();
  newbuf(bufbg, paint);
  if (!bufbg.valid) return;
  HGDIOBJ old;
  HDC mem = beginmem(paint, bufbg.bmp, old);
  if (!mem) return;
  brushuse(drawbrush, CreateSolidBrush(0xFFFF00), mem);
  Rectangle(mem, r.left, r.top, r.right, r.bottom);
  endmem(mem, old);
}

int bufcheck(HWND w, HDC paint) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(w, &r);
  int changed = r.right - r.left != bufw || r.bottom - r.top != bufh;
  if (changed) {
    // The new size is stored before bufmakebg runs. bufw and bufh start at 0, so the first
    // non-empty client area counts as a change.
    bufw = r.right - r.left;
    bufh = r.bottom - r.top;
    buffree();
  }
  if (!bufbg.valid) bufmakebg(w, paint);
  return changed;
}

void bufmakegrid(HWND w, HDC paint) {
  if (!bufbg.valid) bufmakebg(w, paint);
  bufgridfree();
  if (!bufbg.valid) return;
  newbuf(bufgrid, paint);
  copybuf(paint, bufbg, bufgrid);
}

void bufmaketop(HWND w, HDC paint) {
  buftopfree();
  if (!bufbg.valid) bufmakebg(w, paint);
  if (!bufgrid.valid) bufmakegrid(w, paint);
  if (!bufgrid.valid) return;
  newbuf(buftop, paint);
  copybuf(paint, bufgrid, buftop);
}
