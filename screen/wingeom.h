// A window's rectangle and client rectangle in ten 16-bit values.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct wingeom {
  int16_t wintop, winleft, winw, winh;   // window rectangle on the screen
  int16_t clidy, clidx;                  // client origin inside the window
  int16_t clitop, clileft, cliw, clih;   // client rectangle
  wingeom();   // wingeominit
  ~wingeom();  // wingeomdone
};

extern wingeom maingeom;

void wingeominit(wingeom& g);
void wingeomdone(wingeom& g);
void wingeomclear(wingeom& g);
void wingeomfill(wingeom& g, HWND w);
