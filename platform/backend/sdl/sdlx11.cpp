// What the SDL backend does on an X display beneath SDL: X errors are told and survived,
// waiting for input watches the connection itself, and pop-ups without a caption are shown and
// raised without taking the keyboard focus.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win32/gdiobj.h"
#include "platform/win32/ui_internal.h"

using namespace plat;

namespace {

bool x11of(SDL_Window* w, Display** d, Window* xw) {
  if (!w) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  *d = info.info.x11.display;
  *xw = info.info.x11.window;
  return true;
}

// An error about a window already gone (the window manager's or our own requests racing with
// its end) harms nothing: it is told in one line and the program goes on.
int xerror(Display* d, XErrorEvent* e) {
  char text[160] = "";
  XGetErrorText(d, e->error_code, text, sizeof text);
  std::fprintf(stderr, "Tessak: X error ignored: %s (request %d, resource 0x%lx)\n", text,
               int(e->request_code), e->resourceid);
  return 0;
}

Display* anydisplay() {
  for (auto& [h, s] : sdl().wins) {
    Display* d;
    Window xw;
    if (x11of(s.win, &d, &xw)) return d;
  }
  return nullptr;
}

// The region's pixels inside the window as rectangles: each row's spans, where a row repeats
// the one above, the rectangles above made a row taller. No region: the whole window.
std::vector<XRectangle> regionrects(HWND win, int width, int height) {
  const gdiregion* r = regionof(winregion(win));
  if (!r) return {XRectangle{0, 0, static_cast<unsigned short>(width), static_cast<unsigned short>(height)}};
  std::vector<XRectangle> out;
  std::vector<span> above;  // the row above, cut to the window
  size_t abovefrom = 0;     // its rectangles: out[abovefrom..]
  int abovey = INT_MIN;
  for (const spanrow& row : r->set.rows) {
    if (row.y < 0 || row.y >= height) continue;
    std::vector<span> cut;
    for (const span& p : row.spans) {
      int x0 = std::max(p.x0, 0), x1 = std::min(p.x1, width);
      if (x0 < x1) cut.push_back({x0, x1});
    }
    bool same = row.y == abovey + 1 && std::equal(cut.begin(), cut.end(), above.begin(), above.end(),
                                                  [](const span& a, const span& b) {
                                                    return a.x0 == b.x0 && a.x1 == b.x1;
                                                  });
    abovey = row.y;
    if (same) {
      for (size_t i = abovefrom; i < out.size(); ++i) ++out[i].height;
      continue;
    }
    abovefrom = out.size();
    for (const span& p : cut)
      out.push_back({short(p.x0), short(row.y), static_cast<unsigned short>(p.x1 - p.x0), 1});
    above = std::move(cut);
  }
  return out;
}

Window focusnow(Display* d) {
  Window f = None;
  int revert = 0;
  XGetInputFocus(d, &f, &revert);
  return f;
}

}  // namespace

void plat::sdlx11start() {
  if (std::strcmp(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "", "x11") == 0)
    XSetErrorHandler(xerror);
}

// SDL's own wait sends a wake-up event to one of the windows over a second connection, which
// can reach the server after the window is destroyed on the first: the wait here watches the
// connection instead, so that nothing is ever sent to a window of ours.
bool plat::sdlx11wait(int timeout) {
  Display* d = anydisplay();
  if (!d) return false;
  SDL_PumpEvents();
  // Events already read from the connection wait in Xlib's queue, not on the socket.
  if (XEventsQueued(d, QueuedAlready) > 0) SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
  pollfd p = {ConnectionNumber(d), POLLIN, 0};
  // Nothing came (the loop's wait for nothing, between two frames): no more to read.
  if (poll(&p, 1, timeout < 0 ? -1 : timeout) > 0) SDL_PumpEvents();
  return true;
}

// Before the window first appears: the window manager is told it takes no input, and the
// offer to take the focus is withdrawn from its protocols.
void plat::sdlx11noactivate(SDL_Window* w) {
  Display* d;
  Window xw;
  if (!x11of(w, &d, &xw)) return;
  XWMHints hints = {};
  if (XWMHints* old = XGetWMHints(d, xw)) {
    hints = *old;
    XFree(old);
  }
  hints.flags |= InputHint;
  hints.input = False;
  XSetWMHints(d, xw, &hints);
  Atom* protos = nullptr;
  int n = 0;
  if (XGetWMProtocols(d, xw, &protos, &n)) {
    Atom take = XInternAtom(d, "WM_TAKE_FOCUS", False);
    std::vector<Atom> keep;
    for (int i = 0; i < n; ++i)
      if (protos[i] != take) keep.push_back(protos[i]);
    XSetWMProtocols(d, xw, keep.data(), int(keep.size()));
    XFree(protos);
  }
  XFlush(d);
}

// Without a window manager SDL gives every window it shows the focus: it is handed back.
void plat::sdlx11shownoactivate(SDL_Window* w) {
  Display* d;
  Window xw;
  if (!x11of(w, &d, &xw)) return SDL_ShowWindow(w);
  Window before = focusnow(d);
  SDL_ShowWindow(w);
  if (before != None && before != xw && focusnow(d) == xw) XSetInputFocus(d, before, RevertToParent, CurrentTime);
  XFlush(d);
}

void plat::sdlx11raise(SDL_Window* w) {
  Display* d;
  Window xw;
  if (!x11of(w, &d, &xw)) return SDL_RaiseWindow(w);
  XRaiseWindow(d, xw);
  XFlush(d);
}

bool plat::sdlx11focused(SDL_Window* w) {
  Display* d;
  Window xw;
  return x11of(w, &d, &xw) && focusnow(d) == xw;
}

void plat::sdlx11focus(SDL_Window* w) {
  Display* d;
  Window xw;
  if (!x11of(w, &d, &xw)) return;
  XSetInputFocus(d, xw, RevertToParent, CurrentTime);
  XFlush(d);
}

bool plat::sdlx11canshape(SDL_Window* w) {
  Display* d;
  Window xw;
  int event = 0, error = 0;
  return x11of(w, &d, &xw) && XShapeQueryExtension(d, &event, &error);
}

bool plat::sdlx11shape(SDL_Window* w, HWND win, int width, int height) {
  Display* d;
  Window xw;
  if (!sdlx11canshape(w) || !x11of(w, &d, &xw)) return false;
  std::vector<XRectangle> rects = regionrects(win, width, height);
  XShapeCombineRectangles(d, xw, ShapeBounding, 0, 0, rects.data(), int(rects.size()), ShapeSet, Unsorted);
  XFlush(d);
  return true;
}
