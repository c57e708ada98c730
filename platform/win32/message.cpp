// Window classes, the message queue and loop, sent and posted messages, timers, paint requests
// and the paint calls.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/backend/backend.h"
#include "platform/win32/gdi.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

// Names match ignoring ASCII case, and a null or integer name finds nothing. Each class is
// allocated on its own, so the pointer given back stays good when the list grows; windows keep it
// as cls.
wndclass* plat::classfind(const char* name) {
  if (!name || IS_INTRESOURCE(name)) return nullptr;
  for (auto& c : ui().classes)
    if (strcasecmp(c->name.c_str(), name) == 0) return c.get();
  return nullptr;
}

static ATOM classadd(const char* name, UINT style, WNDPROC proc, HINSTANCE inst, HICON icon,
                     HCURSOR cur, HBRUSH brush) {
  // A name already taken is refused with 0, so the first registration stands.
  if (!name || IS_INTRESOURCE(name) || !*name || !proc || classfind(name)) return 0;
  auto c = std::make_unique<wndclass>();
  *c = wndclass{name, style, proc, inst, icon, cur, brush};
  ui().classes.push_back(std::move(c));
  // The size is read after the push, so the first class gets 0xC001 and no class gets 0, the
  // failure value.
  return ATOM(0xC000 + ui().classes.size());
}

// The layer's own classes: the two controls the game creates and the message box.
void plat::classesinit() {
  // The box class is added last, so finding it means all three are there and a repeated call does
  // nothing.
  if (classfind(boxclassname)) return;
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  HBRUSH face = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
  classadd("button", 0, buttonproc, nullptr, nullptr, arrow, face);
  classadd("static", 0, staticproc, nullptr, nullptr, arrow, face);
  classadd(boxclassname, 0, boxproc, nullptr, nullptr, arrow, face);
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) return 0;
  // The layer's classes go in first, so a program cannot take the names "button" or "static" for
  // itself.
  classesinit();
  return classadd(wc->lpszClassName, wc->style, wc->lpfnWndProc, wc->hInstance, wc->hIcon,
                  wc->hCursor, wc->hbrBackground);
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc) return 0;
  classesinit();
  return classadd(wc->lpszClassName, wc->style, wc->lpfnWndProc, wc->hInstance, wc->hIcon,
                  wc->hCursor, wc->hbrBackground);
}

// Calls the procedure at once, past the queue. The procedure may destroy the window, so callers
// look the handle up again afterwards.
LRESULT SendMessageA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  window* w = winget(h);
  if (!w || !w->proc) return 0;
  return w->proc(h, msg, wp, lp);
}

static MSG makemsg(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  MSG m = {h, msg, wp, lp, thebackend().ticks(), ui().ptr};
  return m;
}

BOOL PostMessageA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (h && !winget(h)) return FALSE;
  queued q;
  q.msg = makemsg(h, msg, wp, lp);
  ui().queue.push_back(q);
  return TRUE;
}

// Only a flag is set, so messages already queued are still delivered before WM_QUIT. A second call
// before then replaces the code.
void PostQuitMessage(int code) {
  ui().quit = true;
  ui().quitcode = code;
}

// The entry is queued without a window; takeposted hands it to inputroute when its turn comes. The
// position given replaces the one makemsg read.
void plat::inputmouse(UINT msg, int sx, int sy) {
  queued q;
  q.input = true;
  q.msg = makemsg(nullptr, msg, 0, 0);
  q.msg.pt = {sx, sy};
  ui().queue.push_back(q);
}

void plat::inputkey(int vk, bool down) {
  uistate& s = ui();
  if (vk < 0 || vk > 0xFF) return;
  // The latch is set on a press and not cleared on release, so a key tapped between two looks at
  // the keyboard still leaves a trace; keydown follows the present state.
  if (down) s.keylatch[vk] = 1;
  s.keydown[vk] = down ? 1 : 0;
  queued q;
  q.input = true;
  q.msg = makemsg(nullptr, down ? WM_KEYDOWN : WM_KEYUP, WPARAM(vk), 1);
  s.queue.push_back(q);
}

