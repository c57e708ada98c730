// What the X server shows after every kind of frame: the window's pixels read back from the
// server equal the layer's composition of it after a first paint, a full repaint, changes of a
// pixel, of the first and last rows and columns, of two places at once, of a child, a real
// click, a resize with a new region, the window covered and uncovered, and the window moved;
// after each kind of drawing onto the window outside a paint, and a child moved, hidden, shown
// and given a region, and another region of the same size.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/win.h"
#include "platform/win32/ui_internal.h"
#include "tests/platform/drawings_fixture.h"
#include "tests/sdl/xvfb_fixture.h"

using namespace plat;

namespace {

struct block {
  RECT r;  // client coordinates
  COLORREF c;
};
COLORREF background = RGB(0x20, 0x40, 0xC0);
std::vector<block> blocks;  // painted over the background, in order

LRESULT CALLBACK blockproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_LBUTTONUP) {
    // A click paints a small block where it lands, as a cell takes its digit.
    RECT r = {GET_X_LPARAM(lp) - 3, GET_Y_LPARAM(lp) - 2, GET_X_LPARAM(lp) + 4, GET_Y_LPARAM(lp) + 3};
    blocks.push_back({r, RGB(0xF0, 0xF0, 0x10)});
    InvalidateRect(h, &r, FALSE);
    return 0;
  }
  if (msg != WM_PAINT) return DefWindowProcA(h, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT c;
  GetClientRect(h, &c);
  HBRUSH b = CreateSolidBrush(background);
  FillRect(dc, &c, b);
  DeleteObject(b);
  for (const block& k : blocks) {
    HBRUSH kb = CreateSolidBrush(k.c);
    FillRect(dc, &k.r, kb);
    DeleteObject(kb);
  }
  EndPaint(h, &ps);
  return 0;
}

constexpr int winx = 100, winy = 80, winw = 400, winh = 300;
const char* const title = "Frames";

HRGN shape(int w, int h) {
  // The caption band stays whole; the lower corners are cut off.
  HRGN r = CreateEllipticRgn(0, 0, w, h);
  HRGN top = CreateRectRgn(0, 0, w, 60);
  CombineRgn(r, r, top, RGN_OR);
  DeleteObject(top);
  return r;
}

class sdlframes : public xvfbtest {
 protected:
  HWND main = nullptr, button = nullptr;

  void SetUp() override {
    xvfbtest::SetUp();
    blocks.clear();
    background = RGB(0x20, 0x40, 0xC0);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = blockproc;
    wc.lpszClassName = "framestest";
    RegisterClassA(&wc);
    main = CreateWindowExA(0, "framestest", title, WS_POPUP | WS_CAPTION | WS_SYSMENU, winx, winy, winw, winh,
                           nullptr, nullptr, nullptr, nullptr);
    SetWindowRgn(main, shape(winw, winh), TRUE);
    button = CreateWindowExA(0, "button", "Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 200, 100, 30, main,
                             nullptr, nullptr, nullptr);
    ShowWindow(main, SW_SHOW);
    ASSERT_TRUE(pumpuntil([] { return xfind(dpy, title) != 0; }, 5000)) << "window never appeared";
  }

  // The server shows the window as the layer composes it, after the loop has run a while.
  void shows(const char* after) {
    int wrong = 0;
    EXPECT_TRUE(pumpuntil([&] { return (wrong = xpixelswrong(main)) == 0; }, 3000))
        << after << ": " << wrong << " pixels differ";
  }

  void paint(const RECT* part) {
    InvalidateRect(main, part, FALSE);
    UpdateWindow(main);
  }
};

