#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/win.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"
#include "platform/win32/handles.h"
#include "platform/win32/window_internal.h"
#include "tests/platform/window_fixture.h"

using namespace plat;

namespace {

class messages : public wintest {};

TEST_F(messages, CreateSendsWmCreateInsideTheCallAndMinusOneAborts) {
  HWND w = mkwin({10, 10, 110, 60});
  ASSERT_NE(w, nullptr);
  std::vector<msgrec> all = got(w);
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0].msg, UINT(WM_NCCREATE));
  EXPECT_EQ(all[1].msg, UINT(WM_CREATE));
  recordcreate(-1);
  int before = handlecount(hkind::window);
  EXPECT_EQ(mkwin({0, 0, 10, 10}), nullptr);
  EXPECT_EQ(handlecount(hkind::window), before);
  recordcreate(0);  // anything but -1 creates the window
  EXPECT_NE(mkwin({0, 0, 10, 10}), nullptr);
}

TEST_F(messages, PostedAndInputBeforePaintBeforeTimer) {
  HWND w = mkwin({0, 0, 100, 100});  // shown: its paint is pending
  SetTimer(w, 1, 200, nullptr);
  Sleep(300);  // the timer is due
  PostMessageA(w, WM_USER, 7, 0);
  hlmove(w, 5, 5);
  PostMessageA(w, WM_USER + 1, 0, 0);
  MSG m;
  UINT order[] = {WM_USER, WM_MOUSEMOVE, WM_USER + 1, WM_PAINT, WM_TIMER};
  for (UINT want : order) {
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, want);
    EXPECT_EQ(m.hwnd, w);
    DispatchMessageA(&m);
  }
  EXPECT_EQ(count(w, WM_PAINT), 1);
  EXPECT_EQ(GET_X_LPARAM(got(w, WM_MOUSEMOVE)[0].lp), 5);
  // Nothing left: the headless loop ends instead of blocking.
  EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
}

TEST_F(messages, OnePaintPerInvalidWindow) {
  HWND a = mkwin({0, 0, 50, 50});
  HWND b = mkwin({100, 0, 150, 50});
  InvalidateRect(a, nullptr, TRUE);
  RECT part = {5, 5, 10, 10};
  InvalidateRect(a, &part, FALSE);
  InvalidateRect(b, &part, FALSE);
  hlpump();
  EXPECT_EQ(count(a, WM_PAINT), 1);
  EXPECT_EQ(count(b, WM_PAINT), 1);
  EXPECT_EQ(got(a, WM_PAINT)[0].paint.right, 50);
  EXPECT_EQ(count(a, WM_ERASEBKGND), 1);
}

TEST_F(messages, APaintDrawsOnlyIntoItsUpdateRectangle) {
  HWND w = mkwin({0, 0, 100, 100});
  recordcolor(w, RGB(255, 0, 0));
  hlpump();
  recordcolor(w, RGB(0, 0, 255));
  RECT part = {10, 10, 20, 30};
  InvalidateRect(w, &part, FALSE);
  hlpump();
  hlimage img = hlsnap(w);
  EXPECT_EQ(img.at(10, 10), RGB(0, 0, 255));
  EXPECT_EQ(img.at(19, 29), RGB(0, 0, 255));
  EXPECT_EQ(img.at(20, 29), RGB(255, 0, 0));
  EXPECT_EQ(img.at(19, 30), RGB(255, 0, 0));
  EXPECT_EQ(got(w, WM_PAINT).back().paint.bottom, 30);
}

TEST_F(messages, NoCallPaintsSynchronouslyButUpdateWindow) {
  HWND w = mkwin({0, 0, 100, 100}, WS_POPUP);
  ShowWindow(w, SW_SHOW);
  SetWindowPos(w, HWND_TOP, 10, 10, 120, 90, SWP_SHOWWINDOW);
  SetWindowRgn(w, CreateRectRgn(0, 0, 50, 50), TRUE);
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE);
  EnableWindow(w, FALSE);
  EXPECT_EQ(count(w, WM_PAINT), 0);
  UpdateWindow(w);
  EXPECT_EQ(count(w, WM_PAINT), 1);
  EXPECT_EQ(hlpump(), 0);  // UpdateWindow left nothing to paint
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE);
  EXPECT_EQ(count(w, WM_PAINT), 1);
  hlpump();
  EXPECT_EQ(count(w, WM_PAINT), 2);
}

