// The game itself on the SDL backend: after its first paint, full and top-layer repaints,
// clicks on cells, grid switches and cell size changes (which resize the window), the window
// covered and uncovered, and moved, the X server shows the main window as the layer composes
// it. The game's loop runs the steps whenever it would wait.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/mainwnd.h"
#include "app/play.h"
#include "app/startup.h"
#include "grid/gridslot.h"
#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl.h"
#include "screen/backbuf.h"
#include "screen/pagedc.h"
#include "screen/shellstate.h"
#include "tests/relaybackend.h"
#include "tests/sdl/xvfb_fixture.h"
#include "tests/workdir_fixture.h"

namespace {

using clk = std::chrono::steady_clock;

struct step {
  std::string what;
  std::function<void()> act;
  bool check = true;  // the frame it leads to is compared with the composition
};

// The SDL backend running one step at a time from the game's loop: a step's frame must reach
// the server (within a few seconds) before the next one runs; after the last the loop ends.
struct steppedsdl final : relaybackend {
  std::vector<step> steps;
  size_t next = 0;
  bool checking = false;
  clk::time_point since;
  int checked = 0;
  steppedsdl() : relaybackend(plat::sdlbackend()) {}

  void wait(int) override {
    if (checking) {
      int wrong = xpixelswrong(mainwnd);
      if (wrong != 0 && clk::now() < since + std::chrono::seconds(3)) return real->wait(10);
      EXPECT_EQ(wrong, 0) << "pixels differ after " << steps[next - 1].what;
      checking = false;
      checked++;
    }
    if (next >= steps.size()) {
      PostQuitMessage(0);
      return real->wait(0);
    }
    step& s = steps[next++];
    s.act();
    checking = s.check;
    since = clk::now();
    real->wait(0);
  }
};

class sdlgame : public xvfbtest {
 protected:
  // The largest grid fits this screen at the sizes shown (the game would tell it does not).
  static void SetUpTestSuite() { startup(false, "1920x1080x24"); }
  workdir work;
  void SetUp() override {
    xvfbtest::SetUp();
    ASSERT_TRUE(work.enter("tessak-sdlgame"));
  }
  void TearDown() override {
    plat::backendset(plat::sdlbackend());
    xvfbtest::TearDown();
    work.leave();
  }
};

void command(int id) { SendMessageA(mainwnd, WM_COMMAND, WPARAM(id), 0); }

void repaint() {
  InvalidateRect(mainwnd, nullptr, FALSE);
  UpdateWindow(mainwnd);
}

// A click on the n-th given cell of the playing grid (it selects the cell and its digit).
void clickgiven(int n) {
  grid& g = gridslots[0];
  for (int i = 1; i <= g.ncells; i++)
    if (g.cells[i].value != 0 && n-- == 0) {
      LPARAM at = MAKELPARAM(curdc->curx + g.cells[i].x, curdc->cury - g.cells[i].y);
      SendMessageA(mainwnd, WM_LBUTTONDOWN, 1, at);
      SendMessageA(mainwnd, WM_LBUTTONUP, 0, at);
      return;
    }
  ADD_FAILURE() << "no given cell " << n;
}

void togrid(int n) {
  switchgrid(mainwnd, int16_t(n), "", 0);
  repaint();
}

TEST_F(sdlgame, ServerShowsEveryFrameOfTheGameAsTheLayerComposesIt) {
  steppedsdl b;
  Window cover = 0;
  auto size = [](RECT& r) { GetWindowRect(mainwnd, &r); };
  RECT before = {}, after = {};
  b.steps = {
      {"the first paint", [] {}},
      {"a full repaint", [] {
         buffree();
         repaint();
       }},
      {"a repaint of the top layer", repaint},
      {"a click on a cell", [] { clickgiven(0); }},
      {"a click on another cell", [] { clickgiven(1); }},
      {"a switch to the largest grid", [&] {
         size(before);
         togrid(5);
       }},
      {"a click there", [] { clickgiven(2); }},
      {"a bigger cell size", [&] {
         command(cmdbigger);
         size(after);
       }},
      {"a switch to the smallest grid", [] { togrid(1); }},
      {"covered by another window", [&] {
         RECT r;
         GetWindowRect(mainwnd, &r);
         cover = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), int(r.left) + 20, int(r.top) + 20, 300, 200, 0,
                                     0, 0xFF00FF);
         XMapRaised(dpy, cover);
         XSync(dpy, False);
       }, false},
      {"uncovered", [&] {
         XUnmapWindow(dpy, cover);
         XSync(dpy, False);
       }},
      {"moved", [] {
         RECT r;
         GetWindowRect(mainwnd, &r);
         SetWindowPos(mainwnd, nullptr, r.left + 40, r.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
       }},
  };
  plat::backendset(&b);
  EXPECT_EQ(WinMain(nullptr, nullptr, const_cast<char*>(""), SW_SHOWNORMAL), 0);
  plat::backendset(plat::sdlbackend());
  EXPECT_EQ(b.next, b.steps.size());
  EXPECT_EQ(b.checked, int(b.steps.size()) - 1);
  // The grid switch and the cell size resized the window.
  EXPECT_NE(before.bottom - before.top, after.bottom - after.top);
  if (cover) XDestroyWindow(dpy, cover);
  XSync(dpy, False);
}

}  // namespace
