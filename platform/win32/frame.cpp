// The frame the layer draws itself: a captioned window gets a border of 6 pixels, a caption
// band with its title and, as its style asks, the minimise and close boxes; a bordered window
// without a caption gets a one-pixel black line.
#include "platform/win32/gdi.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

namespace {

constexpr int edge = 6;       // frame width on every side
constexpr int captionh = 32;  // client area's top inside the window
constexpr int titleinset = 24;  // the title's left edge inside the border
constexpr COLORREF framecolor = RGB(0x3A, 0x6E, 0xA5);
constexpr COLORREF boxcolor = RGB(0xD8, 0xE4, 0xF0);

bool captioned(const window* w) { return (w->style & WS_CAPTION) == WS_CAPTION; }

RECT closebox(LONG width) { return {width - edge - 24, 8, width - edge - 2, 28}; }
RECT minbox(LONG width) { return {width - edge - 48, 8, width - edge - 26, 28}; }

bool inrect(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void drawclose(HDC dc, RECT r) {
  fillsolid(dc, r, boxcolor);
  MoveToEx(dc, r.left + 6, r.top + 5, nullptr);
  LineTo(dc, r.right - 6, r.bottom - 5);
  MoveToEx(dc, r.right - 7, r.top + 5, nullptr);
  LineTo(dc, r.left + 5, r.bottom - 5);
}

void drawmin(HDC dc, RECT r) {
  fillsolid(dc, r, boxcolor);
  fillsolid(dc, {r.left + 6, r.bottom - 7, r.right - 6, r.bottom - 5}, 0);
}

void drawcaption(window* w, HDC dc, LONG width, LONG height) {
  fillsolid(dc, {0, 0, width, captionh}, framecolor);
  fillsolid(dc, {0, captionh, edge, height}, framecolor);
  fillsolid(dc, {width - edge, captionh, width, height}, framecolor);
  fillsolid(dc, {0, height - edge, width, height}, framecolor);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  SIZE sz = {0, 0};
  GetTextExtentPoint32A(dc, w->text.c_str(), int(w->text.size()), &sz);
  // The title starts where it does on the desktop, after the room of the caption's icon, so
  // that a window cut to a piece of its caption (as the game's is) still shows it.
  TextOutA(dc, edge + titleinset, edge + (24 - sz.cy) / 2, w->text.c_str(), int(w->text.size()));
  if (w->style & WS_MINIMIZEBOX) drawmin(dc, minbox(width));
  if (w->style & WS_SYSMENU) drawclose(dc, closebox(width));
}

}  // namespace

void plat::fillsolid(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

void plat::framedraw(window* w) {
  bool border = (w->style & WS_BORDER) != 0;
  SIZE s = winsize(w->self);
  // Without a surface yet, the frame is drawn when the surface is made.
  if ((!captioned(w) && !border) || s.cx <= 0 || s.cy <= 0 || !w->surface) return;
  HDC dc = dcforsurface(w->surface, 0, 0, w->region);
  if (captioned(w)) {
    drawcaption(w, dc, s.cx, s.cy);
  } else {
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 0, 0, s.cx, s.cy);
  }
  dcrelease(dc);
}

framepart plat::framehit(const window* w, int x, int y) {
  if (!captioned(w)) return framepart::none;
  SIZE s = winsize(w->self);
  if ((w->style & WS_SYSMENU) && inrect(closebox(s.cx), x, y)) return framepart::closebox;
  if ((w->style & WS_MINIMIZEBOX) && inrect(minbox(s.cx), x, y)) return framepart::minbox;
  if (x >= 0 && x < s.cx && y >= 0 && y < captionh) return framepart::caption;
  return framepart::none;
}
