// Windows: creation and destruction, parent and children, z-order, show, enable, position,
// text, focus and the window region.
#include <algorithm>
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/win32/gdi.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

uistate& plat::ui() {
  // Deliberately never destroyed, like the handle table.
  static uistate* s = new uistate;
  return *s;
}

plat::window::~window() {
  if (surface) cairo_surface_destroy(surface);
  if (region) rgndrop(region);
}

window* plat::winget(HWND h) { return handleas<window>(h, hkind::window); }

// Only WS_CHILD decides: a window made with a parent but without that style is top-level, and
// newwindow stores no parent for it.
bool plat::istop(const window* w) { return !(w->style & WS_CHILD); }

window* plat::topof(window* w) {
  while (w && !istop(w)) w = winget(w->parent);
  return w;
}

bool plat::winshown(const window* w) {
  // Climbs to the top-level window. Each window on the way must be visible, but only the last
  // one's iconic flag counts, so the children of a minimised window are not shown.
  const window* last = w;
  for (; w; w = istop(w) ? nullptr : winget(w->parent)) {
    if (!w->visible) return false;
    last = w;
  }
  return last && !last->iconic;
}

// Where the client area lies inside the window: the layer's caption and frame for captioned
// windows, a one-pixel line for bordered ones, nothing else.
static POINT clientorigin(DWORD style) {
  // WS_CAPTION is two bits, one of them WS_BORDER, so the full comparison is needed: a plain
  // non-zero test would take a border alone for a caption.
  if ((style & WS_CAPTION) == WS_CAPTION) return {6, 32};
  if (style & WS_BORDER) return {1, 1};
  return {0, 0};
}

