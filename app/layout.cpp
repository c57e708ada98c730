#include "app/layout.h"

#include <algorithm>
#include <cstdlib>

#include "app/digits.h"
#include "app/mainwnd.h"
#include "app/panel.h"
#include "app/shellvals.h"
#include "app/winplace.h"
#include "grid/geometry.h"
#include "grid/gridslot.h"
#include "lattice/hexshape.h"
#include "lib/startenv.h"
#include "screen/appmode.h"
#include "screen/backbuf.h"
#include "screen/gridplace.h"
#include "screen/pagedc.h"
#include "screen/shellstate.h"
#include "screen/winrgn.h"

int16_t extleft = 0, extright = 0, extup = 0, extdown = 0;
int16_t gridx0 = 80;
int16_t gridox = 0, gridoy = 0;
int16_t winw = 980, winh = 820;
int16_t panelh = 800;
int16_t availw = 3000, availh = 1600;
int16_t overx = 0, overy = 0;
float scrollx = 0.0f;
float scrolly = 0.0f;
int32_t arrowrects[arrowcount][4] = {};

int16_t cellpx() { return curslot ? curslot->hexsize : 0; }

// The rectangle the window's grid part is cut to: a cell scrolled under the panel strip or the
// picker is hidden there and is never acted on.
int ingridarea(int x, int y) {
  return x >= gridx0 && x < gridx0 + extleft + extright && y >= 0 && y < extup + extdown;
}

namespace {

// The hexagon size as a divisor: never 0, so that no offset becomes infinite.
float cellunit() { return float(std::max<int16_t>(cellpx(), 1)); }

// So that the panel part stays reachable on a small screen: when the panel part (with one
// cell size of the grid area) would pass the screen's edge, the window's corner comes back
// onto the screen as far as it allows; and the grid area keeps at least one cell size of
// itself in view, so no scroll range runs past the grid.
void fitcorner(int dx, int dy) {
  int panelw = gridx0 + 2 * dx + cellpx(), panelpart = dy + panelbottom + 10;
  winleft = int16_t(std::min<int>(winleft, std::max(0, screenw - panelw)));
  wintop = int16_t(std::min<int>(wintop, std::max(0, screenh - 30 - panelpart)));
}

int16_t overby(int need, int room, int extent, int h) {
  int over = std::max(0, need - room);
  return int16_t(std::min(over, std::max(0, extent - h)));
}

void settri(int k, int x1, int y1, int x2, int y2, int x3, int y3) {
  arrowtris[k][0] = {x1, y1};
  arrowtris[k][1] = {x2, y2};
  arrowtris[k][2] = {x3, y3};
  arrowtris[k][3] = {x1, y1};
}

void setbox(int k, int x1, int y1, int x2, int y2) {
  arrowrects[k][0] = x1;
  arrowrects[k][1] = y1;
  arrowrects[k][2] = x2;
  arrowrects[k][3] = y2;
}

void arrowgeom() {
  int cx = (extleft + extright - overx) / 2 + gridx0;
  int cy = (extup + extdown - overy) / 2;
  int s = (winw + winh) / 40, s2 = s / 2, s4 = s / 4;
  int ax = gridx0 + extleft + extright - (overx + s2);
  setbox(arrowright, ax - s4, cy - s, ax + s4, cy + s);
  settri(arrowright, ax - s4, cy - s, ax - s4, cy + s, ax + s4, cy);
  ax = gridx0 + s2;
  setbox(arrowleft, ax - s4, cy - s, ax + s4, cy + s);
  settri(arrowleft, ax + s4, cy - s, ax + s4, cy + s, ax - s4, cy);
  int ay = s2;
  setbox(arrowtop, cx - s, ay - s4, cx + s, ay + s4);
  settri(arrowtop, cx + s, ay + s4, cx - s, ay + s4, cx, ay - s4);
  ay = extup + extdown - (overy + s2);
  setbox(arrowbottom, cx - s, ay - s4, cx + s, ay + s4);
  settri(arrowbottom, cx + s, ay - s4, cx - s, ay - s4, cx, ay + s4);
}

// The extents are measured from the lattice origin with their sign. Taking the magnitude of
// the left and lower edges, as for a figure around the origin, would leave a gap of twice the
// distance between the panel and a figure that lies wholly on one side of the origin (the
// built-in grids do), and make the window that much larger; for a figure around the origin
// both readings agree.
void gridext() {
  gridbbox(*curslot, *curdc);
  const pagedc& p = *curdc;
  extleft = int16_t(-mmtopxx(p, gridrect.left));
  extright = mmtopxx(p, gridrect.right);
  extup = mmtopxx(p, std::max(gridrect.top, gridrect.bottom));
  extdown = int16_t(-mmtopxx(p, std::min(gridrect.top, gridrect.bottom)));
}

}  // namespace

void relayout(HWND w) {
  if (curslot) needgeom(*curslot);
  rgnfromwin(w);
  buffree();
  calclayout();
  gridregion();
  panelregion();
  layoutok = 1;
}

void calclayout() {
  if (!curslot || !curdc) return;
  needgeom(*curslot);
  // A slot without a grid may still get an empty hexagon array: it has nothing to lay out.
  if (!curslot->okhexarr || curslot->ncells < 1) return;
  gridext();
  int h = cellpx(), dx = mainrgn.dx, dy = mainrgn.dy;
  gridx0 = 80;
  gridox = int16_t(gridx0 + extleft);
  gridoy = extup;
  winw = int16_t(gridx0 + extleft + extright + 2 * dx);
  winh = int16_t(extup + extdown + dy + dx);
  fitcorner(dx, dy);
  availh = int16_t(screenh - wintop - 30);
  availw = int16_t(screenw - winleft);
  overy = overby(winh, availh, extup + extdown, h);
  overx = overby(winw, availw, extleft + extright, h);
  clampscroll();
  curdc->orgx = int16_t(gridox + int(h * scrollx));
  curdc->orgy = int16_t(gridoy - int(h * scrolly));
  movetomm(*curdc, 0.0f, 0.0f);
  arrowgeom();
  placewinq();
}

