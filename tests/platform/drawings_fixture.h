// One drawing of every kind the layer does onto a window, each through a DC of the window as a
// paint outside WM_PAINT does: a screen shows the window as it is only if every one of them
// tells which rows it drew on.
#pragma once

#include <vector>

#include "platform/win.h"

struct windrawing {
  const char* what;
  void (*act)(HWND w);
};

// Each draws inside the client box (0, 0)-(80, 50), changing what it shows, on rows no other
// drawing of the same call draws on.
const std::vector<windrawing>& windrawings();

// A rectangle filled in colour c through a DC of the window.
void drawfill(HWND w, RECT r, COLORREF c);
// A buffer of the window's client size, holding what the client area shows and then what f
// paints on it, copied onto the window whole (as the game's paint does).
void drawwhole(HWND w, void (*f)(HDC));