SIZE plat::winsize(HWND h) {
  window* w = winget(h);
  if (!w) return {0, 0};
  return {w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
}

SIZE plat::winclientsize(HWND h) {
  window* w = winget(h);
  if (!w) return {0, 0};
  // The side and bottom margins equal client.x: a captioned window of 640 by 480 gives 640 - 12 =
  // 628 by 480 - 32 - 6 = 442. A window smaller than its frame gives 0.
  SIZE s = winsize(h);
  return {std::max<LONG>(0, s.cx - 2 * w->client.x), std::max<LONG>(0, s.cy - w->client.y - w->client.x)};
}

RECT plat::winclient(const window* w) {
  SIZE s = winclientsize(w->self);
  return {0, 0, s.cx, s.cy};
}

cairo_surface_t* plat::winsurface(HWND h) {
  window* w = winget(h);
  if (w && !w->surface) winsetsurface(w);
  return w ? w->surface : nullptr;
}

void plat::winsurfaces(HWND h) {
  window* w = winget(h);
  if (!w) return;
  if (!w->surface) winsetsurface(w);
  for (HWND k : w->children) winsurfaces(k);
}

POINT plat::winclientorigin(HWND h) {
  window* w = winget(h);
  return w ? w->client : POINT{0, 0};
}

HRGN plat::winregion(HWND h) {
  window* w = winget(h);
  return w ? w->region : nullptr;
}

POINT plat::winscreenorigin(HWND h) {
  window* w = winget(h);
  if (!w) return {0, 0};
  if (istop(w)) return {w->rect.left, w->rect.top};
  // A child's rect is relative to its parent's client area, so each level adds the client origin
  // too: a child at (10, 20) in a captioned window at (100, 50) starts at (116, 102).
  POINT p = winscreenorigin(w->parent);
  window* pw = winget(w->parent);
  return {p.x + pw->client.x + w->rect.left, p.y + pw->client.y + w->rect.top};
}

std::vector<HWND> plat::wintoplevels() { return ui().tops; }

void plat::winchanged(window* w) {
  window* t = topof(w);
  if (t) thebackend().windowchanged(t->self);
}

// A new surface of the window's size that keeps what the old one showed. A window has none until
// it is first drawn on, shown or read: a window sized again before that (as a window laying
// itself out at its first paint is) never makes pixels at the size it was made with.
void plat::winsetsurface(window* w) {
  SIZE s = winsize(w->self);
  cairo_surface_t* old = w->surface;
  cairo_surface_t* ns = surfresized(old, s.cx, s.cy);
  w->surface = ns;
  if (thebackend().keepsdrawn()) surftrack(ns);
  // dcsurfacemoved is given both surfaces, so the old one can be released only after it. The frame
  // is drawn last, because its place depends on the new size.
  if (old) {
    dcsurfacemoved(old, ns);
    cairo_surface_destroy(old);
  }
  framedraw(w);
}

void plat::wininvalidate(window* w, const RECT* r, bool erase) {
  // The request is clipped to the client area and merged into one bounding rectangle: {0, 0, 10,
  // 10} and then {20, 20, 30, 30} leave {0, 0, 30, 30}. A request wholly outside changes nothing,
  // not even erase.
  RECT c = winclient(w);
  RECT a = r ? *r : c;
  a = {std::max(a.left, c.left), std::max(a.top, c.top), std::min(a.right, c.right),
       std::min(a.bottom, c.bottom)};
  if (rectempty(a)) return;
  RECT& u = w->update;
  if (rectempty(u))
    u = a;
  else
    u = {std::min(u.left, a.left), std::min(u.top, a.top), std::max(u.right, a.right),
         std::max(u.bottom, a.bottom)};
  w->erase = w->erase || erase;
}

void plat::winvalidate(window* w) {
  w->update = {0, 0, 0, 0};
  w->erase = false;
}

bool plat::winpopup(const window* w) { return istop(w) && (w->style & WS_CAPTION) != WS_CAPTION; }

// The stacking band of a top-level window: topmost windows stay above the others, and pop-ups
// without a caption (tips) above the program's captioned windows.
static int band(const window* w) {
  if (w->exstyle & WS_EX_TOPMOST) return 2;
  return winpopup(w) ? 1 : 0;
}

// Puts a top-level window at the top of its band.
static void topsraise(HWND h) {
  auto& tops = ui().tops;
  tops.erase(std::remove(tops.begin(), tops.end(), h), tops.end());
  // With h taken out, it goes in before the first window of a higher band: if bands 0, 1, 2 are
  // left in the list, a band 0 window lands at index 1.
  int b = band(winget(h));
  auto it = std::find_if(tops.begin(), tops.end(), [b](HWND t) { return band(winget(t)) > b; });
  tops.insert(it, h);
}

HWND plat::winmain() {
  // The list is in creation order, so raising another window does not change the answer. Dying
  // windows are skipped, which keeps focusback from choosing one.
  for (HWND h : ui().windows) {
    window* w = winget(h);
    if (w && istop(w) && !winpopup(w) && w->visible && !w->iconic && w->enabled && !w->dying) return h;
  }
  return nullptr;
}

// When the window that had the focus went, the focus returns to the main window.
static void focusback() {
  if (winget(ui().focus)) return;
  if (HWND m = winmain()) SetFocus(m);
}

static void winraise(window* w) {
  if (istop(w)) {
    topsraise(w->self);
    return;
  }
  auto& kids = winget(w->parent)->children;
  kids.erase(std::remove(kids.begin(), kids.end(), w->self), kids.end());
  kids.push_back(w->self);
}

static void sendsize(window* w) {
  SIZE s = winclientsize(w->self);
  SendMessageA(w->self, WM_SIZE, SIZE_RESTORED, MAKELPARAM(s.cx, s.cy));
}

static void sendmove(window* w) {
  // WM_MOVE carries the client origin: on the screen, or in the parent's client area.
  POINT p = {w->rect.left + w->client.x, w->rect.top + w->client.y};
  SendMessageA(w->self, WM_MOVE, 0, MAKELPARAM(p.x, p.y));
}

static window* newwindow(wndclass* c, DWORD exstyle, LPCSTR title, DWORD style, RECT r, HWND parent,
                         HMENU menu) {
  auto obj = std::make_unique<window>();
  window* w = obj.get();
  w->cls = c;
  w->proc = c->proc;
  w->style = style & ~WS_VISIBLE;
  w->exstyle = exstyle;
  w->text = title ? title : "";
  w->rect = r;
  w->client = clientorigin(style);
  w->enabled = !(style & WS_DISABLED);
  if (style & WS_CHILD) {
    w->parent = parent;
    w->id = int(reinterpret_cast<intptr_t>(menu));
  }
  // The handle must exist before the window is listed, because topsraise and band look it up
  // through winget. The table takes over the object here; w still points to it.
  w->self = static_cast<HWND>(handleadd(hkind::window, std::move(obj)));
  ui().windows.push_back(w->self);
  if (style & WS_CHILD)
    winget(parent)->children.push_back(w->self);
  else
    topsraise(w->self);
  return w;
}

HWND CreateWindowExA(DWORD exstyle, LPCSTR classname, LPCSTR title, DWORD style, int x, int y,
                     int w, int h, HWND parent, HMENU menu, HINSTANCE, LPVOID) {
  classesinit();
  wndclass* c = classfind(classname);
  if (!c || (parent && !winget(parent)) || ((style & WS_CHILD) && !parent)) return nullptr;
  // A default position or size gives a plain one: the game always places its windows.
  if (x == CW_USEDEFAULT) x = y = 0;
  if (w == CW_USEDEFAULT) w = 640, h = 480;
  RECT r = {x, y, x + std::max(w, 0), y + std::max(h, 0)};
  HWND hw = newwindow(c, exstyle, title, style, r, parent, menu)->self;
  // The procedure may destroy the window during these messages, so the handle is looked up again
  // after each step instead of reusing a pointer. A 0 from WM_NCCREATE or -1 from WM_CREATE
  // cancels the creation.
  if (SendMessageA(hw, WM_NCCREATE, 0, 0) == 0 || SendMessageA(hw, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(hw);
    return nullptr;
  }
  window* wp = winget(hw);
  if (!wp) return nullptr;
  sendsize(wp);
  if (winget(hw)) sendmove(winget(hw));
  if (winget(hw) && (style & WS_VISIBLE)) ShowWindow(hw, SW_SHOW);
  return winget(hw) ? hw : nullptr;
}

static bool within(HWND h, HWND ancestor) {
  for (window* w = winget(h); w; w = istop(w) ? nullptr : winget(w->parent))
    if (w->self == ancestor) return true;
  return false;
}

// Drops focus and capture held by h or one of its children.
static void letgo(HWND h) {
  uistate& s = ui();
  if (within(s.focus, h)) s.focus = nullptr;
  if (within(s.capture, h)) s.capture = nullptr;
  if (within(s.drag.hwnd, h)) s.drag = dragstate{};
}

static void unlink(window* w) {
  uistate& s = ui();
  HWND h = w->self;
  auto drop = [h](std::vector<HWND>& v) { v.erase(std::remove(v.begin(), v.end(), h), v.end()); };
  drop(s.windows);
  drop(s.tops);
  if (window* p = istop(w) ? nullptr : winget(w->parent)) drop(p->children);
  s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(),
                                [h](const timerrec& t) { return t.hwnd == h; }),
                 s.timers.end());
  // Raw input stays queued, since it gets its window only when a loop retrieves it. Posted
  // messages for h go, or they would be delivered to a stale handle.
  s.queue.erase(std::remove_if(s.queue.begin(), s.queue.end(),
                               [h](const queued& q) { return !q.input && q.msg.hwnd == h; }),
                s.queue.end());
}