// Posted and input messages first, in order; then WM_QUIT; then one WM_PAINT for the first
// shown window with a non-empty update region; then the earliest due timer.
static bool takeposted(MSG* m, HWND filter, bool* again) {
  auto& q = ui().queue;
  for (auto it = q.begin(); it != q.end(); ++it) {
    // With a filter, raw input is passed over and stays queued, since it has no window yet.
    if (filter && (it->input || it->msg.hwnd != filter)) continue;
    // The entry is copied and removed before inputroute runs, and the scan is not resumed after
    // it. When routing yields no message, again makes takemessage start afresh, so no iterator
    // outlives a change to the queue.
    queued e = *it;
    q.erase(it);
    if (!e.input) {
      *m = e.msg;
      return true;
    }
    bool produced = false;
    inputroute(e.msg, m, &produced);
    if (produced) return true;
    *again = true;
    return false;
  }
  return false;
}

// WM_PAINT is never queued here but made from the update region, so it comes back on each call
// until the window is validated.
static bool takepaint(MSG* m, HWND filter) {
  for (HWND h : ui().windows) {
    window* w = winget(h);
    if (!w || (filter && h != filter)) continue;
    if (!rectempty(w->update) && winshown(w)) {
      *m = makemsg(h, WM_PAINT, 0, 0);
      return true;
    }
  }
  return false;
}

static bool taketimer(MSG* m, HWND filter) {
  uint32_t now = thebackend().ticks();
  timerrec* best = nullptr;
  for (timerrec& t : ui().timers) {
    if (filter && t.hwnd != filter) continue;
    // The signed difference keeps the order right when the tick counter wraps: now 5 and due
    // 0xFFFFFFFB differ by 10, so the timer is due.
    if (int32_t(now - t.due) >= 0 && (!best || int32_t(t.due - best->due) < 0)) best = &t;
  }
  if (!best) return false;
  // At most one tick pending per timer: a late timer does not catch up.
  best->due += best->period;
  // With period 100 and due 1000, a look at 1050 sets 1100 and keeps the rhythm; a look at 1350
  // finds 1100 past too and sets 1450.
  if (int32_t(now - best->due) >= 0) best->due = now + best->period;
  *m = makemsg(best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc));
  return true;
}

bool plat::timernext(uint32_t* due) {
  auto& ts = ui().timers;
  if (ts.empty()) return false;
  uint32_t now = thebackend().ticks();
  uint32_t best = ts.front().due;
  for (const timerrec& t : ts)
    if (int32_t(t.due - now) < int32_t(best - now)) best = t.due;
  *due = best;
  return true;
}

// Milliseconds until the earliest timer, or -1 when there is none. An overdue timer gives 0, as a
// negative value would read as no timer.
static int waittimeout() {
  uint32_t due;
  if (!timernext(&due)) return -1;
  int32_t d = int32_t(due - thebackend().ticks());
  return d < 0 ? 0 : d;
}

bool plat::takemessage(MSG* m, HWND filter, bool block) {
  uistate& s = ui();
  for (;;) {
    bool again = false;
    if (takeposted(m, filter, &again)) return true;
    if (again) continue;
    // WM_QUIT ignores the filter and is given once. A nested loop that takes it must post it again
    // for the outer one, as MessageBoxA does.
    if (s.quit) {
      s.quit = false;
      *m = makemsg(nullptr, WM_QUIT, WPARAM(s.quitcode), 0);
      return true;
    }
    if (takepaint(m, filter) || taketimer(m, filter)) return true;
    if (!block) return false;
    thebackend().wait(waittimeout());
  }
}

// The message range is ignored, and a handle that names no window means no filter.
BOOL GetMessageA(LPMSG m, HWND h, UINT, UINT) {
  if (!m) return FALSE;
  takemessage(m, winget(h) ? h : nullptr, true);
  return m->message == WM_QUIT ? FALSE : TRUE;
}

