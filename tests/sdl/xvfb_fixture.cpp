/*
 * Gives the tests a private X server with the SDL backend on it, and a second connection, dpy, to
 * look at the result from outside. startup goes in a fixed order: server, environment, root
 * colour, window manager if asked, then the backend; TearDownTestSuite takes it all down. Input is
 * sent by xdotool processes that block the caller, so windows react to it only when a message loop
 * such as pumpuntil runs afterwards. The reading helpers ask the server directly, and xpixelswrong
 * compares its picture with what wincompose draws.
 */
#include "tests/sdl/xvfb_fixture.h"

#include "tests/sdl/xvfbserver.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/backend/sdl/sdl.h"
#include "platform/win32/ui_internal.h"

using namespace plat;

Display* xvfbtest::dpy = nullptr;
std::string xvfbtest::display;

namespace {

// Only a positive value is a process: fork may leave -1 here, and kill with 0 or -1 would signal a
// whole group of processes, hence the > 0 test in TearDownTestSuite.
pid_t server = 0;
constexpr unsigned long rootcolor = 0x00FF00;  // a colour the tests' windows never show

}  // namespace

pid_t xvfbtest::serverpid() { return server; }

// The SDL libraries and the X libraries keep some allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libSDL2\nleak:libX11\nleak:libxcb\nleak:libdbus\nleak:libXcursor\nleak:libXi\n"
         "leak:libasound\nleak:libpulse\nleak:libfontconfig\nleak:libglib\n";
}

namespace {

pid_t wm = 0;

bool wmrunning(Display* d) {
  Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type;
  int format;
  unsigned long n, left;
  unsigned char* data = nullptr;
  // A missing property also returns Success, with no items, so n tells whether a manager has
  // announced itself.
  bool there = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &n,
                                  &left, &data) == Success && n == 1;
  if (data) XFree(data);
  return there;
}

bool viewable(Display* d, Window w) {
  XWindowAttributes a;
  // IsViewable needs every ancestor mapped too, so a window inside a manager's frame counts only
  // once the frame is shown.
  return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// The window manager maps a window of its own asking: it announces itself before its event loop
// runs, and a window mapped before then may never be (SDL then waits for it without end). A
// request it let go is made again.
bool wmmaps(Display* d) {
  Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 8, 8, 0, 0, 0);
  bool mapped = false;
  for (int waited = 0; !mapped && waited < 10000; waited += 20) {
    // True at 0, so the first pass maps the probe at once; after that every 25th poll (500 / 20)
    // asks again.
    if (waited % 500 == 0) {
      XUnmapWindow(d, probe);
      XMapWindow(d, probe);
    }
    XSync(d, False);
    mapped = viewable(d, probe);
    if (!mapped) usleep(20000);
  }
  XDestroyWindow(d, probe);
  XSync(d, False);
  return mapped;
}

// openbox on the test's display, ready when it has announced itself on the root window and
// maps what is asked.
bool startwm(Display* d) {
  wm = fork();
  if (wm == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    // Reached only when openbox can't be run; _exit keeps the child from running the test
    // program's exit handlers. The parent then polls its full ten seconds and returns false.
    _exit(127);
  }
  for (int waited = 0; waited < 10000; waited += 20) {
    if (wmrunning(d)) return wmmaps(d);
    usleep(20000);
  }
  return false;
}

}  // namespace

void xvfbtest::SetUpTestSuite() { startup(false); }

void xvfbtest::startup(bool withwm, const char* screen) {
  display = xvfbstart(screen, server);
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  // SDL reads these variables when it starts video and audio, so they must be set before the
  // backend is put in use.
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  dpy = XOpenDisplay(display.c_str());
  ASSERT_NE(dpy, nullptr);
  Window root = DefaultRootWindow(dpy);
  XSetWindowBackground(dpy, root, rootcolor);
  // Setting the background repaints nothing; the clear makes the colour visible, and xpixelswrong
  // relies on it.
  XClearWindow(dpy, root);
  XSync(dpy, False);
  // The window manager comes first: SDL looks for one when it starts.
  if (withwm) {
    ASSERT_TRUE(startwm(dpy)) << "openbox did not start";
  }
  backendset(sdlbackend());
}

void xvfbtest::TearDownTestSuite() {
  uireset();
  pumpfor(50);
  if (wm > 0) {
    kill(wm, SIGTERM);
    waitpid(wm, nullptr, 0);
  }
  wm = 0;
  if (dpy) XCloseDisplay(dpy);
  dpy = nullptr;
  // Nothing talks to the server after this: the backend's connection is simply left.
  if (server > 0) {
    // A server can stay blocked on the connection left open: after two seconds it is killed,
    // so that the test program never waits for it without end.
    kill(server, SIGTERM);
    int waited = 0;
    // waitpid gives 0 while the server still runs and reaps it once it has ended, so the loop
    // stops early on a normal exit.
    while (waitpid(server, nullptr, WNOHANG) == 0 && waited < 2000) {
      usleep(10000);
      waited += 10;
    }
    if (waited >= 2000) {
      kill(server, SIGKILL);
      waitpid(server, nullptr, 0);
    }
  }
  server = 0;
}

void xvfbtest::SetUp() {
  ASSERT_NE(dpy, nullptr);
  uireset();
  pumpfor(20);
}

void xvfbtest::TearDown() {
  uireset();
  pumpfor(20);
}

