// The keyboard focus, the stacking and the showing of the game's windows on a real X server,
// with and without a window manager (openbox): tips and the splash never take the focus, the
// focus comes back to the main window when a window of ours that had it goes, tips stay above
// the main window, and a window shown and painted is on the screen before the loop waits. The
// pointer rests over the root window, so that only the focus brings keys to the game.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <set>
#include <string>
#include <type_traits>

#include "platform/win.h"
#include "platform/win32/ui_internal.h"
#include "tests/sdl/xvfb_fixture.h"

using namespace plat;

namespace {

constexpr COLORREF maincolour = RGB(0x20, 0x40, 0xC0), tipcolour = RGB(0xFF, 0xFF, 0xC0);
std::set<HWND> popups;  // painted in the tip colour

LRESULT CALLBACK paintproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return DefWindowProcA(h, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT c;
  GetClientRect(h, &c);
  HBRUSH b = CreateSolidBrush(popups.count(h) ? tipcolour : maincolour);
  FillRect(dc, &c, b);
  DeleteObject(b);
  EndPaint(h, &ps);
  return 0;
}

template <class withwm>
class focus : public xvfbtest {
 protected:
  static void SetUpTestSuite() { startup(withwm::value); }
  HWND main = nullptr;

  void SetUp() override {
    xvfbtest::SetUp();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = paintproc;
    wc.lpszClassName = "focustest";
    RegisterClassA(&wc);
    main = CreateWindowExA(0, "focustest", "Main", WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 400, 300,
                           nullptr, nullptr, nullptr, nullptr);
    ShowWindow(main, SW_SHOW);
    ASSERT_TRUE(pumpuntil([] { return xfind(dpy, "Main") != 0; }, 5000));
    ASSERT_TRUE(xmove(1000, 740));
    ASSERT_TRUE(pumpuntil([this] { return xfocus() == xfind(dpy, "Main"); }, 5000)) << "the main window has no focus";
  }

  // A pop-up without a caption, disabled, as the game's tips and splash are.
  HWND popup(const char* name, RECT r) {
    HWND h = CreateWindowExA(0, "focustest", name, WS_POPUP | WS_DISABLED, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
    popups.insert(h);
    return h;
  }

  static Window xfocus() {
    Window f = None;
    int revert = 0;
    XGetInputFocus(dpy, &f, &revert);
    return f;
  }

  // A real key press reaches the game.
  static bool keyreaches() {
    GetAsyncKeyState('3');
    if (!xdo({"key", "3"})) return false;
    return pumpuntil([] { return (GetAsyncKeyState('3') & 1) != 0; }, 2000);
  }
};

using managers = ::testing::Types<std::false_type, std::true_type>;
TYPED_TEST_SUITE(focus, managers);

TYPED_TEST(focus, TipsNeverTakeTheFocusAndKeysStillWork) {
  HWND tip = this->popup("Tip", {150, 150, 250, 170});
  for (int i = 0; i < 3; ++i) {
    SetWindowPos(tip, HWND_TOP, 150, 150, 100, 20, SWP_SHOWWINDOW);
    ASSERT_TRUE(pumpuntil([] { return xfind(xvfbtest::dpy, "Tip") != 0; }, 3000));
    pumpfor(50);
    EXPECT_EQ(this->xfocus(), xfind(xvfbtest::dpy, "Main"));
    SetWindowPos(tip, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    ASSERT_TRUE(pumpuntil([] { return xfind(xvfbtest::dpy, "Tip") == 0; }, 3000));
    EXPECT_TRUE(this->keyreaches()) << "keys lost after tip " << i;
  }
}

// A window that had the focus goes (hidden, or a box closed by a key): the focus is the main
// window's again.
TYPED_TEST(focus, TheFocusComesBackToTheMainWindow) {
  HWND other = CreateWindowExA(0, "focustest", "Other", WS_POPUP | WS_CAPTION | WS_SYSMENU, 300, 200, 200, 150,
                               nullptr, nullptr, nullptr, nullptr);
  ShowWindow(other, SW_SHOW);
  ASSERT_TRUE(pumpuntil([] { return xfind(xvfbtest::dpy, "Other") != 0; }, 3000));
  SetFocus(other);
  pumpuntil([this] { return this->xfocus() == xfind(xvfbtest::dpy, "Other"); }, 2000);
  ShowWindow(other, SW_HIDE);
  pumpfor(100);
  EXPECT_EQ(this->xfocus(), xfind(xvfbtest::dpy, "Main"));
  EXPECT_TRUE(this->keyreaches());
  SetTimer(this->main, 3, 300, xescapetimer);
  EXPECT_EQ(MessageBoxA(nullptr, "Save the grid?", "Box", MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
  pumpfor(100);
  EXPECT_EQ(this->xfocus(), xfind(xvfbtest::dpy, "Main"));
  EXPECT_TRUE(this->keyreaches());
}

// The colour the screen shows at a point.
uint32_t shown(int x, int y) { return xshot(xvfbtest::dpy, x, y, 1, 1).at(0); }

uint32_t rgbof(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TYPED_TEST(focus, ATipStaysAboveTheMainWindow) {
  HWND tip = this->popup("Tip", {150, 150, 250, 170});
  SetWindowPos(tip, HWND_TOP, 150, 150, 100, 20, SWP_SHOWWINDOW);
  ASSERT_TRUE(pumpuntil([] { return shown(200, 160) == rgbof(tipcolour); }, 3000));
  // The game puts its window on top after a grid switch; a click on it raises it too.
  SetWindowPos(this->main, HWND_TOP, 100, 100, 400, 300, 0);
  pumpfor(100);
  EXPECT_EQ(shown(200, 160), rgbof(tipcolour));
  ASSERT_TRUE(xclick(300, 300));
  pumpfor(200);
  EXPECT_EQ(shown(200, 160), rgbof(tipcolour));
  ASSERT_TRUE(xmove(1000, 740));
}

// The splash: shown, painted and hidden again within one stretch of work, the loop never
// waiting, it is on the screen between.
TYPED_TEST(focus, AWindowShownAndUpdatedIsOnTheScreenAtOnce) {
  HWND splash = this->popup("Splash", {200, 200, 400, 280});
  ShowWindow(splash, SW_SHOW);
  UpdateWindow(splash);
  XSync(xvfbtest::dpy, False);
  EXPECT_NE(xfind(xvfbtest::dpy, "Splash"), Window(0));
  EXPECT_EQ(shown(300, 240), rgbof(tipcolour));
  EXPECT_EQ(this->xfocus(), xfind(xvfbtest::dpy, "Main"));
  ShowWindow(splash, SW_HIDE);
  pumpfor(50);
  EXPECT_TRUE(this->keyreaches());
}

}  // namespace
