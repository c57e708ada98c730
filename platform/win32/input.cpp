// Pointer routing (WM_SETCURSOR first, the topmost enabled visible window under the pointer,
// capture), the caption's boxes and drag, and the key state behind GetAsyncKeyState.
#include <cstring>
#include <strings.h>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

namespace {

constexpr int htcaption = 2;

// The screen point lies in the window's rectangle, inside its parent's client area, and in
// its region.
bool pointin(window* w, POINT sp) {
  RECT r;
  GetWindowRect(w->self, &r);
  if (sp.x < r.left || sp.x >= r.right || sp.y < r.top || sp.y >= r.bottom) return false;
  if (w->region && !rgncontains(w->region, sp.x - r.left, sp.y - r.top)) return false;
  if (istop(w)) return true;
  POINT c = sp;
  window* p = winget(w->parent);
  ScreenToClient(p->self, &c);
  RECT pc = winclient(p);
  return c.x >= 0 && c.y >= 0 && c.x < pc.right && c.y < pc.bottom;
}

// Statics, like disabled windows, are transparent to the pointer.
bool takespointer(window* w) {
  return w->visible && w->enabled && strcasecmp(w->cls->name.c_str(), "static") != 0;
}

HWND childat(window* w, POINT sp) {
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    window* k = winget(*it);
    if (k && takespointer(k) && pointin(k, sp)) return childat(k, sp);
  }
  return w->self;
}

window* topat(POINT sp) {
  auto& tops = ui().tops;
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    window* w = winget(*it);
    if (w && w->visible && !w->iconic && pointin(w, sp)) return w;
  }
  return nullptr;
}

bool inclient(window* w, POINT sp) {
  POINT c = sp;
  ScreenToClient(w->self, &c);
  RECT r = winclient(w);
  return c.x >= 0 && c.y >= 0 && c.x < r.right && c.y < r.bottom;
}

WPARAM buttons() {
  uistate& s = ui();
  return WPARAM((s.keydown[0x01] ? 1 : 0) | (s.keydown[0x02] ? 2 : 0));
}

void dragmove(window* w, POINT sp) {
  dragstate& d = ui().drag;
  RECT nr = {d.rect.left + sp.x - d.start.x, d.rect.top + sp.y - d.start.y,
             d.rect.right + sp.x - d.start.x, d.rect.bottom + sp.y - d.start.y};
  SendMessageA(w->self, WM_MOVING, 0, reinterpret_cast<LPARAM>(&nr));
  if (winget(d.hwnd)) SetWindowPos(d.hwnd, nullptr, nr.left, nr.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// A pointer message while a caption press is held: moves follow the drag, the release ends
// it (and presses the box it started on when it is still over that box).
void dragstep(const MSG& raw) {
  dragstate d = ui().drag;
  window* w = winget(d.hwnd);
  if (!w) {
    ui().drag = dragstate{};
    return;
  }
  if (raw.message == WM_MOUSEMOVE && d.part == framepart::caption) dragmove(w, raw.pt);
  if (raw.message != WM_LBUTTONUP) return;
  ui().drag = dragstate{};
  RECT r;
  GetWindowRect(d.hwnd, &r);
  if (framehit(w, raw.pt.x - r.left, raw.pt.y - r.top) != d.part) return;
  if (d.part == framepart::closebox) PostMessageA(d.hwnd, WM_CLOSE, 0, 0);
  if (d.part == framepart::minbox) ShowWindow(d.hwnd, SW_MINIMIZE);
}

void framepress(window* w, const MSG& raw) {
  if (raw.message != WM_LBUTTONDOWN) return;
  RECT r;
  GetWindowRect(w->self, &r);
  framepart part = framehit(w, raw.pt.x - r.left, raw.pt.y - r.top);
  if (part == framepart::none) return;
  ui().drag = dragstate{w->self, part, raw.pt, r};
}

void keystate(UINT msg) {
  uistate& s = ui();
  int b = (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) ? 0x01 : (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP) ? 0x02 : 0;
  if (!b) return;
  bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN;
  s.keydown[b] = down ? 1 : 0;
  if (down) s.keylatch[b] = 1;
}

// WM_SETCURSOR to the top-level window; when it leaves the cursor alone the class cursor of
// the window under the pointer applies (the arrow over the frame).
bool setcursor(window* target, bool nonclient, UINT msg) {
  HWND t = target->self;
  window* top = topof(target);
  LRESULT r = SendMessageA(top->self, WM_SETCURSOR, reinterpret_cast<WPARAM>(t),
                           MAKELPARAM(nonclient ? htcaption : HTCLIENT, msg));
  if (!(target = winget(t))) return false;
  if (r == 0) {
    HCURSOR c = nonclient ? LoadCursorA(nullptr, IDC_ARROW) : target->cls->cursor;
    if (c) SetCursor(c);
  }
  return true;
}

void routekey(const MSG& raw, MSG* out, bool* produced) {
  HWND f = GetFocus();
  if (!f) return;
  *out = raw;
  out->hwnd = f;
  *produced = true;
}

}  // namespace

void plat::inputroute(const MSG& raw, MSG* out, bool* produced) {
  *produced = false;
  if (raw.message == WM_KEYDOWN || raw.message == WM_KEYUP) return routekey(raw, out, produced);
  uistate& s = ui();
  s.ptr = raw.pt;
  keystate(raw.message);
  if (s.drag.hwnd) return dragstep(raw);
  window* target = winget(s.capture);
  bool nonclient = false;
  if (!target) {
    window* top = topat(raw.pt);
    if (!top || !top->enabled) return;
    nonclient = !inclient(top, raw.pt);
    target = nonclient ? top : winget(childat(top, raw.pt));
  }
  HWND t = target->self;
  if (!setcursor(target, nonclient, raw.message)) return;
  target = winget(t);
  if (nonclient) return framepress(target, raw);
  POINT c = raw.pt;
  ScreenToClient(t, &c);
  *out = raw;
  out->hwnd = t;
  out->wParam = buttons();
  out->lParam = MAKELPARAM(c.x, c.y);
  *produced = true;
}

SHORT GetAsyncKeyState(int vk) {
  uistate& s = ui();
  if (vk < 0 || vk > 0xFF) return 0;
  int r = (s.keydown[vk] ? 0x8000 : 0) | (s.keylatch[vk] ? 1 : 0);
  s.keylatch[vk] = 0;
  return SHORT(r);
}

BOOL GetCursorPos(LPPOINT pt) {
  if (!pt) return FALSE;
  *pt = ui().ptr;
  return TRUE;
}