// Waits for the program to end, with no message handled meanwhile. The result is 127 when it can't
// be run, and -1 when fork fails or a signal ended it.
int runprog(const std::vector<std::string>& argv) {
  pid_t p = fork();
  if (p == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> a;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    execvp(a[0], a.data());
    _exit(127);
  }
  int st = 0;
  if (p < 0 || waitpid(p, &st, 0) != p) return -1;
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

bool xdo(const std::vector<std::string>& args) {
  std::vector<std::string> a = {"xdotool"};
  a.insert(a.end(), args.begin(), args.end());
  return runprog(a) == 0;
}

// --sync returns only after the pointer has moved, so the click that xclick sends next lands on
// the new place.
bool xmove(int sx, int sy) { return xdo({"mousemove", "--sync", std::to_string(sx), std::to_string(sy)}); }

bool xclick(int sx, int sy, int button) {
  return xmove(sx, sy) && xdo({"click", std::to_string(button)});
}

void CALLBACK xescapetimer(HWND h, UINT, UINT_PTR id, DWORD) {
  // Timers repeat: without this, Escape would be pressed again at each interval.
  KillTimer(h, id);
  xdo({"key", "Escape"});
}

// Each round empties the message queue before it asks cond, and asks cond before it looks at the
// clock, so even ms = 0 handles what is waiting and tests once. Without a cond it runs for the
// full time.
bool pumpuntil(const std::function<bool()>& cond, int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    MSG m;
    while (takemessage(&m, nullptr, false)) {
      // A quit message is dropped, so it can't end the loop before cond or the time does.
      if (m.message == WM_QUIT) continue;
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (cond && cond()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    thebackend().wait(10);
  }
}

void pumpfor(int ms) { pumpuntil(nullptr, ms); }

namespace {

std::string netname(Display* d, Window w) {
  Atom name = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long n, left;
  unsigned char* data = nullptr;
  std::string s;
  // The length is in units of 32 bits, so names up to 4096 bytes are read whole; n counts bytes
  // here.
  if (XGetWindowProperty(d, w, name, 0, 1024, False, utf8, &type, &format, &n, &left, &data) == Success && data)
    s.assign(reinterpret_cast<char*>(data), n);
  if (data) XFree(data);
  return s;
}

}  // namespace

namespace {

Window findunder(Display* d, Window w, const std::string& name, int depth) {
  Window root, parent, *kids = nullptr, found = 0;
  unsigned n = 0;
  if (!XQueryTree(d, w, &root, &parent, &kids, &n)) return 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    XWindowAttributes a;
    if (netname(d, kids[i]) == name && XGetWindowAttributes(d, kids[i], &a) && a.map_state == IsViewable)
      found = kids[i];
    else if (depth > 0)
      found = findunder(d, kids[i], name, depth - 1);
  }
  if (kids) XFree(kids);
  return found;
}

}  // namespace

// Depth 2 searches three levels below the root: its children, theirs, and theirs again. Windows
// not viewable are passed over, though their children are still searched.
Window xfind(Display* d, const std::string& name) { return findunder(d, DefaultRootWindow(d), name, 2); }

POINT xorigin(Display* d, Window w) {
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
  return {x, y};
}

// Row by row from the top left. The rectangle must lie on the screen, or the server refuses it.
std::vector<uint32_t> xshot(Display* d, int x, int y, int w, int h) {
  std::vector<uint32_t> px;
  XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
  if (!img) return px;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) px.push_back(uint32_t(XGetPixel(img, i, j) & 0xFFFFFF));
  XDestroyImage(img);
  return px;
}

int xpixelswrong(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  // The part of the window on the screen.
  int x0 = std::max(0, int(r.left)), y0 = std::max(0, int(r.top));
  int x1 = std::min(DisplayWidth(xvfbtest::dpy, 0), int(r.right));
  int y1 = std::min(DisplayHeight(xvfbtest::dpy, 0), int(r.bottom));
  if (x0 >= x1 || y0 >= y1) return 0;
  cairo_surface_t* c = wincompose(h);
  const unsigned char* data = cairo_image_surface_get_data(c);
  int stride = cairo_image_surface_get_stride(c);
  std::vector<uint32_t> shot = xshot(xvfbtest::dpy, x0, y0, x1 - x0, y1 - y0);
  int wrong = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // The composed image starts at the window's corner, the shot at the visible part's: with
      // r.left = -10, x0 is 0, and screen column 0 is image column 10 but shot column 0.
      const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y - r.top) * stride);
      uint32_t p = row[x - r.left];
      // Zero alpha means outside the region, where the root must show through; another window
      // lying behind would count as wrong.
      uint32_t want = (p >> 24) ? (p & 0xFFFFFF) : uint32_t(rootcolor);
      if (shot.empty() || shot[size_t(y - y0) * (x1 - x0) + (x - x0)] != want) ++wrong;
    }
  cairo_surface_destroy(c);
  return wrong;
}

std::vector<bool> xshape(Display* d, Window win, int w, int h) {
  std::vector<bool> in(size_t(w) * h, false);
  int n = 0, order = 0;
  XRectangle* r = XShapeGetRectangles(d, win, ShapeBounding, &n, &order);
  // Rectangles are clipped to the w by h area: x = -2 with width 5 marks columns 0 to 2.
  for (int k = 0; k < n; ++k)
    for (int y = std::max(0, int(r[k].y)); y < std::min(h, r[k].y + int(r[k].height)); ++y)
      for (int x = std::max(0, int(r[k].x)); x < std::min(w, r[k].x + int(r[k].width)); ++x)
        in[size_t(y) * w + x] = true;
  if (r) XFree(r);
  return in;
}
