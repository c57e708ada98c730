/*
 * Gives popup windows one class registration and one message handler. The caller's window
 * procedure passes its messages to popupmsg with a fill colour and an optional drawing function,
 * which run on each WM_PAINT.
 */
#include "app/popupproc.h"

#include <cstdlib>

void popupregister(const char* name, WNDPROC proc, HINSTANCE inst, HBRUSH background) {
  WNDCLASSA wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  // Registering a name that is already registered also fails, so each class name may be registered
  // once only.
  if (!RegisterClassA(&wc)) exit(0);
}

static void paintpopup(HWND w, COLORREF fill, void (*draw)(HDC)) {
  // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w, &ps);
  RECT r;
  GetClientRect(w, &r);
  HBRUSH b = CreateSolidBrush(fill);
  FillRect(dc, &r, b);
  DeleteObject(b);
  if (draw) draw(dc);
  EndPaint(w, &ps);
}

LRESULT popupmsg(HWND w, UINT msg, WPARAM wp, LPARAM lp, COLORREF fill, void (*draw)(HDC)) {
  switch (msg) {
    case WM_PAINT:
      paintpopup(w, fill, draw);
      return 0;
    case WM_CLOSE:
      DestroyWindow(w);
      return 0;
    case WM_CREATE:
    case WM_DESTROY:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_LBUTTONDOWN:
      return 0;
    default:
      return DefWindowProcA(w, msg, wp, lp);
  }
}
