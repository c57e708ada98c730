#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/extensions/Xfixes.h>

#include <SDL_shape.h>
#include <SDL_syswm.h>

#include <functional>
#include <map>
#include <utility>

#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/ui_internal.h"
#include "tests/sdl/xvfb_fixture.h"

using namespace plat;

namespace {

struct logged {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};
std::vector<logged> msglog;
std::map<HWND, COLORREF> colours;  // client colour of a window, blue when not set
bool keepcursor = false;            // WM_SETCURSOR answered without setting the class cursor

LRESULT CALLBACK testproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) msglog.push_back({h, msg, wp, lp});
  if (msg == WM_SETCURSOR && keepcursor) return TRUE;
  if (msg != WM_PAINT) return DefWindowProcA(h, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT c;
  GetClientRect(h, &c);
  HBRUSH b = CreateSolidBrush(colours.count(h) ? colours[h] : RGB(0x20, 0x40, 0xC0));
  FillRect(dc, &c, b);
  DeleteObject(b);
  HBRUSH red = CreateSolidBrush(RGB(0xE0, 0x10, 0x10));
  HGDIOBJ old = SelectObject(dc, red);
  Ellipse(dc, 40, 30, 200, 150);
  SelectObject(dc, old);
  DeleteObject(red);
  TextOutA(dc, 220, 60, "Tessak \xE9t\xE9", 11);
  EndPaint(h, &ps);
  return 0;
}

std::vector<logged> got(HWND h, UINT msg) {
  std::vector<logged> v;
  for (const logged& m : msglog)
    if (m.hwnd == h && m.msg == msg) v.push_back(m);
  return v;
}

constexpr int winx = 100, winy = 80, winw = 400, winh = 300;
constexpr int buttonid = 42;
const char* const title = "Tessak \xE9t\xE9";  // shown by the X server as UTF-8
const char* const utf8title = "Tessak \xC3\xA9t\xC3\xA9";

class sdlwindow : public xvfbtest {
 protected:
  HWND main = nullptr, button = nullptr, label = nullptr;
  HCURSOR cursor = nullptr;

  void SetUp() override {
    xvfbtest::SetUp();
    msglog.clear();
    colours.clear();
    keepcursor = false;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = testproc;
    wc.lpszClassName = "sdltest";
    wc.hCursor = cursor = madecursor();
    RegisterClassA(&wc);
    main = CreateWindowExA(0, "sdltest", title, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                           winx, winy, winw, winh, nullptr, nullptr, nullptr, nullptr);
    // The caption band stays whole; the lower corners are cut off.
    HRGN r = CreateEllipticRgn(0, 0, winw, winh);
    HRGN top = CreateRectRgn(0, 0, winw, 60);
    CombineRgn(r, r, top, RGN_OR);
    DeleteObject(top);
    SetWindowRgn(main, r, TRUE);
    button = CreateWindowExA(0, "button", "Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 200, 100, 30,
                             main, reinterpret_cast<HMENU>(intptr_t(buttonid)), nullptr, nullptr);
    label = CreateWindowExA(0, "static", "A static", WS_CHILD | WS_VISIBLE | SS_LEFT, 150, 205, 120, 20,
                            main, nullptr, nullptr, nullptr);
    ShowWindow(main, SW_SHOW);
    ASSERT_TRUE(pumpuntil([] { return xfind(dpy, utf8title) != 0; }, 5000)) << "window never appeared";
    pumpfor(100);
  }

  void TearDown() override {
    uireset();
    DestroyCursor(cursor);
    xvfbtest::TearDown();
  }

  // 32 x 32: a black block at the top left, a white one beside it, transparent elsewhere.
  static HCURSOR madecursor(int hotx = 3, int hoty = 5) {
    uint8_t andp[128], xorp[128];
    for (int y = 0; y < 32; ++y)
      for (int b = 0; b < 4; ++b) {
        andp[y * 4 + b] = (y < 8 && b < 2) ? 0x00 : 0xFF;
        xorp[y * 4 + b] = (y < 8 && b == 1) ? 0xFF : 0x00;
      }
    return CreateCursor(nullptr, hotx, hoty, 32, 32, andp, xorp);
  }

