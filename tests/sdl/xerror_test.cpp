// X errors and the end of windows on a real X server: an error is told in one line and the
// game goes on, and boxes closed by a key in a tight loop, with a tip shown and hidden between,
// never leave an event on its way to a window already destroyed.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/win.h"
#include "tests/sdl/xvfb_fixture.h"


namespace {

class xerrors : public xvfbtest {
 protected:
  HWND main = nullptr, tip = nullptr;
  void SetUp() override {
    xvfbtest::SetUp();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "errortest";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    RegisterClassA(&wc);
    main = CreateWindowExA(0, "errortest", "Main", WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 400, 300,
                           nullptr, nullptr, nullptr, nullptr);
    tip = CreateWindowExA(0, "errortest", "Tip", WS_POPUP | WS_DISABLED, 150, 150, 100, 20, nullptr, nullptr,
                          nullptr, nullptr);
    ShowWindow(main, SW_SHOW);
    ASSERT_TRUE(pumpuntil([] { return xfind(dpy, "Main") != 0; }, 5000));
  }
};

int lines(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST_F(xerrors, AnXErrorIsToldInOneLineAndTheGameGoesOn) {
  ::testing::internal::CaptureStderr();
  XDestroyWindow(dpy, 0x3FFFFF);  // no such window
  XSync(dpy, False);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines(err, "\n"), 1) << err;
  EXPECT_EQ(lines(err, "X error ignored"), 1) << err;
  pumpfor(50);
  EXPECT_NE(xfind(dpy, "Main"), Window(0));
}

TEST_F(xerrors, BoxesCancelledAndTipsShownInATightLoopLeaveNoError) {
  // Another client keeps the server busy, so that it serves its clients in changing order.
  std::atomic<bool> stop = false;
  std::thread busy([&stop] {
    Display* d = XOpenDisplay(display.c_str());
    while (d && !stop) {
      XImage* img = XGetImage(d, DefaultRootWindow(d), 0, 0, 1024, 768, AllPlanes, ZPixmap);
      if (img) XDestroyImage(img);
    }
    if (d) XCloseDisplay(d);
  });
  ::testing::internal::CaptureStderr();
  int cancelled = 0;
  for (int i = 0; i < 60; ++i) {
    SetWindowPos(tip, HWND_TOP, 150 + i % 7, 150, 100, 20, SWP_SHOWWINDOW);
    pumpfor(5);
    SetWindowPos(tip, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    SetTimer(main, 5, 10, xescapetimer);
    if (MessageBoxA(nullptr, "Start a new game?", "Box", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) ++cancelled;
  }
  pumpfor(100);
  stop = true;
  busy.join();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(cancelled, 60);
  EXPECT_EQ(lines(err, "X error"), 0) << err;
}

}  // namespace