TEST_F(messages, ACallThatChangesNothingInvalidatesNothing) {
  HWND w = mkwin({0, 0, 100, 100});
  HWND b = CreateWindowExA(0, "button", "B", WS_CHILD | WS_VISIBLE, 5, 5, 30, 20, w, nullptr, nullptr, nullptr);
  hlpump();
  clearlog();
  ShowWindow(w, SW_SHOW);
  ShowWindow(w, SW_SHOWNORMAL);
  EnableWindow(w, TRUE);
  EnableWindow(b, TRUE);
  SetWindowTextA(b, "B");
  SetWindowPos(w, HWND_TOP, 0, 0, 100, 100, 0);
  EXPECT_EQ(hlpump(), 0);
  EnableWindow(b, FALSE);
  EXPECT_EQ(hlpump(), 1);  // the button shows its new state
}

TEST_F(messages, ShowingPaintsTheWholeClientWhateverTheRegion) {
  HWND w = mkwin({0, 0, 80, 60}, WS_POPUP);
  SetWindowRgn(w, CreateRectRgn(0, 0, 10, 10), FALSE);
  hlpump();
  EXPECT_EQ(count(w, WM_PAINT), 0);  // hidden windows get no paint
  ShowWindow(w, SW_SHOW);
  hlpump();
  ASSERT_EQ(count(w, WM_PAINT), 1);
  RECT r = got(w, WM_PAINT)[0].paint;
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 80);
  EXPECT_EQ(r.bottom, 60);
}

TEST_F(messages, TimersTickEvery200MsOnTheVirtualClock) {
  HWND w = mkwin({0, 0, 10, 10});
  EXPECT_EQ(SetTimer(w, 1, 200, nullptr), UINT_PTR(1));
  hladvance(1000);
  std::vector<msgrec> ticks = got(w, WM_TIMER);
  ASSERT_EQ(ticks.size(), 5u);
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_EQ(ticks[i].tick, DWORD(200 * (i + 1)));
    EXPECT_EQ(ticks[i].wp, WPARAM(1));
  }
  // A late timer does not catch up: one tick, however long the wait.
  Sleep(1000);
  hlpump();
  EXPECT_EQ(count(w, WM_TIMER), 6);
  EXPECT_TRUE(KillTimer(w, 1));
  EXPECT_FALSE(KillTimer(w, 1));
  EXPECT_FALSE(KillTimer(w, 99));
  EXPECT_FALSE(KillTimer(nullptr, 5));
  hladvance(1000);
  EXPECT_EQ(count(w, WM_TIMER), 6);
}

TEST_F(messages, SettingATimerAgainRestartsIt) {
  HWND w = mkwin({0, 0, 10, 10});
  SetTimer(w, 1, 200, nullptr);
  hladvance(150);
  SetTimer(w, 1, 200, nullptr);
  hladvance(150);
  EXPECT_EQ(count(w, WM_TIMER), 0);
  hladvance(50);
  EXPECT_EQ(count(w, WM_TIMER), 1);
}

TEST_F(messages, QuitComesAfterPostedMessagesWithItsCode) {
  HWND w = mkwin({0, 0, 10, 10});
  hlpump();
  PostQuitMessage(3);
  PostMessageA(w, WM_USER, 0, 0);
  MSG m;
  ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, UINT(WM_USER));
  EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, UINT(WM_QUIT));
  EXPECT_EQ(m.wParam, WPARAM(3));
}

