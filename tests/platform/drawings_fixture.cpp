/*
 * Supplies drawings that tests run one after another on a window to see whether each reaches the
 * screen. An entry borrows a DC, draws and gives it back, with drawon and brushed doing the
 * borrowing and restoring around the drawing itself. Results stay on the window, so a later entry
 * can depend on what an earlier one left there.
 */
#include "tests/platform/drawings_fixture.h"

namespace {

// f is a plain function pointer, so a lambda passed here cannot capture anything.
void drawon(HWND w, void (*f)(HDC)) {
  HDC dc = GetDC(w);
  f(dc);
  ReleaseDC(w, dc);
}

void brushed(HDC dc, COLORREF c, void (*f)(HDC)) {
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ old = SelectObject(dc, b);
  f(dc);
  // The brush has to leave the DC before it is deleted.
  SelectObject(dc, old);
  DeleteObject(b);
}

// Enlarges 6 x 6 to 18 x 9, so the three black source columns cover target columns 30 to 38.
void stretched(HDC dc) {
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP b = CreateCompatibleBitmap(dc, 6, 6);
  HGDIOBJ old = SelectObject(mem, b);
  RECT r = {0, 0, 3, 6};
  FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  StretchBlt(dc, 30, 30, 18, 9, mem, 0, 0, 6, 6, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(b);
  DeleteDC(mem);
}

}  // namespace

void drawfill(HWND w, RECT r, COLORREF c) {
  HDC dc = GetDC(w);
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
  ReleaseDC(w, dc);
}

void drawwhole(HWND w, void (*f)(HDC)) {
  RECT c;
  GetClientRect(w, &c);
  HDC dc = GetDC(w), mem = CreateCompatibleDC(dc);
  HBITMAP b = CreateCompatibleBitmap(dc, c.right, c.bottom);
  HGDIOBJ old = SelectObject(mem, b);
  // Taking the window's pixels first means that whatever f leaves alone is copied back unchanged.
  BitBlt(mem, 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
  f(mem);
  BitBlt(dc, 0, 0, c.right, c.bottom, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(b);
  DeleteDC(mem);
  ReleaseDC(w, dc);
}

const std::vector<windrawing>& windrawings() {
  // Built on the first call and shared afterwards; a caller that wants more entries extends its
  // own copy.
  static const std::vector<windrawing> all = {
      {"a fill", [](HWND w) { drawfill(w, {10, 5, 30, 8}, RGB(1, 2, 3)); }},
      {"text", [](HWND w) {
         drawon(w, [](HDC dc) {
           SetTextColor(dc, RGB(250, 250, 0));
           SetBkMode(dc, TRANSPARENT);
           TextOutA(dc, 20, 30, "Wq", 2);
         });
       }},
      {"text on its background", [](HWND w) { drawon(w, [](HDC dc) { TextOutA(dc, 5, 12, "x", 1); }); }},
      {"a thin line", [](HWND w) {
         drawon(w, [](HDC dc) {
           MoveToEx(dc, 8, 40, nullptr);
           LineTo(dc, 70, 44);
         });
       }},
      {"a wide line", [](HWND w) {
         drawon(w, [](HDC dc) {
           LOGBRUSH lb = {BS_SOLID, RGB(250, 0, 250), 0};
           HPEN p = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 5, &lb, 0, nullptr);
           HGDIOBJ old = SelectObject(dc, p);
           MoveToEx(dc, 20, 15, nullptr);
           LineTo(dc, 60, 15);
           SelectObject(dc, old);
           DeleteObject(p);
         });
       }},
      {"an ellipse", [](HWND w) {
         drawon(w, [](HDC dc) { brushed(dc, RGB(9, 9, 9), [](HDC dc) { Ellipse(dc, 30, 36, 50, 46); }); });
       }},
      {"a polygon", [](HWND w) {
         drawon(w, [](HDC dc) {
           brushed(dc, RGB(90, 9, 9), [](HDC dc) {
             POINT pts[] = {{12, 20}, {30, 24}, {14, 28}};
             Polygon(dc, pts, 3);
           });
         });
       }},
      {"a stretch", [](HWND w) { drawon(w, stretched); }},
      {"a copy within the window", [](HWND w) {
         // Reads from (10, 5), where the first entry's fill lies. On a plain window without that
         // fill, this would copy the background onto itself and change nothing.
         drawon(w, [](HDC dc) { BitBlt(dc, 40, 2, 10, 4, dc, 10, 5, SRCCOPY); });
       }},
      {"a buffer copied over the whole client area", [](HWND w) {
         drawwhole(w, [](HDC mem) {
           // Only rows 47 and 48 can change, although the copy back covers the whole client area.
           RECT r = {33, 47, 44, 49};
           FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
         });
       }},
  };
  return all;
}