  POINT screen(HWND h, int x, int y) {
    POINT p = {x, y};
    ClientToScreen(h, &p);
    return p;
  }

  Window xwin() { return xfind(dpy, utf8title); }

  // The pointer moved over the window until the server's cursor is a 32 x 32 one with that hot
  // spot (img holds it, freed by the caller).
  bool cursorover(XFixesCursorImage*& img, int hotx, int hoty) {
    POINT c = screen(main, 300, 120);
    if (!xmove(c.x, c.y)) return false;
    return pumpuntil([&] {
      if (img) XFree(img);
      img = XFixesGetCursorImage(dpy);
      return img && img->width == 32 && img->height == 32 && img->xhot == hotx && img->yhot == hoty;
    }, 3000);
  }
};

// Pixels of the window's server shape that are not in its region, or the other way round.
int shapewrong(HWND h, Window xw) {
  SIZE z = winsize(h);
  std::vector<bool> shape = xshape(xvfbtest::dpy, xw, int(z.cx), int(z.cy));
  int wrong = 0;
  for (int y = 0; y < z.cy; ++y)
    for (int x = 0; x < z.cx; ++x)
      if (shape[size_t(y) * z.cx + x] != rgncontains(winregion(h), x, y)) ++wrong;
  return wrong;
}

TEST_F(sdlwindow, ScreenShowsWhatTheLayerDrewAndTheRegionShapesTheWindow) {
  Window xw = xwin();
  ASSERT_NE(xw, 0u);
  POINT o = xorigin(dpy, xw);
  EXPECT_EQ(o.x, winx);
  EXPECT_EQ(o.y, winy);
  EXPECT_EQ(shapewrong(main, xw), 0);
  int wrong = 0;
  EXPECT_TRUE(pumpuntil([&] { return (wrong = xpixelswrong(main)) == 0; }, 3000)) << wrong << " pixels differ";
  // The paint really reached the screen: the blue background and the red ellipse.
  std::vector<uint32_t> shot = xshot(dpy, winx, winy, winw, winh);
  EXPECT_EQ(shot[size_t(32 + 10) * winw + 6 + 10], 0x2040C0u);
  EXPECT_EQ(shot[size_t(32 + 90) * winw + 6 + 120], 0xE01010u);
  EXPECT_EQ(shot[size_t(winh - 3) * winw + 3], 0x00FF00u);  // a cut-off corner
}

// A new size and a new region: the server's window follows both.
TEST_F(sdlwindow, ResizedWindowIsReshapedAndRepainted) {
  SetWindowPos(main, nullptr, winx, winy, 300, 200, SWP_NOZORDER);
  SetWindowRgn(main, CreateEllipticRgn(0, 0, 300, 200), TRUE);
  ASSERT_TRUE(pumpuntil([&] {
    XWindowAttributes a;
    Window xw = xwin();
    return xw && XGetWindowAttributes(dpy, xw, &a) && a.width == 300 && a.height == 200;
  }, 3000));
  int wrong = 0;
  EXPECT_TRUE(pumpuntil([&] { return (wrong = shapewrong(main, xwin())) == 0; }, 3000)) << wrong;
  EXPECT_TRUE(pumpuntil([&] { return (wrong = xpixelswrong(main)) == 0; }, 3000)) << wrong << " pixels differ";
}

