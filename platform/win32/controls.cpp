// The "button" and "static" classes. A push button sends WM_COMMAND(id, BN_CLICKED) to its
// parent when a press is released over it; a static shows its text in its WM_SETFONT font.
#include <strings.h>

#include "platform/win32/gdi.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

namespace {

constexpr COLORREF grey = RGB(0x80, 0x80, 0x80);
constexpr int frame = 6, highlight = 20, light = 22, shadow = 16, darkshadow = 21;

// A control without WM_SETFONT uses the stock GUI font: the system font is too large for the
// game's small buttons.
HFONT fontof(const window* w) {
  return w->font ? w->font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The text in the control's font, transparent; centred or from the left edge, at the top or
// centred vertically.
void drawtext(HDC dc, const window* w, const RECT& r, bool hcentre, bool vcentre) {
  SelectObject(dc, fontof(w));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, w->enabled ? RGB(0, 0, 0) : grey);
  SIZE sz = {0, 0};
  int n = int(w->text.size());
  GetTextExtentPoint32A(dc, w->text.c_str(), n, &sz);
  int x = hcentre ? r.left + (r.right - r.left - sz.cx) / 2 : r.left;
  int y = vcentre ? r.top + (r.bottom - r.top - sz.cy) / 2 : r.top;
  TextOutA(dc, x, y, w->text.c_str(), n);
}

// A one-pixel ring around r: its top and left in one system colour, its bottom and right in
// another; r shrinks to what lies inside it.
void ring(HDC dc, RECT& r, int topleft, int bottomright) {
  if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
  COLORREF tl = GetSysColor(topleft), br = GetSysColor(bottomright);
  fillsolid(dc, {r.left, r.top, r.right - 1, r.top + 1}, tl);
  fillsolid(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, tl);
  fillsolid(dc, {r.left, r.bottom - 1, r.right, r.bottom}, br);
  fillsolid(dc, {r.right - 1, r.top, r.right, r.bottom}, br);
  r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// The desktop's push button: a raised edge two pixels deep (light at the top and left, dark
// at the bottom and right), sunken while pressed with its text one pixel down and right; the
// default button has a black ring around it.
void paintbutton(HWND h, window* w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT c = winclient(w), r = c;
  fillsolid(dc, c, GetSysColor(COLOR_BTNFACE));
  if (w->style & BS_DEFPUSHBUTTON) ring(dc, r, frame, frame);
  if (w->pressed) {
    ring(dc, r, shadow, highlight);
    ring(dc, r, darkshadow, light);
    c = {c.left + 1, c.top + 1, c.right + 1, c.bottom + 1};
  } else {
    ring(dc, r, highlight, darkshadow);
    ring(dc, r, light, shadow);
  }
  drawtext(dc, w, c, true, true);
  EndPaint(h, &ps);
}

void paintstatic(HWND h, window* w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT r = winclient(w);
  fillsolid(dc, r, GetSysColor(COLOR_BTNFACE));
  drawtext(dc, w, r, (w->style & SS_CENTER) != 0, false);
  EndPaint(h, &ps);
}

bool inside(const window* w, LPARAM lp) {
  RECT r = winclient(w);
  int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  return x >= 0 && y >= 0 && x < r.right && y < r.bottom;
}

void setpressed(window* w, bool on) {
  if (w->pressed == on) return;
  w->pressed = on;
  wininvalidate(w, nullptr, false);
}

LRESULT setfont(window* w, WPARAM wp, LPARAM lp) {
  w->font = reinterpret_cast<HFONT>(wp);
  if (lp) wininvalidate(w, nullptr, true);
  return 0;
}

void release(HWND h, window* w, LPARAM lp) {
  bool click = ui().capture == h && inside(w, lp) && w->enabled;
  if (ui().capture == h) wincapture(nullptr);
  setpressed(w, false);
  if (click) SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, BN_CLICKED), reinterpret_cast<LPARAM>(h));
}

}  // namespace

LRESULT plat::buttonproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  window* w = winget(h);
  if (!w) return 0;
  switch (msg) {
    case WM_PAINT:
      paintbutton(h, w);
      return 0;
    case WM_LBUTTONDOWN:
      wincapture(h);
      setpressed(w, true);
      SetFocus(h);
      return 0;
    case WM_MOUSEMOVE:
      if (ui().capture == h) setpressed(w, inside(w, lp));
      return 0;
    case WM_LBUTTONUP:
      release(h, w, lp);
      return 0;
    case WM_SETFONT:
      return setfont(w, wp, lp);
    case WM_KEYDOWN:
      // A focused button lets its parent (a message box) see Enter and Escape.
      return SendMessageA(w->parent, msg, wp, lp);
    default:
      return DefWindowProcA(h, msg, wp, lp);
  }
}

LRESULT plat::staticproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  window* w = winget(h);
  if (!w) return 0;
  switch (msg) {
    case WM_PAINT:
      paintstatic(h, w);
      return 0;
    case WM_SETFONT:
      return setfont(w, wp, lp);
    default:
      return DefWindowProcA(h, msg, wp, lp);
  }
}
