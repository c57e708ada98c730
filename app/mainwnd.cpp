#include "app/mainwnd.h"

#include <cstdlib>

#include "app/commands.h"
#include "app/digits.h"
#include "app/gamechrono.h"
#include "app/layout.h"
#include "app/mainpaint.h"
#include "app/messages.h"
#include "app/panel.h"
#include "app/picker.h"
#include "app/play.h"
#include "app/shellvals.h"
#include "app/tooltip.h"
#include "app/winplace.h"
#include "grid/cellvals.h"
#include "grid/gridpos.h"
#include "grid/gridslot.h"
#include "grid/marks.h"
#include "lib/ctextsearch.h"
#include "lib/msgbox.h"
#include "lib/tmppool.h"
#include "lib/txt.h"
#include "screen/appmode.h"
#include "screen/cursors.h"
#include "screen/pagedc.h"
#include "screen/pageops.h"
#include "screen/shellstate.h"
#include "screen/windc.h"

HWND mainwnd = nullptr;
int16_t winkind = winother;
int16_t createmark = 0;
POINT ptrpos = {0, 0};
POINT relpos = {0, 0};
gridpt pressgrid = {0, 0};
gridpt relgrid = {0, 0};

namespace {

POINT lppoint(LPARAM lp) {
  return POINT{static_cast<LONG>(LOWORD(lp)), static_cast<LONG>(HIWORD(lp))};
}

// The status text last shown, built on first use.
txt& laststatus() {
  static txt t;
  return t;
}

LRESULT oncreate(HWND w) {
  if (createmark != creating) return 1;
  clientsize(w);
  dcsready = 0;
  if (chronoopt) SetTimer(w, chronotimer, static_cast<UINT>(tickms), nullptr);
  createmark = 0;
  return 1;
}

LRESULT ondestroy(HWND w) {
  if (winkind != winmain) return 0;
  KillTimer(w, chronotimer);
  cursfree();
  PostQuitMessage(0);
  return 0;
}

void quitquestion(HWND w) {
  if (winkind != winmain) return;
  modalin();
  timeractive(0);
  txt q;
  msgtext(q, msgquit, nullptr, nullptr);
  if (msgyesno(txtstr(q), MB_ICONHAND | MB_DEFBUTTON2)) {
    DestroyWindow(w);
    return;
  }
  modalout();
  // The stopwatch never runs in the rules pages: No there leaves play inactive.
  timeractive(!modeis(rulesmode, rulesmode));
}

void showstatus(int c) {
  txt s;
  if (c > 0) cellref(*curslot, s, refcol, c, " ");
  if (sameci(txtstr(s), txtstr(laststatus()))) return;
  txtset(laststatus(), txtstr(s));
  SetWindowTextA(statusstatic, txtstr(s));
}

void onmousemove(LPARAM lp) {
  cursset(cursforce);
  if (modeis(rulesmode, rulesmode)) return;
  ptrpos = lppoint(lp);
  gridpt g = togrid(ptrpos.x, ptrpos.y);
  int inside = ingridarea(ptrpos.x, ptrpos.y);
  int c = inside ? cellhit(*curslot, g.x, g.y) : 0;
  showstatus(c);
  hoverhex = c > 0 || !inside ? 0 : (hexorparthit(*curslot, g.x, g.y) > 0 ? 1 : 0);
}

// A release on a shown scroll arrow steps the scroll; each arrow is tested on its own.
int arrowclick() {
  static const int kinds[arrowcount] = {scrollright, scrollleft, scrollup, scrolldown};
  int hit = 0;
  for (int a = 0; a < arrowcount; a++) {
    const int32_t* r = arrowrects[a];
    if (!arrows[a] || relpos.x < r[0] || relpos.x > r[2] || relpos.y < r[1] || relpos.y > r[3])
      continue;
    stepscroll(kinds[a]);
    hit = 1;
  }
  return hit;
}

// A touching-hexagon position clicked without moving shifts the highlights; clicking the red
// one again clears them.
void hiliteclick(int16_t z) {
  if (z == hilitered) {
    hilitered = hilitegreen = hiliteorange = 0;
  } else {
    hiliteorange = hilitegreen;
    hilitegreen = hilitered;
    hilitered = z;
  }
  askredraw();
}

void hexclick(int16_t z) {
  int dx = relgrid.x - pressgrid.x;
  int dy = relgrid.y - pressgrid.y;
  int d = std::abs(dx) + std::abs(dy);
  if (d > 24) dragscroll(dx, dy);
  else if (d <= 5) hiliteclick(z);
}

// The client point of a grid point, through curdc: where the press was.
POINT toclient(gridpt g) {
  if (!curdc) return POINT{g.x, -g.y};
  return POINT{g.x + curdc->curx, curdc->cury - g.y};
}

// While one of the game's boxes is open (a congratulation, a question), a click that would
// change the play or the digit is refused as a command is: the play stays as the box found it.
int refusedplay() {
  if (boxdepth <= 0) return 0;
  refusebeep();
  return 1;
}

void onleftup(LPARAM lp) {
  relpos = lppoint(lp);
  relgrid = togrid(relpos.x, relpos.y);
  if (arrowclick() || !modeis(playmode, playmode)) return;
  POINT press = toclient(pressgrid);
  int inside = ingridarea(press.x, press.y);
  int c = inside ? cellhit(*curslot, pressgrid.x, pressgrid.y) : 0;
  int z = inside ? nearhexhit(*curslot, pressgrid.x, pressgrid.y) : 0;
  int p = c > 0 || z > 0 ? 0 : pickhit(int16_t(relpos.x), int16_t(relpos.y));
  if ((c > 0 || (p >= 1 && p <= 6)) && refusedplay()) return;
  if (c > 0) {
    selcell = static_cast<int16_t>(c);
    askredraw();
    calccands(*curslot);
    cellaction();
  } else if (z > 0) {
    hexclick(static_cast<int16_t>(z));
  } else if (p >= 1 && p <= 6) {
    setdigit(digitbypicker, p);
  }
}

void onrightup(LPARAM lp) {
  relpos = lppoint(lp);
  pressgrid = togrid(ptrpos.x, ptrpos.y);
  if (!modeis(playmode, playmode) || !ingridarea(ptrpos.x, ptrpos.y)) return;
  int c = cellhit(*curslot, pressgrid.x, pressgrid.y);
  if (c < 1 || refusedplay()) return;
  selcell = static_cast<int16_t>(c);
  askredraw();
  cell& cl = curslot->cells[c];
  if (cviz == 0 && cl.marks == 0) {
    cl.marks = 63;
    return;
  }
  int k = markhit(*curslot, c, pressgrid.x, pressgrid.y);
  if (k > 0) {
    togglemark(*curslot, c, k);
    askredraw();
  }
}

void onsetcursor(HWND w) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(w, &p);
  ptrpos = p;
  tipmousemove(tips, w, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
}

// The message's result in r; 0 when the message is not one of ours.
int handle(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& r) {
  r = 0;
  switch (msg) {
    case WM_CREATE: r = oncreate(w); return 1;
    case WM_DESTROY: r = ondestroy(w); return 1;
    case WM_SIZE:
      if (wp == SIZE_MINIMIZED) timerpause(1);
      else if (wp == SIZE_MAXIMIZED) timerpause(0);
      return 1;
    case WM_PAINT: r = onpaint(w); return 1;
    case WM_CLOSE: quitquestion(w); return 1;
    case WM_ERASEBKGND: return 1;
    case WM_SETCURSOR: onsetcursor(w); r = 1; return 1;
    case WM_COMMAND: r = cmdarrive(w, wp); return 1;
    case WM_TIMER:
      if (LOWORD(wp) == chronotimer) showtime();
      return 1;
    case WM_MOUSEMOVE: onmousemove(lp); return 1;
    case WM_LBUTTONDOWN:
      tiphide(tips);
      ptrpos = lppoint(lp);
      pressgrid = togrid(ptrpos.x, ptrpos.y);
      r = 1;
      return 1;
    case WM_LBUTTONUP: onleftup(lp); r = 1; return 1;
    case WM_RBUTTONDOWN: ptrpos = lppoint(lp); r = 1; return 1;
    case WM_RBUTTONUP: onrightup(lp); return 1;
    case WM_MOVING: trackwinpos(w); r = 1; return 1;
  }
  return 0;
}

// After every handled message: a pending redraw, the minimised state, the digit keys.
void aftermsg(HWND w) {
  if (redrawreq && winkind == winmain && redrawhold == 0) {
    redrawreq = 0;
    if (winready) redrawnow(w);
  }
  int iconic = IsIconic(w) ? 1 : 0;
  if (iconic && !minimised) timerpause(1);
  else if (!iconic && minimised) timerpause(0);
  pollkeys();
}

}  // namespace

gridpt togrid(int x, int y) {
  if (!curdc) return gridpt{static_cast<int16_t>(x), static_cast<int16_t>(-y)};
  return gridpt{static_cast<int16_t>(x - curdc->curx), static_cast<int16_t>(curdc->cury - y)};
}

LRESULT CALLBACK mainwndproc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  // A null handle is never the main window, even before mainwnd is known.
  winkind = w == nullptr ? winnone : (w == mainwnd ? winmain : winother);
  poolfree();
  LRESULT r;
  if (!handle(w, msg, wp, lp, r)) return DefWindowProcA(w, msg, wp, lp);
  aftermsg(w);
  return r;
}
