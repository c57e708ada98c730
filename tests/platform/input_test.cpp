/*
 * Feeds simulated keys and pointer events to the windowing layer and checks which window receives
 * them, what is drawn, which cursor shows and how the virtual clock moves. Input enters through
 * the hl calls as queued events, hlpump delivers them, and the tests then read the recorded
 * messages with count and got, or pixels with hlpixel and hlsnap. Many tests pump and clear the
 * log straight after making their windows, so that creation and first-paint messages do not
 * disturb the counts. Handle counts are compared with a value taken earlier to show who frees a
 * region.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/win.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/handles.h"
#include "platform/win32/window_internal.h"
#include "tests/platform/window_fixture.h"

using namespace plat;

namespace {

class input : public wintest {};

bool down(SHORT s) { return (s & 0x8000) != 0; }
// Querying a key clears this bit, so a test that wants both bits must store one result and pass it
// to down and pressed, not query twice.
bool pressed(SHORT s) { return (s & 1) != 0; }

class keylatch : public input, public ::testing::WithParamInterface<int> {};

TEST_P(keylatch, DownNowOrPressedSinceTheLastQuery) {
  int vk = GetParam();
  // The key has to start with neither bit set; a latch left over from earlier input would make the
  // checks below pass for the wrong reason.
  EXPECT_EQ(GetAsyncKeyState(vk), 0);
  hlkeydown(vk);
  SHORT s = GetAsyncKeyState(vk);
  EXPECT_TRUE(down(s));
  EXPECT_TRUE(pressed(s));
  s = GetAsyncKeyState(vk);  // the query cleared the latch
  EXPECT_TRUE(down(s));
  EXPECT_FALSE(pressed(s));
  hlkeyup(vk);
  // The latch was used up by the first query and a release sets none, so the whole value is zero,
  // not just the down bit.
  EXPECT_EQ(GetAsyncKeyState(vk), 0);
  hlkey(vk);  // pressed and released between two queries
  s = GetAsyncKeyState(vk);
  EXPECT_FALSE(down(s));
  EXPECT_TRUE(pressed(s));
  EXPECT_EQ(GetAsyncKeyState(vk), 0);
}

// The digit '0' (0x30) and VK_NUMPAD0 (0x60) are different codes, so the two rows of digits are
// latched separately.
INSTANTIATE_TEST_SUITE_P(keys, keylatch, ::testing::Values('0', '3', '6', VK_NUMPAD0, VK_NUMPAD6, VK_TAB));

TEST_F(input, KeysAreLatchedOneByOne) {
  hlkey('1');
  hlkey('2');
  // Asked in the reverse order of pressing: reading '2' must leave the latch of '1' alone.
  EXPECT_TRUE(pressed(GetAsyncKeyState('2')));
  EXPECT_TRUE(pressed(GetAsyncKeyState('1')));
  EXPECT_EQ(GetAsyncKeyState('3'), 0);
  // '0' is 0x30 and stays held, so a lookup that cut 0x130 down to its low byte would report this
  // key as down.
  hlkeydown('0');
  EXPECT_EQ(GetAsyncKeyState(0x130), 0);  // outside the key codes: never another key
  EXPECT_EQ(GetAsyncKeyState(-1), 0);
}

TEST_F(input, KeyMessagesGoToTheFocus) {
  HWND w = mkwin({0, 0, 50, 50});
  hlkey('4');
  hlpump();
  // ASSERT rather than EXPECT, because the next line reads the first record and there is none if
  // the message did not arrive.
  ASSERT_EQ(count(w, WM_KEYDOWN), 1);
  EXPECT_EQ(got(w, WM_KEYDOWN)[0].wp, WPARAM('4'));
  EXPECT_EQ(count(w, WM_CHAR), 1);
  EXPECT_EQ(count(w, WM_KEYUP), 1);
}

TEST_F(input, SetCursorGoesToTheTopLevelWindowBeforeEveryPointerMessage) {
  HWND p = mkwin({0, 0, 100, 100});
  HWND c = mkwin({10, 10, 40, 40}, WS_CHILD | WS_VISIBLE, p, 3);
  hlpump();
  // The comparison below takes the records of every window, so messages from creating the two
  // windows must be gone first.
  clearlog();
  hlclick(p, 20, 20);  // over the child
  hlpump();
  std::vector<msgrec> log = got(nullptr);
  std::vector<UINT> order;
  for (const msgrec& m : log) order.push_back(m.msg);
  // A click is three pointer events, a move, a press and a release, and a cursor query precedes
  // each of them: six messages in all.
  std::vector<UINT> want = {WM_SETCURSOR, WM_MOUSEMOVE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_SETCURSOR, WM_LBUTTONUP};
  EXPECT_EQ(order, want);
  for (const msgrec& m : got(nullptr, WM_SETCURSOR)) {
    // The query is addressed to the parent, while wParam names the child actually under the
    // pointer; the pointer messages themselves go to the child.
    EXPECT_EQ(m.hwnd, p);
    EXPECT_EQ(reinterpret_cast<HWND>(m.wp), c);
    EXPECT_EQ(LOWORD(m.lp), HTCLIENT);
  }
  for (UINT msg : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) EXPECT_EQ(got(c, msg).size(), 1u);
  msgrec up = got(c, WM_LBUTTONUP)[0];
  // Pointer messages carry coordinates of the receiving window: 20 in the parent minus the child's
  // left edge at 10 gives 10.
  EXPECT_EQ(GET_X_LPARAM(up.lp), 10);
  EXPECT_EQ(GET_Y_LPARAM(up.lp), 10);
}

TEST_F(input, TheClassCursorAppliesUnlessTheWindowSetsItsOwn) {
  HWND w = mkwin({0, 0, 100, 100});
  HCURSOR own = LoadCursorA(nullptr, IDC_WAIT);
  SetCursor(own);
  // A non-zero answer to WM_SETCURSOR means the window has dealt with it, so the wait cursor
  // stays. With the answer 0 further down, the next pointer move brings the class cursor back.
  recordsetcursor(1);  // the window set the cursor itself
  hlmove(w, 10, 10);
  hlpump();
  EXPECT_EQ(hlcursor(), own);
  recordsetcursor(0);
  hlmove(w, 11, 10);
  hlpump();
  EXPECT_EQ(hlcursor(), LoadCursorA(nullptr, IDC_ARROW));
  POINT pt;
  GetCursorPos(&pt);
  // The window sits at the screen's origin, so client x 11 is also screen x 11.
  EXPECT_EQ(pt.x, 11);
}

TEST_F(input, PointerGoesToTheTopmostEnabledVisibleChild) {
  HWND p = mkwin({0, 0, 100, 100});
  HWND low = mkwin({10, 10, 60, 60}, WS_CHILD | WS_VISIBLE, p, 1);
  // The children overlap from 30 to 60 in both directions, so the point 40, 40 lies in both, and
  // the later one is on top. Each step below takes the current receiver out: disabling this one
  // uncovers the lower child, and hiding that one leaves the parent.
  HWND high = mkwin({30, 30, 80, 80}, WS_CHILD | WS_VISIBLE, p, 2);
  hlpump();
  clearlog();
  hlclick(p, 40, 40);
  hlpump();
  EXPECT_EQ(count(high, WM_LBUTTONUP), 1);
  EnableWindow(high, FALSE);
  hlclick(p, 40, 40);
  hlpump();
  // The log is not cleared between the clicks; the count is still 1 because each click is checked
  // on a different window.
  EXPECT_EQ(count(low, WM_LBUTTONUP), 1);
  ShowWindow(low, SW_HIDE);
  hlclick(p, 40, 40);
  hlpump();
  EXPECT_EQ(count(p, WM_LBUTTONUP), 1);
  EXPECT_EQ(GET_X_LPARAM(got(p, WM_LBUTTONUP)[0].lp), 40);
}

TEST_F(input, ADisabledTopLevelWindowTakesNoInput) {
  HWND below = mkwin({0, 0, 100, 100});
  // Covers the first window exactly. Unlike a disabled child, a disabled top-level window swallows
  // the click: nothing passes through to the window below it.
  HWND w = mkwin({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE | WS_DISABLED);
  hlpump();
  clearlog();
  hlclick(w, 10, 10);
  hlpump();
  EXPECT_EQ(count(w, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(count(below, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(count(w, WM_SETCURSOR), 0);
}

TEST_F(input, NoInputArrivesOutsideTheRegion) {
  HWND below = mkwin({0, 0, 100, 100});
  HWND w = mkwin({0, 0, 100, 100});
  // The ellipse is a circle of radius 50 around 50, 50. The point 2, 2 is 48 away on both axes,
  // about 68 in a straight line, and so lies outside.
  HRGN r = CreateEllipticRgn(0, 0, 100, 100);
  // On success the window takes over the region, which is why the test does not delete it.
  ASSERT_EQ(SetWindowRgn(w, r, TRUE), 1);
  hlpump();
  clearlog();
  hlclick(w, 2, 2);  // corner: outside the ellipse, the window below gets it
  hlclick(w, 50, 50);
  hlpump();
  EXPECT_EQ(count(below, WM_LBUTTONUP), 1);
  EXPECT_EQ(count(w, WM_LBUTTONUP), 1);
  EXPECT_EQ(GET_X_LPARAM(got(w, WM_LBUTTONUP)[0].lp), 50);
}

TEST_F(input, NothingIsDrawnOutsideTheRegion) {
  HWND w = mkwin({0, 0, 100, 100});
  recordcolor(w, RGB(0, 128, 0));
  // The right and bottom edges are excluded: the rectangle covers x 10 to 49 and y 10 to 39, so
  // 49, 39 is painted and 50, 39 is not.
  HRGN r = CreateRectRgn(10, 10, 50, 40);
  HRGN r2 = CreateRectRgn(60, 60, 70, 70);
  CombineRgn(r, r, r2, RGN_OR);
  // CombineRgn merged the shape into the first region, so this one still belongs to the test and
  // can go. The first is handed to the window on the next line and must not be deleted here.
  DeleteObject(r2);
  SetWindowRgn(w, r, TRUE);
  hlpump();
  EXPECT_EQ(hlpixel(w, 10, 10), RGB(0, 128, 0));
  EXPECT_EQ(hlpixel(w, 49, 39), RGB(0, 128, 0));
  EXPECT_EQ(hlpixel(w, 65, 65), RGB(0, 128, 0));
  EXPECT_EQ(hlpixel(w, 50, 39), hlnopixel);
  EXPECT_EQ(hlpixel(w, 9, 10), hlnopixel);
  EXPECT_TRUE(hlinregion(w, 10, 10));
  EXPECT_FALSE(hlinregion(w, 50, 10));
  // Nor through a DC: the region clips drawing into the surface itself.
  HDC dc = GetDC(w);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT all = {0, 0, 100, 100};
  FillRect(dc, &all, red);
  DeleteObject(red);
  ReleaseDC(w, dc);
  // The region is removed so that the surface beneath can be read: with it in place, 80, 20 would
  // give hlnopixel whether or not the fill had reached it. FALSE asks for no redraw, which would
  // paint over the evidence.
  SetWindowRgn(w, nullptr, FALSE);
  EXPECT_EQ(hlpixel(w, 20, 20), RGB(255, 0, 0));
  EXPECT_NE(hlpixel(w, 80, 20), RGB(255, 0, 0));
}

TEST_F(input, TheWindowOwnsItsRegion) {
  HWND w = mkwin({0, 0, 100, 100});
  int before = handlecount(hkind::region);
  HRGN r = CreateRectRgn(0, 0, 50, 50);
  SetWindowRgn(w, r, FALSE);
  EXPECT_FALSE(DeleteObject(r));  // fails harmlessly
  EXPECT_TRUE(hlinregion(w, 10, 10));
  SetWindowRgn(w, CreateRectRgn(0, 0, 20, 20), FALSE);  // the first region is freed
  // Two regions were made since the count was taken, and replacing the first freed it, so one
  // remains.
  EXPECT_EQ(handlecount(hkind::region), before + 1);
  SetWindowRgn(w, nullptr, FALSE);
  EXPECT_EQ(handlecount(hkind::region), before);
  EXPECT_FALSE(hlhasregion(w));
  // Without a region the whole window counts as inside, even a point that both earlier regions
  // left out.
  EXPECT_TRUE(hlinregion(w, 90, 90));
  HRGN stale = CreateRectRgn(0, 0, 5, 5);
  DeleteObject(stale);
  // A handle whose region has been deleted is refused with 0.
  EXPECT_EQ(SetWindowRgn(w, stale, FALSE), 0);
  SetWindowRgn(w, CreateRectRgn(0, 0, 20, 20), FALSE);
  DestroyWindow(w);
  // Destroying the window frees the region it holds, so the count is back at its start.
  EXPECT_EQ(handlecount(hkind::region), before);
}

TEST_F(input, TheEmptyRegionHidesTheWholeWindow) {
  HWND w = mkwin({0, 0, 60, 60}, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU);
  SetWindowRgn(w, CreateRectRgn(0, 0, 0, 0), TRUE);
  hlpump();
  clearlog();
  hlimage img = hlsnap(w);
  // Without this check an empty image would let the loop below pass with no pixel looked at.
  ASSERT_EQ(img.w, 60);
  for (uint32_t px : img.px) ASSERT_EQ(px, hlnopixel);
  hlclick(w, 10, 10);
  hlpump();
  EXPECT_EQ(count(w, WM_LBUTTONDOWN), 0);
}

// The caption --------------------------------------------------------------------------------------

constexpr DWORD framed = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

TEST_F(input, DraggingTheCaptionMovesTheWindowWithWmMoving) {
  HWND w = mkwin({100, 100, 300, 250}, framed);
  hlpump();
  clearlog();
  hldownwin(w, 40, 15);
  // The press was at screen 140, 115 and this point is screen 170, 135. The window follows by the
  // same distance, from 100, 100 to 130, 120.
  hlmovewin(w, 70, 35);  // the window point moves with the window: 30, 20 further
  // The window has moved under the pointer, so the same screen point is again 40, 15 in window
  // coordinates; releasing at 70, 35 would mean a further move.
  hlupwin(w, 40, 15);
  hlpump();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 130);
  EXPECT_EQ(r.top, 120);
  EXPECT_EQ(r.right, 330);
  ASSERT_EQ(count(w, WM_MOVING), 1);
  EXPECT_EQ(count(w, WM_MOVE), 1);
  EXPECT_EQ(count(w, WM_LBUTTONDOWN), 0);  // the caption is not client area
}

TEST_F(input, WmMovingMayChangeTheNewPlace) {
  HWND w = mkwin({100, 100, 300, 250}, framed);
  // The message passes the proposed rectangle by pointer, so the hook can edit it in place; TRUE
  // says that it did.
  recordhook(w, WM_MOVING, [](HWND, UINT, WPARAM, LPARAM lp) -> LRESULT {
    RECT* r = reinterpret_cast<RECT*>(lp);
    // The proposal is left 120, right 320. The right edge must be changed first, while left still
    // holds 120: 320 - 120 = 200 keeps the width once left becomes 0.
    r->right -= r->left;
    r->left = 0;
    return TRUE;
  });
  hldownwin(w, 40, 15);
  hlmovewin(w, 60, 15);
  hlpump();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 100);
}

TEST_F(input, TheCloseBoxPostsWmClose) {
  HWND w = mkwin({0, 0, 200, 150}, framed);
  hlpump();
  // x is 182: 6 skips the right frame and 12 more reaches into the close box. The box needs both
  // the press and the release.
  hldownwin(w, 200 - 6 - 12, 18);
  hlupwin(w, 200 - 6 - 12, 18);
  hlpump();
  EXPECT_EQ(count(w, WM_CLOSE), 1);
  EXPECT_EQ(handlecount(hkind::window), 0);  // the default procedure destroyed it
}

TEST_F(input, MinimiseAndRestoreSendWmSize) {
  HWND w = mkwin({0, 0, 200, 150}, framed);
  hlpump();
  clearlog();
  // x is 158, 24 to the left of the point used for the close box, which lands in the minimise box.
  hldownwin(w, 200 - 6 - 36, 18);
  hlupwin(w, 200 - 6 - 36, 18);
  hlpump();
  EXPECT_TRUE(IsIconic(w));
  ASSERT_EQ(count(w, WM_SIZE), 1);
  EXPECT_EQ(got(w, WM_SIZE)[0].wp, WPARAM(SIZE_MINIMIZED));
  hlclick(w, 20, 20);
  hlpump();
  EXPECT_EQ(count(w, WM_LBUTTONDOWN), 0);  // a minimised window takes no clicks
  hlrestore(w);
  EXPECT_FALSE(IsIconic(w));
  EXPECT_EQ(got(w, WM_SIZE).back().wp, WPARAM(SIZE_RESTORED));
  hlpump();
  // The log was cleared after the first paint, so this one comes from restoring the window.
  EXPECT_EQ(count(w, WM_PAINT), 1);
  // The same change again, now asked for by the program instead of through the caption.
  ShowWindow(w, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(w));
  ShowWindow(w, SW_SHOWNORMAL);
  EXPECT_FALSE(IsIconic(w));
}

TEST_F(input, TheCaptionShowsTheTitle) {
  HWND w = mkwin({0, 0, 200, 100}, framed);
  // Counts light pixels in the part of the caption where the title goes. It takes a new picture on
  // every call, so it sees the current title, and it stops at x 120 to keep clear of the boxes at
  // the right.
  auto lightinband = [w]() {
    int n = 0;
    hlimage img = hlsnap(w);
    for (int y = 8; y < 28; ++y)
      for (int x = 8; x < 120; ++x) n += GetGValue(img.atwin(x, y)) > 200;
    return n;
  };
  SetWindowTextA(w, "");
  // The count for an empty title must be 0; only then do the light pixels counted later come from
  // the letters.
  int none = lightinband();
  SetWindowTextA(w, "Tessak");
  EXPECT_EQ(none, 0);
  EXPECT_GT(lightinband(), 20);
}

// Controls -----------------------------------------------------------------------------------------

TEST_F(input, AButtonSendsBnClickedToItsParent) {
  HWND p = mkwin({0, 0, 200, 200});
  HWND b = CreateWindowExA(0, "button", "Go", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 50, 20, p,
                           reinterpret_cast<HMENU>(34), nullptr, nullptr);
  ASSERT_NE(b, nullptr);
  hlpump();
  clearlog();
  // The button covers 20 to 70 across and 20 to 40 down, so this point of the parent is on it.
  hlclick(p, 30, 25);
  hlpump();
  ASSERT_EQ(count(p, WM_COMMAND), 1);
  msgrec cmd = got(p, WM_COMMAND)[0];
  // WM_COMMAND packs two values into wParam: the low word is the control's id, given at creation
  // in the menu argument, and the high word is the notification.
  EXPECT_EQ(LOWORD(cmd.wp), 34);
  EXPECT_EQ(HIWORD(cmd.wp), BN_CLICKED);
  EXPECT_EQ(reinterpret_cast<HWND>(cmd.lp), b);
  EXPECT_EQ(count(p, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(GetFocus(), b);
  // Released elsewhere: no click.
  hldown(p, 30, 25);
  // This point is outside the button. The count below stays at the 1 from the first click because
  // the log was not cleared.
  hlup(p, 150, 150);
  hlpump();
  EXPECT_EQ(count(p, WM_COMMAND), 1);
  EXPECT_EQ(count(p, WM_LBUTTONUP), 0);  // the button held the pointer
}

TEST_F(input, AClickOnADisabledButtonReachesTheParent) {
  HWND p = mkwin({0, 0, 200, 200});
  HWND b = CreateWindowExA(0, "button", "Go", WS_CHILD | WS_VISIBLE, 20, 20, 50, 20, p,
                           reinterpret_cast<HMENU>(34), nullptr, nullptr);
  EnableWindow(b, FALSE);
  hlpump();
  clearlog();
  hlclick(p, 30, 25);
  hlpump();
  EXPECT_EQ(count(p, WM_COMMAND), 0);
  // A disabled child is passed over when the receiver is looked up, so the parent gets the press
  // and release that the button would have kept.
  EXPECT_EQ(count(p, WM_LBUTTONDOWN), 1);
  EXPECT_EQ(count(p, WM_LBUTTONUP), 1);
  EXPECT_FALSE(hlenabled(b));
}

// The lowest row holding a dark pixel in a static's client area.
int lowestdark(HWND s, int w, int h) {
  // Stays -1 if no pixel is dark, which is how the caller recognises a static without text. Rows
  // are scanned downwards, so the last hit is the lowest.
  int low = -1;
  hlimage img = hlsnap(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (GetRValue(img.at(x, y)) < 100) low = y;
  return low;
}

TEST_F(input, StaticsDrawTheirTextInTheirFont) {
  HWND p = mkwin({0, 0, 300, 100});
  HWND s = CreateWindowExA(0, "static", "Hg", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 200, 60, p, nullptr, nullptr,
                           nullptr);
  SendMessageA(s, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  hlpump();
  int small = lowestdark(s, 200, 60);
  HFONT big = CreateFontA(40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SendMessageA(s, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
  hlpump();
  int large = lowestdark(s, 200, 60);
  // Limits instead of exact rows, since the lowest dark row depends on the glyphs of the font in
  // use.
  EXPECT_GT(small, 5);
  EXPECT_LT(small, 18);
  EXPECT_GT(large, 28);
  SetWindowTextA(s, "");
  hlpump();
  // The old text must be erased as well: -1 means that none of the large letters are left behind.
  EXPECT_EQ(lowestdark(s, 200, 60), -1);
  EXPECT_EQ(hlpixel(s, 10, 10), GetSysColor(COLOR_BTNFACE));
  DeleteObject(big);
}

TEST_F(input, StaticsLetThePointerThrough) {
  HWND p = mkwin({0, 0, 300, 100});
  CreateWindowExA(0, "static", "x", WS_CHILD | WS_VISIBLE, 0, 0, 200, 60, p, nullptr, nullptr, nullptr);
  hlpump();
  clearlog();
  hlclick(p, 10, 10);
  hlpump();
  EXPECT_EQ(count(p, WM_LBUTTONUP), 1);
}

// Cursors ------------------------------------------------------------------------------------------

TEST_F(input, CreateCursorTakesTheAndAndXorPlanes) {
  uint8_t andp[128], xorp[128];
  // One bit per pixel makes 4 bytes a row and 128 for 32 rows. AND 1 with XOR 0 is transparent, so
  // the cursor starts out empty.
  for (int i = 0; i < 128; ++i) andp[i] = 0xFF, xorp[i] = 0;
  // Row 0: black, white, inverted, transparent pixels from the left; row 31 ends in black.
  andp[0] = 0x3F;  // 0011 1111
  xorp[0] = 0x60;  // 0110 0000
  // Byte 127 is the last of row 31, and 0xFE clears its lowest bit, which is the pixel at x 31.
  andp[127] = 0xFE;
  HCURSOR c = CreateCursor(nullptr, 16, 5, 32, 32, andp, xorp);
  ASSERT_NE(c, nullptr);
  // The value is twice the AND bit plus the XOR bit. Row 0 has AND bits 0011 and XOR bits 0110,
  // giving 0, 1, 3, 2 for the first four pixels.
  EXPECT_EQ(cursorpixel(c, 0, 0), 0);
  EXPECT_EQ(cursorpixel(c, 1, 0), 1);
  EXPECT_EQ(cursorpixel(c, 2, 0), 3);
  EXPECT_EQ(cursorpixel(c, 3, 0), 2);
  EXPECT_EQ(cursorpixel(c, 31, 31), 0);
  EXPECT_EQ(cursorpixel(c, 30, 31), 2);
  EXPECT_EQ(cursorpixel(c, 32, 0), -1);
  EXPECT_EQ(cursorget(c)->hotx, 16);
  EXPECT_EQ(cursorget(c)->hoty, 5);
  EXPECT_EQ(CreateCursor(nullptr, 0, 0, 32, 32, nullptr, xorp), nullptr);
  EXPECT_TRUE(DestroyCursor(c));
  EXPECT_FALSE(DestroyCursor(c));
}

TEST_F(input, SetCursorReturnsThePreviousCursor) {
  uint8_t planes[128] = {};
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  HCURSOR made = CreateCursor(nullptr, 0, 0, 32, 32, planes, planes);
  EXPECT_NE(arrow, wait);
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);  // shared
  // No cursor has been set yet, so there is no previous one. From here each call must return what
  // the call before it set.
  EXPECT_EQ(SetCursor(arrow), nullptr);
  EXPECT_EQ(SetCursor(made), arrow);
  EXPECT_EQ(SetCursor(wait), made);
  EXPECT_EQ(SetCursor(nullptr), wait);  // hidden
  EXPECT_EQ(hlcursor(), nullptr);
  // Puts the cursor in use again, so that the next line destroys the one being shown.
  SetCursor(made);
  EXPECT_TRUE(DestroyCursor(made));  // the cursor in use goes back to the arrow
  EXPECT_EQ(hlcursor(), arrow);
  EXPECT_EQ(SetCursor(made), nullptr);  // stale: nothing changes
  EXPECT_EQ(hlcursor(), arrow);
  EXPECT_TRUE(DestroyCursor(arrow));  // shared cursors are never freed
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
  EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
}

// Clock, sound, screen -----------------------------------------------------------------------------

TEST_F(input, SleepAndBeepRunOnTheVirtualClock) {
  DWORD t0 = GetTickCount();
  Sleep(300);
  EXPECT_EQ(GetTickCount(), t0 + 300);
  EXPECT_TRUE(Beep(800, 80));
  EXPECT_TRUE(Beep(1200, 35));
  EXPECT_FALSE(Beep(10, 35));
  // 300 + 80 + 35 = 415: a beep moves the clock on by its length, and the refused one adds
  // nothing.
  EXPECT_EQ(GetTickCount(), t0 + 415);
  // The refused beep is not recorded either, so the 1200 Hz one is the second and last entry.
  ASSERT_EQ(hlbeeps().size(), 2u);
  EXPECT_EQ(hlbeeps()[1].freq, 1200u);
  EXPECT_EQ(hlbeeps()[1].ms, 35u);
}

TEST_F(input, ScreenSize) {
  hlsetscreen(1280, 720);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 720);
  // A null window gives a DC for the whole screen, which must report the size just set.
  HDC dc = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1280);
  ReleaseDC(nullptr, dc);
}

}  // namespace