// Key presses also give WM_CHAR for digits, letters, Enter, Escape and Tab.
BOOL TranslateMessage(const MSG* m) {
  if (!m || m->message != WM_KEYDOWN) return FALSE;
  int vk = int(m->wParam);
  int ch = 0;
  // These key codes equal their character codes, so they pass unchanged; letters and keypad digits
  // need converting below.
  if ((vk >= '0' && vk <= '9') || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_TAB) ch = vk;
  if (vk >= 'A' && vk <= 'Z') ch = vk - 'A' + 'a';
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) ch = '0' + vk - VK_NUMPAD0;
  if (!ch) return FALSE;
  queued q;
  q.msg = makemsg(m->hwnd, WM_CHAR, WPARAM(ch), m->lParam);
  // At the front, the character comes before anything already waiting, such as the release of the
  // same key.
  ui().queue.push_front(q);
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* m) {
  if (!m) return 0;
  // A timer with a callback bypasses the window procedure, so it also works without a window.
  if (m->message == WM_TIMER && m->lParam) {
    reinterpret_cast<TIMERPROC>(m->lParam)(m->hwnd, WM_TIMER, m->wParam, thebackend().ticks());
    return 0;
  }
  window* w = winget(m->hwnd);
  if (!w || !w->proc) return 0;
  // BeginPaint raises this count, so an unchanged value after the call shows that no paint was
  // begun. The window is looked up again because the procedure may have destroyed it.
  unsigned paints = w->paints;
  LRESULT r = w->proc(m->hwnd, m->message, m->wParam, m->lParam);
  // A paint the procedure left unanswered would come back for ever: take it as done.
  if (m->message == WM_PAINT && (w = winget(m->hwnd)) && w->paints == paints) winvalidate(w);
  return r;
}

UINT_PTR SetTimer(HWND h, UINT_PTR id, UINT ms, TIMERPROC proc) {
  if (h && !winget(h)) return 0;
  uistate& s = ui();
  // Without a window the id passed in is ignored and a fresh one is taken, so such a call starts a
  // new timer.
  if (!h) id = s.nexttimer++;
  // The floor of 10 keeps a period of 0 from being due at every look.
  ms = std::max<UINT>(ms, 10);
  uint32_t due = thebackend().ticks() + ms;
  for (timerrec& t : s.timers)
    if (t.hwnd == h && t.id == id) {
      t = {h, id, ms, due, proc};
      // Id 0 is reported as 1, because 0 means failure; the record keeps 0, and KillTimer matches
      // that.
      return id ? id : 1;
    }
  s.timers.push_back({h, id, ms, due, proc});
  return id ? id : 1;
}

// Ticks are made by taketimer when asked for, so no tick of a killed timer is left in the queue.
BOOL KillTimer(HWND h, UINT_PTR id) {
  auto& ts = ui().timers;
  auto it = std::find_if(ts.begin(), ts.end(),
                         [&](const timerrec& t) { return t.hwnd == h && t.id == id; });
  if (it == ts.end()) return FALSE;
  ts.erase(it);
  return TRUE;
}

// Painting ----------------------------------------------------------------------------------------

BOOL InvalidateRect(HWND h, const RECT* r, BOOL erase) {
  window* w = winget(h);
  if (!w) return FALSE;
  wininvalidate(w, r, erase != FALSE);
  return TRUE;
}

BOOL RedrawWindow(HWND h, const RECT* r, HRGN rgn, UINT flags) {
  window* w = winget(h);
  if (!w) return FALSE;
  if (!(flags & RDW_INVALIDATE)) return TRUE;
  RECT box;
  // A region takes the place of r and counts by its bounding box; an empty one invalidates
  // nothing.
  if (rgn) {
    if (!rgnbox(rgn, &box)) return TRUE;
    r = &box;
  }
  wininvalidate(w, r, false);
  return TRUE;
}

BOOL UpdateWindow(HWND h) {
  window* w = winget(h);
  if (!w) return FALSE;
  if (rectempty(w->update) || !winshown(w)) return TRUE;
  SendMessageA(h, WM_PAINT, 0, 0);
  // What was painted is on the screen when the call returns.
  if (winget(h)) thebackend().present();
  return TRUE;
}

