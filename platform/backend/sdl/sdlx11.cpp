// What the SDL backend does on an X display beneath SDL: X errors are told and survived,
// waiting for input watches the connection itself, pop-ups without a caption are shown and
// raised without taking the keyboard focus, and frames reach the server through shared memory.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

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

// A window's frame in memory shared with the X server.
struct plat::x11frame {
  Display* d = nullptr;
  Window xw = 0;
  GC gc = nullptr;
  XImage* img = nullptr;
  XShmSegmentInfo shm = {};
  uint32_t keep = 0;
  unsigned long handed = 0;  // the request that last handed the server part of it
  bool pending = false;      // the server may not have taken it yet
  bool composed = false;     // it holds the frame last composed
};

namespace {

bool attachfailed = false;

int attacherror(Display*, XErrorEvent*) {
  attachfailed = true;
  return 0;
}

// The memory is marked for removal as soon as the server holds it too: it goes with the
// program, however the program ends.
bool attach(Display* d, XShmSegmentInfo& shm, size_t bytes) {
  shm.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (shm.shmid < 0) return false;
  void* at = shmat(shm.shmid, nullptr, 0);
  if (at == reinterpret_cast<void*>(-1)) {
    shmctl(shm.shmid, IPC_RMID, nullptr);
    return false;
  }
  shm.shmaddr = static_cast<char*>(at);
  shm.readOnly = False;
  // A server on another machine refuses the memory: that is told apart from other errors.
  XSync(d, False);
  attachfailed = false;
  XErrorHandler was = XSetErrorHandler(attacherror);
  XShmAttach(d, &shm);
  XSync(d, False);
  XSetErrorHandler(was);
  shmctl(shm.shmid, IPC_RMID, nullptr);
  if (!attachfailed) return true;
  shmdt(shm.shmaddr);
  return false;
}

// The bits of a composed pixel the image holds, when it holds them where the layer composes
// them (red, green and blue in the low three bytes of a little-endian word); 0 otherwise.
uint32_t imagelayout(const XImage* img, int depth) {
  bool same = img->bits_per_pixel == 32 && img->byte_order == LSBFirst && img->red_mask == 0xFF0000u &&
              img->green_mask == 0xFF00u && img->blue_mask == 0xFFu;
  if (!same) return 0;
  return depth == 32 ? 0xFFFFFFFFu : 0xFFFFFFu;
}

x11frame* makeframe(Display* d, Window xw, int w, int h) {
  if (!XShmQueryExtension(d)) return nullptr;  // asked without Xlib's message when it is missing
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, xw, &a)) return nullptr;
  auto* f = new x11frame;
  f->d = d;
  f->xw = xw;
  f->img = XShmCreateImage(d, a.visual, unsigned(a.depth), ZPixmap, nullptr, &f->shm, unsigned(w), unsigned(h));
  f->keep = f->img ? imagelayout(f->img, a.depth) : 0;
  if (!f->keep || !attach(d, f->shm, size_t(f->img->bytes_per_line) * size_t(h))) {
    if (f->img) XDestroyImage(f->img);
    delete f;
    return nullptr;
  }
  f->img->data = f->shm.shmaddr;
  f->gc = XCreateGC(d, xw, 0, nullptr);
  return f;
}

// The server has taken what was handed to it once it has answered a later request, or sent
// the event that says it is done.
void untilhandled(x11frame& f) {
  if (!f.pending) return;
  auto taken = [&] { return long(LastKnownRequestProcessed(f.d) - f.handed) >= 0; };
  if (!taken()) XEventsQueued(f.d, QueuedAfterReading);
  if (!taken()) XSync(f.d, False);
  f.pending = false;
}

}  // namespace

bool plat::sdlx11frame(sdlwin& s, composetarget& t) {
  Display* d;
  Window xw;
  if (!x11of(s.win, &d, &xw)) return false;
  x11frame* f = s.frame;
  if (f && (f->xw != xw || f->img->width != s.w || f->img->height != s.h)) {
    sdlx11framedrop(s);
    f = nullptr;
  }
  if (!f && !(f = s.frame = makeframe(d, xw, s.w, s.h))) return false;
  untilhandled(*f);
  t.data = reinterpret_cast<unsigned char*>(f->img->data);
  t.stride = size_t(f->img->bytes_per_line);
  t.w = f->img->width;
  t.h = f->img->height;
  t.keep = f->keep;
  t.known = f->composed;
  f->composed = true;
  return true;
}

void plat::sdlx11framepush(sdlwin& s, const std::vector<RECT>* boxes) {
  x11frame* f = s.frame;
  if (!f) return;
  std::vector<RECT> all;
  if (!boxes) {
    all.push_back({0, 0, f->img->width, f->img->height});
    boxes = &all;
  }
  if (boxes->empty()) return;
  for (size_t i = 0; i < boxes->size(); ++i) {
    const RECT& r = (*boxes)[i];
    bool last = i + 1 == boxes->size();
    XShmPutImage(f->d, f->xw, f->gc, f->img, int(r.left), int(r.top), int(r.left), int(r.top),
                 unsigned(r.right - r.left), unsigned(r.bottom - r.top), last ? True : False);
  }
  f->handed = NextRequest(f->d) - 1;
  f->pending = true;
  XFlush(f->d);
}

void plat::sdlx11framedrop(sdlwin& s) {
  x11frame* f = s.frame;
  if (!f) return;
  untilhandled(*f);
  XShmDetach(f->d, &f->shm);
  XFreeGC(f->d, f->gc);
  f->img->data = nullptr;
  XDestroyImage(f->img);
  XSync(f->d, False);
  shmdt(f->shm.shmaddr);
  delete f;
  s.frame = nullptr;
}