// The shape handed to the X server as the region's rectangles against SDL's own shaping from a
// mask of the composed frame, for a table of regions: the server's shape is the same, and it is
// the region.
TEST_F(sdlwindow, RegionRectanglesShapeTheWindowAsTheComposedMaskDoes) {
  auto poly = [](std::vector<POINT> p) { return CreatePolygonRgn(p.data(), int(p.size()), ALTERNATE); };
  auto two = [](HRGN a, HRGN b, int op) {
    CombineRgn(a, a, b, op);
    DeleteObject(b);
    return a;
  };
  const std::vector<std::pair<const char*, std::function<HRGN()>>> regions = {
      {"none", [] { return HRGN(nullptr); }},
      {"rectangle", [] { return CreateRectRgn(10, 40, 390, 290); }},
      {"ellipse", [] { return CreateEllipticRgn(0, 0, winw, winh); }},
      {"hexagon", [&] { return poly({{100, 0}, {300, 0}, {400, 150}, {300, 300}, {100, 300}, {0, 150}}); }},
      {"two apart", [&] { return two(CreateRectRgn(0, 0, 50, 50), CreateRectRgn(200, 100, 260, 300), RGN_OR); }},
      {"ring", [&] { return two(CreateEllipticRgn(0, 0, 400, 300), CreateEllipticRgn(100, 80, 300, 220), RGN_XOR); }},
      {"beyond the window", [] { return CreateRectRgn(-30, -20, 500, 120); }},
      {"empty", [] { return CreateRectRgn(0, 0, 0, 0); }},
  };
  // SDL's own shaping, on a shaped window of its own of the same size.
  SDL_Window* general = SDL_CreateShapedWindow("general", 0, 0, winw, winh, SDL_WINDOW_HIDDEN);
  ASSERT_NE(general, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(general, &info));
  for (const auto& [name, make] : regions) {
    SCOPED_TRACE(name);
    HRGN r = make();
    std::vector<bool> region(size_t(winw) * winh, true);  // no region: the whole window
    for (int y = 0; r && y < winh; ++y)
      for (int x = 0; x < winw; ++x) region[size_t(y) * winw + x] = rgncontains(r, x, y);
    SetWindowRgn(main, r, TRUE);
    std::vector<bool> fast;
    EXPECT_TRUE(pumpuntil([&] { return (fast = xshape(dpy, xwin(), winw, winh)) == region; }, 3000));
    cairo_surface_t* c = wincompose(main);
    SDL_Surface* m = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(c), winw, winh, 32,
                                                        cairo_image_surface_get_stride(c),
                                                        SDL_PIXELFORMAT_ARGB8888);
    SDL_WindowShapeMode mode;
    mode.mode = ShapeModeBinarizeAlpha;
    mode.parameters.binarizationCutoff = 1;
    ASSERT_EQ(SDL_SetWindowShape(general, m, &mode), 0);
    SDL_FreeSurface(m);
    cairo_surface_destroy(c);
    XSync(info.info.x11.display, False);
    EXPECT_EQ(xshape(dpy, info.info.x11.window, winw, winh), fast);
  }
  SDL_DestroyWindow(general);
}

// A window shown later lies over the first; raising the first puts it back on top.
TEST_F(sdlwindow, WindowsAreStackedAsTheLayerStacksThem) {
  // Captioned, as the main window is: a pop-up without a caption would stay above it.
  HWND over = CreateWindowExA(0, "sdltest", "Over", WS_POPUP | WS_VISIBLE | WS_CAPTION, winx + 150, winy + 100,
                              100, 80, nullptr, nullptr, nullptr, nullptr);
  colours[over] = RGB(0x10, 0xA0, 0x10);
  InvalidateRect(over, nullptr, TRUE);
  auto at = [&] { return xshot(dpy, winx + 160, winy + 140, 1, 1)[0]; };
  EXPECT_TRUE(pumpuntil([&] { return at() == 0x10A010u; }, 3000)) << std::hex << at();
  SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_TRUE(pumpuntil([&] { return at() == 0xE01010u; }, 3000)) << std::hex << at();  // its ellipse
}

