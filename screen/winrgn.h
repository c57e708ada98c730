// Window-region holders: a GDI region that grows by unions of ellipses, rectangles and
// polygons, with the offsets of a window's client area inside the window so that shapes in
// client pixels can be moved into window coordinates. A region handed to a window with
// SetWindowRgn belongs to the window: the holder takes a fresh one (rgnfresh) and never
// deletes or draws on the handed-over one.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct winrgn {
  HRGN rgn;
  int16_t dx;       // client origin inside the window
  int16_t dy;
  uint8_t owned;    // the holder deletes rgn when freed
  explicit winrgn(HWND w = nullptr);  // rgninit
  ~winrgn();                          // rgndone
  winrgn(const winrgn&) = delete;
  winrgn& operator=(const winrgn&) = delete;
};

// Offsets of a holder that has no window: a usual frame and caption.
inline constexpr int16_t rgndefdx = 6;
inline constexpr int16_t rgndefdy = 32;

extern winrgn mainrgn;   // the main window's shape
extern winrgn gridrgn;   // its grid-shaped part

void rgninit(winrgn& r, HWND w);
void rgndone(winrgn& r);
void rgnfresh(winrgn& r);
void rgnensure(winrgn& r);
void rgnrenew(winrgn& r);
void rgnfree(winrgn& r);
void rgnoffsets(winrgn& r, HWND w);
void rgnunion(winrgn& a, const winrgn& b);
void rgnunion(winrgn& a, HRGN b);
void rgnintersect(winrgn& a, const winrgn& b);
void rgnintersect(winrgn& a, HRGN b);
void rgnaddrgn(winrgn& r, HRGN other);   // takes other over and deletes it
void rgnaddellipse(winrgn& r, int16_t x, int16_t y, int16_t w, int16_t h);  // centred
void rgnaddrect(winrgn& r, int16_t x, int16_t y, int16_t w, int16_t h);     // top-left corner
void rgnaddrectc(winrgn& r, int16_t x, int16_t y, int16_t w, int16_t h);    // centred
void rgnaddpoly(winrgn& r, const POINT* points, int16_t count);
void rgnmove(winrgn& r, int16_t dx, int16_t dy);