BOOL DestroyWindow(HWND h) {
  window* w = winget(h);
  if (!w || w->dying) return FALSE;
  // The flag stays set until the handle is freed, so a nested call from a WM_DESTROY handler
  // returns at once and the later lookups of h still find the window.
  w->dying = true;
  bool top = istop(w);
  HWND parent = top ? nullptr : w->parent;
  letgo(h);
  SendMessageA(h, WM_DESTROY, 0, 0);
  // A copy is walked because each child's unlink erases it from the parent's own list.
  std::vector<HWND> kids = winget(h)->children;
  for (HWND k : kids) DestroyWindow(k);
  w = winget(h);
  // Done a second time, since handlers run for the window or its children may have given focus or
  // capture back to h.
  letgo(h);
  unlink(w);
  handlefree(h, hkind::window);
  // The freed handle no longer resolves, so winchanged could not climb from it: a top-level handle
  // goes straight to the backend, and a child reports through the parent saved earlier.
  if (top)
    thebackend().windowchanged(h);
  else if (window* p = winget(parent))
    winchanged(p);
  focusback();
  return TRUE;
}

// A shown window takes the focus when none has it; a disabled one (a tip, the splash) never does.
static void showit(window* w) {
  w->visible = true;
  wininvalidate(w, nullptr, true);
  uistate& s = ui();
  if (istop(w) && w->enabled && !winget(s.focus)) SetFocus(w->self);
}

