/*
 * Gives each test the same starting point: the shell's globals are cleared, then a plain window is
 * made and becomes the main window. The clearing runs again at tear-down, so the next test does
 * not meet these handles. makeplaypanel is a separate step for tests that need the panel.
 */
#include "tests/app/ui_fixture.h"

#include "app/mainwnd.h"
#include "app/panel.h"
#include "app/picker.h"
#include "app/popwin.h"
#include "app/rules.h"
#include "app/shellvals.h"
#include "app/tooltip.h"
#include "lib/startenv.h"
#include "platform/headless.h"
#include "screen/appmode.h"

void resetui() {
  tipreset(tips);
  tipbase = 0;
  popwinclear(splash);
  txtset(splash.classname, "DEMFEN");
  pickerradius = pickerhalf = pickertop = pickercx = pickercy = pickerdone = 0;
  statusstatic = chronostatic = nullptr;
  HWND* handles[] = {&langbtn, &sizedownbtn, &sizeupbtn, &rulesbtn, &infobtn, &undobtn,
                     &redobtn, &erasebtn, &fixedbtn, &pausebtn, &savebtn, &exitbtn,
                     &prevpagebtn, &nextpagebtn, &backbtn};
  for (HWND* h : handles) *h = nullptr;
  for (HWND& h : gridbtns) h = nullptr;
  seennorules = seenplay = seenpage = 77;
  paneldirty = 0;
  rulepage = 1;
  mainwnd = nullptr;
}

void UiTest::SetUp() {
  AppTest::SetUp();
  resetui();
  plat::hlsetscreen(1024, 768);
  scrinfo();
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "uitestmain";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // The result goes unchecked: a second test in one process registers the same name again, and
  // only the window creation below must succeed.
  RegisterClassA(&wc);
  win = CreateWindowExA(0, "uitestmain", "", WS_POPUP | WS_VISIBLE, 100, 100, 900, 700, nullptr,
                        nullptr, nullptr, nullptr);
  // On failure the assertion leaves SetUp here, with mainwnd still null from resetui.
  ASSERT_NE(win, nullptr);
  mainwnd = win;
}

void UiTest::TearDown() {
  resetui();
  AppTest::TearDown();
}

void makeplaypanel() {
  setmode(playmode);
  mkpanel(nullptr, SW_SHOW);
  pickergeom();
}