TEST_F(messages, DefaultProcedure) {
  HWND w = mkwin({0, 0, 40, 40});
  EXPECT_EQ(DefWindowProcA(w, WM_NCCREATE, 0, 0), TRUE);
  hlpump();
  // WM_ERASEBKGND filled the client area with the class brush (COLOR_BTNFACE).
  EXPECT_EQ(hlpixel(w, 20, 20), RGB(255, 255, 255));  // the recorder then painted it white
  HDC dc = GetDC(w);
  EXPECT_EQ(DefWindowProcA(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
  ReleaseDC(w, dc);
  EXPECT_EQ(hlpixel(w, 20, 20), GetSysColor(COLOR_BTNFACE));
  SendMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_FALSE(hlvisible(w));
  EXPECT_EQ(count(w, WM_DESTROY), 1);
}

TEST_F(messages, AProcedureThatDoesNotAnswerAPaintIsNotPaintedForEver) {
  HWND w = mkwin({0, 0, 40, 40});
  recordhook(w, WM_PAINT, [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
  EXPECT_EQ(hlpump(), 1);
}

// A paint that resizes its window before drawing, as a window laying itself out at its first
// paint does: what it draws after the resize is on the window (seen before the paint the resize
// asks for), within the part it was asked to paint, whether the window grew or shrank that way.
TEST_F(messages, APaintDrawsOnItsWindowAfterResizingIt) {
  static int tall;
  static hlimage drawn;
  for (bool grow : {true, false}) {
    SCOPED_TRACE(grow ? "taller and narrower" : "shorter and wider");
    tall = grow ? 100 : 30;
    drawn = {};
    HWND w = mkwin({0, 0, 100, 60});
    recordhook(w, WM_PAINT, [](HWND h, UINT, WPARAM, LPARAM) -> LRESULT {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      if (drawn.px.empty()) {
        SetWindowPos(h, nullptr, 0, 0, tall == 100 ? 60 : 140, tall, SWP_NOMOVE | SWP_NOZORDER);
        HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
        RECT all = {0, 0, 200, 200};
        FillRect(dc, &all, b);
        DeleteObject(b);
        EndPaint(h, &ps);
        drawn = hlsnap(h);
        return 0;
      }
      EndPaint(h, &ps);
      return 0;
    });
    hlpump();
    ASSERT_FALSE(drawn.px.empty());
    EXPECT_EQ(drawn.at(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(drawn.at(55, 25), RGB(0, 0, 255));
    // Beyond the part asked for: as the window was made.
    uint32_t beyond = grow ? drawn.at(10, 80) : drawn.at(120, 10);
    EXPECT_NE(beyond, RGB(0, 0, 255));
    DestroyWindow(w);
  }
}

// A window makes its pixels when first drawn on, shown or read, at its size then: one sized
// again before that never has pixels at the size it was made with. What shows is the same: the
// frame with the latest title, white within, what a DC taken before drew, and a copy from the
// window's DC reads those pixels.
TEST_F(messages, AWindowMakesItsPixelsWhenFirstNeeded) {
  HWND w = CreateWindowExA(0, recclass, "Before", WS_CAPTION, 0, 0, 120, 80, nullptr, nullptr,
                           nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  HDC early = GetDC(w);
  SetWindowPos(w, nullptr, 0, 0, 90, 110, SWP_NOMOVE | SWP_NOZORDER);
  SetWindowTextA(w, "After");
  EXPECT_EQ(winget(w)->surface, nullptr);
  HBRUSH b = CreateSolidBrush(RGB(0, 128, 0));
  RECT r = {5, 5, 15, 15};
  FillRect(early, &r, b);
  DeleteObject(b);
  ReleaseDC(w, early);
  ASSERT_NE(winget(w)->surface, nullptr);
  EXPECT_EQ(cairo_image_surface_get_width(winget(w)->surface), 90);
  EXPECT_EQ(cairo_image_surface_get_height(winget(w)->surface), 110);
  hlimage img = hlsnap(w);
  EXPECT_EQ(img.at(8, 8), RGB(0, 128, 0));
  EXPECT_EQ(img.at(40, 60), RGB(255, 255, 255));
  EXPECT_NE(img.atwin(40, 2), RGB(255, 255, 255));  // the caption bar
  EXPECT_EQ(hltext(w), "After");
  // Read before anything drew: white, through the window's own DC.
  HWND fresh = CreateWindowExA(0, recclass, "", WS_POPUP, 0, 0, 30, 30, nullptr, nullptr,
                               nullptr, nullptr);
  HDC from = GetDC(fresh);
  HDC mem = CreateCompatibleDC(from);
  HBITMAP bmp = CreateCompatibleBitmap(from, 30, 30);
  HGDIOBJ old = SelectObject(mem, bmp);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT all = {0, 0, 30, 30};
  FillRect(mem, &all, red);
  DeleteObject(red);
  EXPECT_TRUE(BitBlt(mem, 0, 0, 30, 30, from, 0, 0, SRCCOPY));
  cairo_surface_t* got = bitmapsurface(bmp);
  ASSERT_NE(got, nullptr);
  cairo_surface_flush(got);
  EXPECT_EQ(surfrow(got, 10)[10] & 0xFFFFFF, 0xFFFFFFu);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(fresh, from);
}

TEST_F(messages, ChildrenArePaintedOverTheirParent) {
  HWND p = mkwin({0, 0, 100, 100});
  HWND c = mkwin({10, 10, 30, 30}, WS_CHILD | WS_VISIBLE, p, 5);
  recordcolor(p, RGB(255, 0, 0));
  recordcolor(c, RGB(0, 0, 255));
  hlpump();
  EXPECT_EQ(hlpixel(p, 20, 20), RGB(0, 0, 255));
  EXPECT_EQ(hlpixel(p, 50, 50), RGB(255, 0, 0));
  // The parent's later paints do not wipe the child.
  InvalidateRect(p, nullptr, TRUE);
  hlpump();
  EXPECT_EQ(count(c, WM_PAINT), 1);
  EXPECT_EQ(hlpixel(p, 20, 20), RGB(0, 0, 255));
  ShowWindow(c, SW_HIDE);
  EXPECT_EQ(hlpixel(p, 20, 20), RGB(255, 0, 0));
}

TEST_F(messages, DestroyingAParentDestroysItsChildrenAndTheirTimers) {
  HWND p = mkwin({0, 0, 100, 100});
  HWND c = mkwin({10, 10, 30, 30}, WS_CHILD | WS_VISIBLE, p, 5);
  SetTimer(c, 2, 100, nullptr);
  PostMessageA(c, WM_USER, 0, 0);
  EXPECT_TRUE(DestroyWindow(p));
  EXPECT_EQ(count(p, WM_DESTROY), 1);
  EXPECT_EQ(count(c, WM_DESTROY), 1);
  EXPECT_EQ(handlecount(hkind::window), 0);
  hladvance(500);
  EXPECT_EQ(count(c, WM_TIMER), 0);
  EXPECT_EQ(count(c, WM_USER), 0);
}

TEST_F(messages, StaleAndNullHandlesDoNothing) {
  HWND w = mkwin({0, 0, 40, 40});
  ASSERT_TRUE(DestroyWindow(w));
  HWND reuse = mkwin({0, 0, 40, 40});  // may take the freed slot: the old handle stays dead
  ASSERT_NE(reuse, w);
  for (HWND h : {w, static_cast<HWND>(nullptr)}) {
    RECT r;
    POINT pt = {0, 0};
    PAINTSTRUCT ps;
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(EnableWindow(h, FALSE));
    EXPECT_FALSE(SetWindowPos(h, HWND_TOP, 0, 0, 5, 5, 0));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_FALSE(GetClientRect(h, &r));
    EXPECT_FALSE(ClientToScreen(h, &pt));
    EXPECT_FALSE(SetWindowTextA(h, "x"));
    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
    EXPECT_FALSE(UpdateWindow(h));
    EXPECT_EQ(BeginPaint(h, &ps), nullptr);
    EXPECT_EQ(SetWindowRgn(h, nullptr, TRUE), 0);
    EXPECT_FALSE(IsIconic(h));
    EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
    EXPECT_FALSE(RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE));
  }
  EXPECT_FALSE(PostMessageA(w, WM_USER, 0, 0));
  EXPECT_EQ(SetTimer(w, 1, 100, nullptr), UINT_PTR(0));
  EXPECT_EQ(GetDC(w), nullptr);
  EXPECT_EQ(SetFocus(w), nullptr);
  EXPECT_EQ(CreateWindowExA(0, recclass, "", WS_CHILD, 0, 0, 5, 5, w, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowExA(0, "nosuchclass", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(count(reuse, WM_USER), 0);
}

TEST_F(messages, ClassesAreRegisteredOnce) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "REctest";  // names ignore case
  EXPECT_EQ(RegisterClassA(&wc), 0);
  wc.lpszClassName = "another";
  EXPECT_NE(RegisterClassA(&wc), 0);
  wc.lpfnWndProc = nullptr;
  wc.lpszClassName = "noproc";
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_EQ(RegisterClassA(nullptr), 0);
}

TEST_F(messages, PositionTextAndFocus) {
  HWND w = mkwin({100, 50, 300, 250}, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU);
  RECT r, c;
  GetWindowRect(w, &r);
  GetClientRect(w, &c);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.bottom, 250);
  EXPECT_EQ(c.right, 200 - 12);
  EXPECT_EQ(c.bottom, 200 - 38);
  POINT p = {0, 0};
  ClientToScreen(w, &p);
  EXPECT_EQ(p.x, 106);
  EXPECT_EQ(p.y, 82);
  ScreenToClient(w, &p);
  EXPECT_EQ(p.x, 0);
  SetWindowPos(w, HWND_TOP, 0, 0, 250, 260, SWP_NOMOVE);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.right, 350);
  msgrec sz = got(w, WM_SIZE).back();
  EXPECT_EQ(LOWORD(sz.lp), 250 - 12);
  SetWindowTextA(w, "Title");
  EXPECT_EQ(hltext(w), "Title");
  HWND c1 = mkwin({5, 5, 20, 20}, WS_CHILD | WS_VISIBLE, w, 1);
  EXPECT_EQ(GetFocus(), w);  // the shown window took the focus
  EXPECT_EQ(SetFocus(c1), w);
  EXPECT_EQ(count(w, WM_KILLFOCUS), 1);
  EXPECT_EQ(count(c1, WM_SETFOCUS), 1);
  GetWindowRect(c1, &r);
  EXPECT_EQ(r.left, 111);
  EXPECT_EQ(r.top, 87);
}

}  // namespace

namespace {

// A program's own loop, driven by the idle callback as a player would: the close box asks a
// question in a box, Yes destroys the window, WM_DESTROY ends the loop.
LRESULT quitproc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CLOSE) {
    if (MessageBoxA(nullptr, "Quit?", "Game", MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2) == IDYES) DestroyWindow(h);
    return 0;
  }
  if (msg == WM_DESTROY) {
    KillTimer(h, 1);
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(h, msg, wp, lp);
}

// A tip (a pop-up without a caption) stays above the program's captioned windows, also when
// one of them is put on top; topmost windows stay above both.
TEST_F(messages, TipsStayAboveTheCaptionedWindows) {
  HWND main = mkwin({0, 0, 300, 300}, WS_POPUP | WS_VISIBLE | WS_CAPTION);
  HWND tip = mkwin({10, 10, 60, 30}, WS_POPUP | WS_DISABLED);
  HWND box = mkwin({50, 50, 200, 150}, WS_POPUP | WS_VISIBLE | WS_CAPTION);
  SetWindowPos(tip, HWND_TOP, 10, 10, 50, 20, SWP_SHOWWINDOW);
  SetWindowPos(main, HWND_TOP, 0, 0, 300, 300, 0);
  EXPECT_EQ(wintoplevels(), (std::vector<HWND>{box, main, tip}));
  HWND top = CreateWindowExA(WS_EX_TOPMOST, recclass, "", WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0, 10, 10,
                             nullptr, nullptr, nullptr, nullptr);
  SetWindowPos(tip, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(wintoplevels(), (std::vector<HWND>{box, main, tip, top}));
}

// When the window with the focus is hidden or destroyed, the focus goes back to the main
// window (the first captioned one still shown); a disabled tip shown never takes it.
TEST_F(messages, TheFocusReturnsToTheMainWindow) {
  HWND main = mkwin({0, 0, 300, 300}, WS_POPUP | WS_VISIBLE | WS_CAPTION);
  HWND tip = mkwin({10, 10, 60, 30}, WS_POPUP | WS_DISABLED);
  HWND other = mkwin({50, 50, 200, 150}, WS_POPUP | WS_VISIBLE | WS_CAPTION);
  EXPECT_EQ(GetFocus(), main);
  SetFocus(other);
  ShowWindow(other, SW_HIDE);
  EXPECT_EQ(GetFocus(), main);
  ShowWindow(other, SW_SHOW);
  SetFocus(other);
  DestroyWindow(other);
  EXPECT_EQ(GetFocus(), main);
  HWND child = mkwin({5, 5, 20, 20}, WS_CHILD | WS_VISIBLE, main, 1);
  SetFocus(child);
  ShowWindow(child, SW_HIDE);
  EXPECT_EQ(GetFocus(), main);
  SetWindowPos(tip, HWND_TOP, 10, 10, 50, 20, SWP_SHOWWINDOW);
  SetWindowPos(tip, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
  EXPECT_EQ(GetFocus(), main);
  EXPECT_EQ(count(tip, WM_SETFOCUS), 0);
}

TEST_F(messages, AProgramLoopRunsUntilItsWindowIsClosed) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = quitproc;
  wc.lpszClassName = "quitter";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND w = CreateWindowExA(0, "quitter", "Game", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 60, 60,
                           300, 200, nullptr, nullptr, nullptr, nullptr);
  SetTimer(w, 1, 200, nullptr);
  int step = 0;
  hlboxanswer(IDNO);
  hlboxanswer(IDYES);
  hlidle([&step, w]() {
    ++step;
    if (step > 3) return false;  // the loop should have ended: stop it
    hladvance(200);
    hldownwin(w, 300 - 18, 18);  // the close box
    hlupwin(w, 300 - 18, 18);
    return true;
  });
  MSG m;
  int n = 0;
  while (GetMessageA(&m, nullptr, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
    ++n;
  }
  EXPECT_EQ(step, 2);  // No the first time, Yes the second
  EXPECT_EQ(m.wParam, WPARAM(0));
  EXPECT_EQ(handlecount(hkind::window), 0);
  ASSERT_EQ(hlboxes().size(), 2u);
  EXPECT_EQ(hlboxes()[0].answer, IDNO);
  EXPECT_GT(n, 2);
}

}  // namespace