static void winrestore(window* w) {
  w->iconic = false;
  wininvalidate(w, nullptr, true);
  sendsize(w);
}

static void winhide(window* w) {
  // Cleared before focusback, or winmain could choose this same window again.
  w->visible = false;
  letgo(w->self);
  focusback();
}

BOOL ShowWindow(HWND h, int cmd) {
  window* w = winget(h);
  if (!w) return FALSE;
  BOOL was = w->visible ? TRUE : FALSE;
  bool changed = false;
  if (cmd == SW_HIDE) {
    if (w->visible) winhide(w), changed = true;
  } else {
    // Every command but SW_HIDE shows a hidden window first, so minimising one makes it visible
    // and then iconic.
    if (!w->visible) showit(w), changed = true;
    if (cmd == SW_MINIMIZE && istop(w) && !w->iconic) {
      w->iconic = true;
      changed = true;
      letgo(h);
      SendMessageA(h, WM_SIZE, SIZE_MINIMIZED, 0);
    } else if ((cmd == SW_RESTORE || cmd == SW_SHOWNORMAL) && w->iconic) {
      winrestore(w);
      changed = true;
    }
  }
  // Handlers may have destroyed the window by now. A changed child is reported too, but only a
  // top-level window is presented at once.
  if (changed && winget(h)) winchanged(winget(h));
  if (changed && winget(h) && istop(winget(h))) thebackend().present();
  return was;
}

BOOL EnableWindow(HWND h, BOOL enable) {
  window* w = winget(h);
  if (!w) return FALSE;
  BOOL wasdisabled = w->enabled ? FALSE : TRUE;
  bool on = enable != FALSE;
  if (on == w->enabled) return wasdisabled;
  w->enabled = on;
  if (!on) letgo(h);
  // Controls show their state; top-level windows look the same either way.
  if (!istop(w)) wininvalidate(w, nullptr, true);
  return wasdisabled;
}

BOOL IsIconic(HWND h) {
  window* w = winget(h);
  return w && w->iconic ? TRUE : FALSE;
}

static void zorder(window* w, HWND after) {
  window* a = winget(after);
  // Unless after is a live sibling, the window is simply raised: this covers NULL, a stale handle,
  // the window itself and a window under another parent.
  if (!a || a == w || istop(a) != istop(w) || (!istop(w) && a->parent != w->parent)) {
    winraise(w);
    return;
  }
  // Just below the window named.
  std::vector<HWND>& v = istop(w) ? ui().tops : winget(w->parent)->children;
  v.erase(std::remove(v.begin(), v.end(), w->self), v.end());
  // The list runs bottom first, so inserting before an entry means lying beneath it: in [A, B, C],
  // placing C after B gives [A, C, B].
  v.insert(std::find(v.begin(), v.end(), after), w->self);
}

BOOL SetWindowPos(HWND h, HWND after, int x, int y, int cx, int cy, UINT flags) {
  window* w = winget(h);
  if (!w) return FALSE;
  RECT o = w->rect;
  if (flags & SWP_NOMOVE) x = o.left, y = o.top;
  if (flags & SWP_NOSIZE) cx = o.right - o.left, cy = o.bottom - o.top;
  cx = std::max(cx, 0);
  cy = std::max(cy, 0);
  bool moved = x != o.left || y != o.top;
  bool sized = cx != o.right - o.left || cy != o.bottom - o.top;
  if (!(flags & SWP_NOZORDER)) zorder(w, after);
  // Stored before WM_SIZE and WM_MOVE go out, so a handler that asks for the rectangle gets the
  // new one.
  w->rect = {x, y, x + cx, y + cy};
  if (sized) {
    if (w->surface) winsetsurface(w);
    wininvalidate(w, nullptr, true);
    // A minimised window is told its new size when it is restored.
    if (!w->iconic) sendsize(w);
  }
  if (moved && winget(h)) sendmove(winget(h));
  // A size or move handler may have destroyed the window; the call still reports success.
  if (!(w = winget(h))) return TRUE;
  if ((flags & SWP_SHOWWINDOW) && !w->visible) showit(w);
  if ((flags & SWP_HIDEWINDOW) && w->visible) winhide(w);
  winchanged(w);
  return TRUE;
}