// A DC over the window's surface: origin at the client origin, clipped to the client area (or
// the part given, in client coordinates) and to the window region.
static HDC windc(window* w, const RECT* part) {
  RECT c = winclient(w);
  RECT a = part ? *part : c;
  a = {std::max(a.left, c.left), std::max(a.top, c.top), std::min(a.right, c.right),
       std::min(a.bottom, c.bottom)};
  // A part outside the client area gives crossed edges, which become an empty box.
  if (rectempty(a)) a = {0, 0, 0, 0};
  // From client to surface coordinates: with the client origin at (6, 32), a left and top of (10,
  // 10) become (16, 42).
  RECT box = {a.left + w->client.x, a.top + w->client.y, a.right + w->client.x,
              a.bottom + w->client.y};
  return dcforsurfacebox(w->surface, w->client.x, w->client.y, box, w->region, w->self);
}

HDC BeginPaint(HWND h, LPPAINTSTRUCT ps) {
  window* w = winget(h);
  if (!w || !ps) return nullptr;
  std::memset(ps, 0, sizeof *ps);
  // The region and erase flag are saved before validating, and validating comes before any
  // drawing, so an invalidation made while painting is kept for the next WM_PAINT.
  RECT upd = w->update;
  bool erase = w->erase;
  winvalidate(w);
  w->paints++;
  HDC dc = windc(w, &upd);
  ps->hdc = dc;
  ps->rcPaint = upd;
  // fErase is set when the procedure answers 0, meaning the background is still to be erased by
  // the painter.
  if (erase) ps->fErase = SendMessageA(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
  return dc;
}

BOOL EndPaint(HWND h, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  dcrelease(ps->hdc);
  if (window* w = winget(h)) winchanged(w);
  return TRUE;
}

// The screen DC serves for measuring text before a window exists; it draws nowhere visible.
static cairo_surface_t* screensurface() {
  static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  return s;
}

HDC GetDC(HWND h) {
  if (!h) return dcforsurface(screensurface(), 0, 0, nullptr);
  window* w = winget(h);
  return w ? windc(w, nullptr) : nullptr;
}

int ReleaseDC(HWND h, HDC dc) {
  if (!dc) return 0;
  dcrelease(dc);
  if (window* w = winget(h)) winchanged(w);
  return 1;
}

// The default procedure ---------------------------------------------------------------------------

// Fills with a class brush, which may be a system colour index plus one.
static void fillbrush(HDC dc, const RECT& r, HBRUSH b) {
  uintptr_t v = reinterpret_cast<uintptr_t>(b);
  // Small values are colour indexes plus one, which keeps index 0 apart from a null brush: 16
  // means colour 15. The brush made for it is deleted after use.
  if (v > 0 && v <= 31) {
    HBRUSH sb = CreateSolidBrush(GetSysColor(int(v - 1)));
    FillRect(dc, &r, sb);
    DeleteObject(sb);
    return;
  }
  FillRect(dc, &r, b);
}

static LRESULT defsetcursor(HWND h, WPARAM wp, LPARAM lp) {
  if (LOWORD(lp) != HTCLIENT) {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return TRUE;
  }
  window* t = winget(reinterpret_cast<HWND>(wp));
  // When wp names no window, the cursor comes from the class of h; a class without one leaves the
  // cursor alone.
  if (!t) t = winget(h);
  if (!t || !t->cls->cursor) return FALSE;
  SetCursor(t->cls->cursor);
  return TRUE;
}

LRESULT DefWindowProcA(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  window* w = winget(h);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(h);
      return 0;
    case WM_ERASEBKGND:
      if (!w->cls->brush) return 0;
      // The whole client area is passed; during BeginPaint the DC's clip limits the fill to the
      // update rectangle.
      fillbrush(reinterpret_cast<HDC>(wp), winclient(w), w->cls->brush);
      return 1;
    case WM_SETCURSOR:
      return defsetcursor(h, wp, lp);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The empty pair erases the background and validates the window, so WM_PAINT does not
      // return.
      BeginPaint(h, &ps);
      EndPaint(h, &ps);
      return 0;
    }
    default:
      return 0;
  }
}