TEST_F(sdlwindow, RealClicksReachTheButtonAndTheWindow) {
  POINT b = screen(button, 50, 15);
  ASSERT_TRUE(xclick(b.x, b.y));
  ASSERT_TRUE(pumpuntil([&] { return !got(main, WM_COMMAND).empty(); }, 3000));
  logged cmd = got(main, WM_COMMAND)[0];
  EXPECT_EQ(cmd.wp, MAKEWPARAM(buttonid, BN_CLICKED));
  EXPECT_EQ(reinterpret_cast<HWND>(cmd.lp), button);

  POINT c = screen(main, 300, 120);
  ASSERT_TRUE(xclick(c.x, c.y));
  ASSERT_TRUE(pumpuntil([&] { return !got(main, WM_LBUTTONUP).empty(); }, 3000));
  ASSERT_EQ(got(main, WM_LBUTTONDOWN).size(), 1u);
  LPARAM at = got(main, WM_LBUTTONDOWN)[0].lp;
  EXPECT_EQ(GET_X_LPARAM(at), 300);
  EXPECT_EQ(GET_Y_LPARAM(at), 120);
  EXPECT_EQ(got(main, WM_LBUTTONUP)[0].lp, at);
  EXPECT_FALSE(got(main, WM_SETCURSOR).empty());
  ASSERT_TRUE(xclick(c.x, c.y, 3));
  ASSERT_TRUE(pumpuntil([&] { return !got(main, WM_RBUTTONUP).empty(); }, 3000));
  EXPECT_EQ(got(main, WM_RBUTTONDOWN).size(), 1u);
  EXPECT_EQ(got(main, WM_RBUTTONUP)[0].lp, at);

  // Inside the window rectangle but outside its region: the window takes no input.
  msglog.clear();
  ASSERT_TRUE(xclick(winx + 4, winy + winh - 4));
  pumpfor(300);
  EXPECT_TRUE(got(main, WM_LBUTTONDOWN).empty());
  EXPECT_TRUE(got(main, WM_SETCURSOR).empty());
}

TEST_F(sdlwindow, CaptionBoxesCloseMinimiseAndDragMoves) {
  // The minimise box, then the window manager's restore (here: the window mapped again).
  ASSERT_TRUE(xclick(winx + winw - 6 - 37, winy + 18));
  ASSERT_TRUE(pumpuntil([&] { return IsIconic(main); }, 3000));
  ASSERT_FALSE(got(main, WM_SIZE).empty());
  EXPECT_EQ(got(main, WM_SIZE).back().wp, WPARAM(SIZE_MINIMIZED));
  Window xw = xwin();
  ASSERT_NE(xw, 0u);
  std::string id = std::to_string(xw);
  ASSERT_TRUE(xdo({"windowunmap", "--sync", id}));
  ASSERT_TRUE(xdo({"windowmap", "--sync", id}));
  ASSERT_TRUE(pumpuntil([&] { return !IsIconic(main); }, 3000));
  EXPECT_EQ(got(main, WM_SIZE).back().wp, WPARAM(SIZE_RESTORED));

  // Dragging the caption by 50, 30 moves the window there, on the server too.
  ASSERT_TRUE(xmove(winx + 100, winy + 15));
  ASSERT_TRUE(xdo({"mousedown", "1"}));
  ASSERT_TRUE(xmove(winx + 150, winy + 45));
  ASSERT_TRUE(xdo({"mouseup", "1"}));
  ASSERT_TRUE(pumpuntil([&] {
    RECT r;
    GetWindowRect(main, &r);
    return r.left == winx + 50 && r.top == winy + 30;
  }, 3000));
  EXPECT_FALSE(got(main, WM_MOVING).empty());
  ASSERT_TRUE(pumpuntil([&] { return xorigin(dpy, xwin()).x == winx + 50; }, 3000));
  EXPECT_EQ(xorigin(dpy, xwin()).y, winy + 30);

  // The close box posts WM_CLOSE, and the default procedure's destruction removes the window.
  ASSERT_TRUE(xclick(winx + 50 + winw - 6 - 13, winy + 30 + 18));
  ASSERT_TRUE(pumpuntil([&] { return !got(main, WM_CLOSE).empty(); }, 3000));
  EXPECT_TRUE(pumpuntil([&] { return xwin() == 0; }, 3000));
}

// What a window manager does: the close request of WM_DELETE_WINDOW, and minimising and
// restoring through _NET_WM_STATE_HIDDEN as a task bar would.
void tellwm(Display* d, Window w, bool hidden) {
  Atom state = XInternAtom(d, "_NET_WM_STATE", False), hid = XInternAtom(d, "_NET_WM_STATE_HIDDEN", False);
  if (hidden)
    XChangeProperty(d, w, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&hid), 1);
  else
    XDeleteProperty(d, w, state);
  XSync(d, False);
}

