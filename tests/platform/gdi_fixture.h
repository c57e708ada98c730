// A small memory DC over a white bitmap, and ways to read its pixels back.
#pragma once

#include <string>
#include <vector>

#include "platform/win.h"

struct memsurface {
  HDC dc;
  HBITMAP bmp;
  HGDIOBJ oldbmp;
  int w, h;
  memsurface(int width, int height);
  ~memsurface();
  memsurface(const memsurface&) = delete;
  memsurface& operator=(const memsurface&) = delete;
  COLORREF at(int x, int y) const;
  // Rows of the rectangle as text: '#' black, '.' white, 'o' any other colour.
  std::vector<std::string> art(int left, int top, int right, int bottom) const;
  int count(COLORREF c) const;
  // Bounding box of the pixels that are not white (right and bottom exclusive).
  RECT inkbox() const;
};

// Pins the test fonts once for the whole program.
void pintestfonts();
