/*
 * Keeps a window's place and client area in 16-bit fields that start at zero and stay so until
 * wingeomfill reads them from a window.
 */
#include "screen/wingeom.h"

wingeom maingeom;

wingeom::wingeom() { wingeominit(*this); }
wingeom::~wingeom() { wingeomdone(*this); }

void wingeominit(wingeom& g) { wingeomclear(g); }
void wingeomdone(wingeom& g) { wingeomclear(g); }

void wingeomclear(wingeom& g) {
  g.wintop = g.winleft = g.winw = g.winh = 0;
  g.clidy = g.clidx = 0;
  g.clitop = g.clileft = g.cliw = g.clih = 0;
}

void wingeomfill(wingeom& g, HWND w) {
  RECT wr = {}, cr = {};
  POINT origin = {0, 0};
  // All three queries must succeed before g is touched, so a failure keeps the old values whole.
  if (!GetWindowRect(w, &wr) || !GetClientRect(w, &cr) || !ClientToScreen(w, &origin)) return;
  g.wintop = int16_t(wr.top);
  g.winleft = int16_t(wr.left);
  g.winw = int16_t(wr.right - wr.left);
  g.winh = int16_t(wr.bottom - wr.top);
  g.clidx = int16_t(origin.x - wr.left);
  g.clidy = int16_t(origin.y - wr.top);
  g.clitop = int16_t(cr.top);
  g.clileft = int16_t(cr.left);
  g.cliw = int16_t(cr.right - cr.left);
  g.clih = int16_t(cr.bottom - cr.top);
}