TEST_F(sdlwindow, WindowManagerMinimisesRestoresAndCloses) {
  Window xw = xwin();
  ASSERT_NE(xw, 0u);
  tellwm(dpy, xw, true);
  ASSERT_TRUE(pumpuntil([&] { return IsIconic(main); }, 3000));
  EXPECT_EQ(got(main, WM_SIZE).back().wp, WPARAM(SIZE_MINIMIZED));
  tellwm(dpy, xw, false);
  ASSERT_TRUE(pumpuntil([&] { return !IsIconic(main); }, 3000));
  EXPECT_EQ(got(main, WM_SIZE).back().wp, WPARAM(SIZE_RESTORED));

  XEvent e = {};
  e.xclient.type = ClientMessage;
  e.xclient.window = xw;
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, xw, False, NoEventMask, &e);
  XSync(dpy, False);
  EXPECT_TRUE(pumpuntil([&] { return !got(main, WM_CLOSE).empty(); }, 3000));
}

// Digits by physical key: the top-row '3' on a QWERTY and on an AZERTY layout, where the
// unshifted key gives '"', and the keypad's 3 whatever Num Lock says.
TEST_F(sdlwindow, RealKeyPressesAreSeenByGetAsyncKeyState) {
  POINT c = screen(main, 300, 120);
  ASSERT_TRUE(xmove(c.x, c.y));  // the keyboard follows the pointer on a server without a manager
  struct keycase {
    const char* layout;
    const char* keysym;
    int vk;
  } cases[] = {{"us", "3", '3'}, {"fr", "quotedbl", '3'}, {"fr", "ampersand", '1'}, {"us", "KP_3", VK_NUMPAD3}};
  for (const keycase& k : cases) {
    SCOPED_TRACE(std::string(k.layout) + " " + k.keysym);
    ASSERT_EQ(runprog({"setxkbmap", "-display", display, k.layout}), 0);
    pumpfor(50);
    GetAsyncKeyState(k.vk);
    ASSERT_TRUE(xdo({"key", k.keysym}));
    EXPECT_TRUE(pumpuntil([&] { return (GetAsyncKeyState(k.vk) & 1) != 0; }, 3000));
    EXPECT_EQ(GetAsyncKeyState(k.vk), 0);  // released, and the press already reported
  }
  runprog({"setxkbmap", "-display", display, "us"});
}

// A key held while the focus goes to another program's window is let go: it would otherwise
// stay down for ever, its release going elsewhere.
TEST_F(sdlwindow, KeysHeldAreReleasedWhenTheFocusLeaves) {
  Window xw = xwin();
  ASSERT_NE(xw, 0u);
  XSetInputFocus(dpy, xw, RevertToNone, CurrentTime);
  XSync(dpy, False);
  ASSERT_TRUE(xdo({"keydown", "3"}));
  ASSERT_TRUE(pumpuntil([] { return (GetAsyncKeyState('3') & 0x8000) != 0; }, 3000));
  Window other = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 700, 500, 50, 50, 0, 0, 0);
  XMapWindow(dpy, other);
  XSync(dpy, False);
  XSetInputFocus(dpy, other, RevertToNone, CurrentTime);
  XSync(dpy, False);
  EXPECT_TRUE(pumpuntil([] { return (GetAsyncKeyState('3') & 0x8000) == 0; }, 3000));
  xdo({"keyup", "3"});
  XDestroyWindow(dpy, other);
  XSync(dpy, False);
}

HWND openbox() {
  for (HWND t : wintoplevels())
    if (winget(t) && winget(t)->cls->name == boxclassname) return t;
  return nullptr;
}

HWND boxbutton(HWND box, int id) {
  for (HWND k : winget(box)->children)
    if (winget(k)->id == id) return k;
  return nullptr;
}

// The box's Cancel button is clicked for real once the box is on the screen.
void CALLBACK clickcancel(HWND h, UINT, UINT_PTR id, DWORD) {
  KillTimer(h, id);
  HWND box = openbox();
  HWND cancel = box ? boxbutton(box, IDCANCEL) : nullptr;
  if (!cancel || !pumpuntil([] { return xfind(xvfbtest::dpy, "Tessak") != 0; }, 3000)) return;
  POINT p = {10, 10};
  ClientToScreen(cancel, &p);
  xclick(p.x, p.y);
}

