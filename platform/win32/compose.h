// Composing a window as it is shown (its surface, its visible children over it, nothing outside
// its region), into a new surface (wincompose, window_internal.h) or straight into pixels a
// screen keeps, where only what changed is written.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win32/spans.h"
#include "platform/win32/types.h"

namespace plat {

// What a screen keeps between compositions of one window: the windows composed, where, and
// through which regions. While they stay the same, a composition into pixels that hold the
// last one looks only at the pixels drawn since.
struct composepart {
  HWND h = nullptr;
  cairo_surface_t* surface = nullptr;
  SIZE size = {0, 0};
  int ox = 0, oy = 0;          // its window's place in the composed window
  RECT clip = {0, 0, 0, 0};    // a child's parent's client area, in the parent's window
  bool region = false, blank = false;
  spanset spans;               // its region's pixels, when it has one
};
struct composekey {
  bool valid = false;
  std::vector<composepart> parts;  // the window first, then its visible children, depth first
};

// 32-bit pixels held by a screen, laid out as cairo's ARGB32 (0xAARRGGBB in a word).
struct composetarget {
  unsigned char* data = nullptr;
  size_t stride = 0;  // bytes from a row to the next
  int w = 0, h = 0;
  uint32_t keep = 0xFFFFFFFFu;  // the bits of a composed pixel the screen holds (the others 0)
  bool known = false;           // it holds the last composition: rows alike are left alone
  // Kept by the screen from one composition to the next (null: none): when t is known and the
  // windows composed are as the key holds, only the pixels drawn since (on each row, the
  // tiles of columns drawn on) are composed. What was drawn is taken either
  // way: the next composition with a key looks only at what is drawn after this one.
  composekey* key = nullptr;
};

// Composes window h into t (the part both cover): every pixel as wincompose gives it, ANDed
// with keep. The boxes written are added to changed (window coordinates): rows that follow
// one another make one box, spanning the columns changed in any of them. All of t's rows are
// written when it is not known. False for a stale handle.
bool wincomposeinto(HWND h, const composetarget& t, std::vector<RECT>& changed);

// The general way, through cairo, for windows the direct way does not take (surfaces of other
// formats): the same pixels as wincompose.
cairo_surface_t* wincomposecairo(HWND h);

}  // namespace plat