void clampscroll() {
  float h = cellunit();
  arrows[arrowright] = arrows[arrowleft] = 0;
  if (overx == 0) {
    scrollx = 0.0f;
  } else {
    float m = -overx / h;
    scrollx = std::clamp(scrollx, m, 0.0f);
    arrows[arrowleft] = scrollx < 0.0f;
    arrows[arrowright] = scrollx > m;
  }
  arrows[arrowtop] = arrows[arrowbottom] = 0;
  if (overy == 0) {
    scrolly = 0.0f;
  } else {
    float m = overy / h;
    scrolly = std::clamp(scrolly, 0.0f, m);
    arrows[arrowtop] = scrolly > 0.0f;
    arrows[arrowbottom] = scrolly < m;
  }
}

namespace {

void addhexes(winrgn& r, const hexshape& outline) {
  grid& g = *curslot;
  int ox = r.dx + curdc->curx, oy = r.dy + curdc->cury;
  for (int i = 1; i <= g.nhex; i++) {
    POINT pts[7];
    for (int k = 0; k < 7; k++)
      pts[k] = {ox + g.hexes[i].hx + outline.vx[k % 6], oy - g.hexes[i].hy - outline.vy[k % 6]};
    rgnaddpoly(r, pts, 7);
  }
}

// Cells, full and partial hexagons as circles (dispcircles).
void addcircles(winrgn& r) {
  grid& g = *curslot;
  int h = cellpx(), ox = r.dx + curdc->curx, oy = r.dy + curdc->cury;
  for (int i = 1; i <= g.ncells; i++) {
    int16_t d = int16_t(h * 8 / 10);
    rgnaddellipse(r, int16_t(ox + g.cells[i].x), int16_t(oy - g.cells[i].y), d, d);
  }
  for (int i = 1; i <= g.nhexrec && i <= g.nhex + g.nparthex; i++) {
    int16_t d = int16_t(i <= g.nhex ? h : h / 5);
    rgnaddellipse(r, int16_t(ox + g.hexes[i].hx), int16_t(oy - g.hexes[i].hy), d, d);
  }
}

void addarrows(winrgn& r) {
  for (int k = 0; k < arrowcount; k += 2) {
    if (!arrows[k] && !arrows[k + 1]) continue;
    for (int a = k; a < k + 2; a++) {
      POINT pts[4];
      for (int i = 0; i < 4; i++) pts[i] = {arrowtris[a][i].x + r.dx, arrowtris[a][i].y + r.dy};
      rgnaddpoly(r, pts, 4);
    }
  }
}

}  // namespace

void gridregion() {
  winrgn clip;
  clip.dx = mainrgn.dx;
  clip.dy = mainrgn.dy;
  hexshape outline;
  hexshapeset(outline, cellpx() * 12 / 10, 0);
  if (curslot) needgeom(*curslot);
  rgnrenew(gridrgn);
  gridrgn.dx = mainrgn.dx;
  gridrgn.dy = mainrgn.dy;
  if (!curslot || !curdc || !curslot->okcellarr || !curslot->okhexarr) return;
  if (curslot->dispmode == dispcircles)
    addcircles(gridrgn);
  else
    addhexes(gridrgn, outline);
  addarrows(gridrgn);
  rgnaddrect(clip, int16_t(clip.dx + gridx0), clip.dy, int16_t(extleft + extright),
             int16_t(extup + extdown));
  rgnintersect(gridrgn, clip);
}

void panelregion() {
  winrgn part;
  int16_t dx = mainrgn.dx, dy = mainrgn.dy;
  part.dx = dx;
  part.dy = dy;
  rgnaddrect(part, int16_t(dx + panelstrip - 20), 0, 110, dy);
  rgnaddrect(part, int16_t(dx + panelstrip - 10), dy, 50, int16_t(panelbottom + 10));
  panelh = int16_t(dy + panelbottom + 10);
  rgnunion(part, gridrgn);
  rgnrenew(mainrgn);
  rgnunion(mainrgn, part);
}

void rgnfromwin(HWND w) { rgnoffsets(mainrgn, w); }

namespace {

// A region handed to the window is the window's: it is handed over once, and the holder
// neither deletes nor reuses it afterwards.
void handregion(HWND w) {
  if (!mainrgn.owned || !mainrgn.rgn) return;
  SetWindowRgn(w, mainrgn.rgn, TRUE);
  mainrgn.owned = 0;
}

}  // namespace

void applyregion(HWND w) {
  if (appmode == rulesmode) return;
  handregion(w);
}

void setregion(HWND w) {
  layoutok = 1;
  rgnfromwin(w);
  handregion(w);
}

void dragscroll(int dx, int dy) {
  float h = cellunit();
  scrollx += dx / h;
  scrolly += dy / h;
  layoutok = 0;
  askredraw();
}

void stepscroll(int kind) {
  switch (kind) {
    case scrollleft: scrollx += 1.0f; break;
    case scrollright: scrollx -= 1.0f; break;
    case scrollup: scrolly -= 1.0f; break;
    case scrolldown: scrolly += 1.0f; break;
    default: return;
  }
  layoutok = 0;
  askredraw();
}