// Enter, pressed for real over the box, chooses its default button.
void CALLBACK pressenter(HWND h, UINT, UINT_PTR id, DWORD) {
  KillTimer(h, id);
  if (!openbox() || !pumpuntil([] { return xfind(xvfbtest::dpy, "Tessak") != 0; }, 3000)) return;
  xdo({"key", "Return"});
}

void CALLBACK giveup(HWND h, UINT, UINT_PTR id, DWORD) {
  KillTimer(h, id);
  // Never the answer the tests expect, so that they fail rather than hang.
  if (HWND box = openbox(); box && !boxanswer(box, IDOK)) boxanswer(box, IDYES);
}

TEST_F(sdlwindow, MessageBoxIsAnsweredByARealClickAndARealKey) {
  SetTimer(main, 7, 400, clickcancel);
  SetTimer(main, 8, 8000, giveup);
  int answer = MessageBoxA(nullptr, "Start a new game?", "Tessak", MB_OKCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(answer, IDCANCEL);
  KillTimer(main, 8);

  SetTimer(main, 7, 400, pressenter);
  SetTimer(main, 8, 8000, giveup);
  answer = MessageBoxA(nullptr, "Save the grid?", "Tessak", MB_YESNO | MB_DEFBUTTON2);
  EXPECT_EQ(answer, IDNO);
  KillTimer(main, 8);
}

// A cursor set while the pointer is over none of the program's windows is made and shown when
// the pointer comes over one.
TEST_F(sdlwindow, ACursorSetWithThePointerElsewhereShowsWhenItComesIn) {
  keepcursor = true;
  ASSERT_TRUE(xmove(winx + winw + 150, winy + winh + 150));
  ASSERT_TRUE(pumpuntil([] { return SDL_GetMouseFocus() == nullptr; }, 3000));
  HCURSOR other = madecursor(7, 9);
  SetCursor(other);
  pumpfor(100);
  EXPECT_EQ(sdl().cursors.count(other), 0u);
  XFixesCursorImage* img = nullptr;
  EXPECT_TRUE(cursorover(img, 7, 9));
  if (img) XFree(img);
  EXPECT_EQ(sdl().cursors.count(other), 1u);
  DestroyCursor(other);
}

// The cursor goes to the screen with the frames: one set and taken back before the next frame
// (a wait cursor around a short piece of work) is never made or sent; one set and kept shows.
TEST_F(sdlwindow, ACursorTakenBackBeforeTheNextFrameIsNeverSent) {
  keepcursor = true;
  SetCursor(cursor);
  XFixesCursorImage* img = nullptr;
  ASSERT_TRUE(cursorover(img, 3, 5));
  HCURSOR other = madecursor(7, 9);
  SetCursor(other);
  SetCursor(cursor);
  pumpfor(100);
  EXPECT_EQ(sdl().cursors.count(other), 0u);
  SetCursor(other);
  EXPECT_TRUE(cursorover(img, 7, 9));
  if (img) XFree(img);
  DestroyCursor(other);
}

TEST_F(sdlwindow, CreatedCursorIsTheServersCursorOverTheWindow) {
  XFixesCursorImage* img = nullptr;
  ASSERT_TRUE(cursorover(img, 3, 5));
  auto px = [&](int x, int y) { return uint32_t(img->pixels[y * 32 + x]); };
  EXPECT_EQ(px(2, 2), 0xFF000000u);   // black
  EXPECT_EQ(px(12, 2), 0xFFFFFFFFu);  // white
  EXPECT_EQ(px(20, 2) >> 24, 0u);     // transparent
  EXPECT_EQ(px(2, 20) >> 24, 0u);

  // No cursor: the pointer is hidden.
  SetCursor(nullptr);
  auto hidden = [&] {
    if (img) XFree(img);
    img = XFixesGetCursorImage(dpy);
    if (!img) return false;
    for (int i = 0; i < img->width * img->height; ++i)
      if (img->pixels[i] >> 24) return false;
    return true;
  };
  EXPECT_TRUE(pumpuntil(hidden, 3000));
  // The same cursor again after hiding the pointer shows it again.
  SetCursor(cursor);
  EXPECT_TRUE(cursorover(img, 3, 5));
  if (img) XFree(img);
}

}  // namespace
