// The SDL backend under a private X server: the fixture starts Xvfb on a free display number,
// makes the SDL backend the one in use, and stops the server after the suite. Helpers send
// real input with xdotool and read back what the X server shows.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win.h"

class xvfbtest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  // The server (of that screen geometry), with openbox managing its windows when withwm, then
  // the SDL backend on it.
  static void startup(bool withwm, const char* screen = "1024x768x24");
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

 public:
  static Display* dpy;         // the test's own connection to the server
  static std::string display;  // ":N"
  static pid_t serverpid();    // the server's process
};

// Runs a program with its arguments (no shell), its output discarded; its exit code.
int runprog(const std::vector<std::string>& argv);
// xdotool with these arguments; true when it succeeded.
bool xdo(const std::vector<std::string>& args);
// Real pointer actions at screen points.
bool xclick(int sx, int sy, int button = 1);
bool xmove(int sx, int sy);
// A timer procedure that presses Escape for real once (a box open meanwhile gets it).
void CALLBACK xescapetimer(HWND h, UINT, UINT_PTR id, DWORD);

// Runs the layer's message loop (input, paints, timers) until cond holds or ms pass.
bool pumpuntil(const std::function<bool()>& cond, int ms);
void pumpfor(int ms);

// The X window whose UTF-8 name (_NET_WM_NAME) is name, 0 when none; found also inside the
// frames of a window manager.
Window xfind(Display* d, const std::string& name);
// Top-left of an X window on the root window.
POINT xorigin(Display* d, Window w);
// The root window's pixels (0xRRGGBB) of a screen rectangle.
std::vector<uint32_t> xshot(Display* d, int x, int y, int w, int h);
// Pixels of the screen, over a top-level window's rectangle (the part on the screen), other
// than what the layer composes inside its region and the root's colour outside it.
int xpixelswrong(HWND h);
// Whether each pixel of a window lies in its bounding shape (w * h values).
std::vector<bool> xshape(Display* d, Window win, int w, int h);