BOOL GetWindowRect(HWND h, LPRECT r) {
  window* w = winget(h);
  if (!w || !r) return FALSE;
  POINT p = winscreenorigin(h);
  *r = {p.x, p.y, p.x + w->rect.right - w->rect.left, p.y + w->rect.bottom - w->rect.top};
  return TRUE;
}

BOOL GetClientRect(HWND h, LPRECT r) {
  window* w = winget(h);
  if (!w || !r) return FALSE;
  *r = winclient(w);
  return TRUE;
}

BOOL ClientToScreen(HWND h, LPPOINT pt) {
  window* w = winget(h);
  if (!w || !pt) return FALSE;
  POINT p = winscreenorigin(h);
  pt->x += p.x + w->client.x;
  pt->y += p.y + w->client.y;
  return TRUE;
}

BOOL ScreenToClient(HWND h, LPPOINT pt) {
  window* w = winget(h);
  if (!w || !pt) return FALSE;
  POINT p = winscreenorigin(h);
  pt->x -= p.x + w->client.x;
  pt->y -= p.y + w->client.y;
  return TRUE;
}

BOOL SetWindowTextA(HWND h, LPCSTR text) {
  window* w = winget(h);
  if (!w) return FALSE;
  std::string t = text ? text : "";
  if (t == w->text) return TRUE;
  w->text = t;
  // A top-level window's frame is redrawn by the layer right away, while a child is only marked
  // for its own procedure to repaint.
  if (istop(w)) {
    framedraw(w);
    winchanged(w);
  } else {
    wininvalidate(w, nullptr, true);
  }
  return TRUE;
}

HWND SetFocus(HWND h) {
  uistate& s = ui();
  HWND prev = winget(s.focus) ? s.focus : nullptr;
  if (h && !winget(h)) return nullptr;
  if (h == prev) return prev;
  // Stored before WM_KILLFOCUS is sent, so a handler that moves the focus elsewhere wins, and the
  // check below then withholds WM_SETFOCUS from h.
  s.focus = h;
  if (prev) SendMessageA(prev, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
  if (h && s.focus == h) SendMessageA(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(prev), 0);
  return prev;
}

HWND GetFocus() { return winget(ui().focus) ? ui().focus : nullptr; }

int SetWindowRgn(HWND h, HRGN rgn, BOOL redraw) {
  window* w = winget(h);
  if (!w) return 0;
  if (rgn != w->region) {
    // The window takes the region over: the caller's later DeleteObject of it fails harmlessly.
    if (rgn && !rgnadopt(rgn)) return 0;
    // The old region is dropped only after the new one has been adopted, so a failed adoption
    // leaves the window as it was.
    if (w->region) rgndrop(w->region);
    w->region = rgn;
    framedraw(w);
  }
  if (redraw) wininvalidate(w, nullptr, true);
  winchanged(w);
  return 1;
}

void plat::wincapture(HWND h) { ui().capture = h; }

void plat::uireset() {
  uistate& s = ui();
  while (!s.tops.empty()) {
    HWND h = s.tops.back();
    // When DestroyWindow refuses, the entry would stay in the list and the loop would not end, so
    // it is popped here.
    if (!DestroyWindow(h)) s.tops.pop_back();
  }
  // Queue and timers are cleared after the windows, whose WM_DESTROY handlers may still add to
  // them. The classes go last, because live windows point to them.
  s.queue.clear();
  s.quit = false;
  s.quitcode = 0;
  s.timers.clear();
  s.focus = s.capture = nullptr;
  s.drag = dragstate{};
  s.ptr = {0, 0};
  std::memset(s.keydown, 0, sizeof s.keydown);
  std::memset(s.keylatch, 0, sizeof s.keylatch);
  s.cursor = nullptr;
  s.classes.clear();
}