TEST_F(sdlframes, ServerShowsEveryFrameAsTheLayerComposesIt) {
  shows("the first paint");
  background = RGB(0x30, 0x90, 0x50);
  paint(nullptr);
  shows("a full repaint");

  RECT c;
  GetClientRect(main, &c);
  // Changes, each painted through its own box.
  const std::vector<std::vector<block>> changes = {
      {{{200, 100, 201, 101}, RGB(0xFF, 0, 0)}},
      {{{0, 0, c.right, 1}, RGB(0xFF, 0xFF, 0xFF)}},
      {{{150, c.bottom - 1, 250, c.bottom}, RGB(0, 0, 0)}},
      {{{c.right - 1, 10, c.right, 40}, RGB(0xFF, 0, 0xFF)}},
      {{{0, 50, 1, 51}, RGB(0, 0xFF, 0xFF)}},
      {{{30, 20, 60, 25}, RGB(0x80, 0, 0)}, {{300, 150, 310, 190}, RGB(0, 0x80, 0)}},
  };
  for (const std::vector<block>& change : changes) {
    for (const block& k : change) {
      blocks.push_back(k);
      paint(&k.r);
    }
    shows("a part repainted");
  }

  SetWindowTextA(button, "Gone");
  shows("a child repainted");

  POINT p = {250, 120};
  ClientToScreen(main, &p);
  ASSERT_TRUE(xclick(p.x, p.y));
  ASSERT_TRUE(pumpuntil([] { return blocks.back().c == RGB(0xF0, 0xF0, 0x10); }, 3000));
  shows("a real click");

  SetWindowPos(main, nullptr, winx, winy, winw + 60, winh + 40, SWP_NOZORDER);
  SetWindowRgn(main, shape(winw + 60, winh + 40), TRUE);
  shows("a resize with a new region");
  blocks.push_back({{100, 100, 110, 300}, RGB(0x10, 0x10, 0x10)});
  paint(nullptr);
  shows("a repaint after the resize");

  // Another program's window over ours, then taken away: the server asks for the pixels again.
  Window cover = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), winx + 50, winy + 40, 200, 150, 0, 0, 0xFF00FF);
  XMapRaised(dpy, cover);
  XSync(dpy, False);
  pumpfor(200);
  XUnmapWindow(dpy, cover);
  XSync(dpy, False);
  shows("uncovered");
  XDestroyWindow(dpy, cover);
  XSync(dpy, False);

  SetWindowPos(main, nullptr, winx + 70, winy + 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  shows("moved");
}

// A frame is handed to the server and the paint returns, the server not having taken it yet
// (here: stopped, then let go on after three seconds); the server shows it once it goes on.
TEST_F(sdlframes, AFrameIsHandedOverWithoutWaitingForTheServer) {
  shows("the first paint");
  pumpfor(50);
  using clk = std::chrono::steady_clock;
  ASSERT_EQ(kill(serverpid(), SIGSTOP), 0);
  clk::time_point stopped = clk::now();
  std::atomic<bool> painted{false};
  std::thread resume([&] {
    while (!painted && clk::now() < stopped + std::chrono::seconds(3))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(serverpid(), SIGCONT);
  });
  blocks.push_back({{10, 70, 90, 120}, RGB(0xFF, 0x80, 0)});
  paint(nullptr);
  clk::duration took = clk::now() - stopped;
  painted = true;
  resume.join();
  EXPECT_LT(took, std::chrono::seconds(2));
  shows("the server went on");
}

// Each drawing alone, so that no other one tells the rows it drew on.
TEST_F(sdlframes, ServerShowsEveryKindOfDrawingAndOfChangeOfTheWindows) {
  shows("the first paint");
  for (const windrawing& d : windrawings()) {
    d.act(main);
    shows(d.what);
  }
  SetWindowPos(button, nullptr, 40, 180, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  shows("the child moved");
  ShowWindow(button, SW_HIDE);
  shows("the child hidden");
  drawfill(button, {0, 0, 100, 30}, RGB(0, 90, 90));
  ShowWindow(button, SW_SHOW);
  shows("the child drawn while hidden, then shown");
  SetWindowRgn(button, CreateEllipticRgn(0, 0, 100, 30), TRUE);
  shows("the child given a region");
  SetWindowRgn(main, CreateRectRgn(10, 0, winw - 10, winh), TRUE);
  shows("another region of the same size");
}

}  // namespace
