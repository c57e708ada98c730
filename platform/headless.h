// Test driver of the headless backend: no display, a virtual clock, scripted input and
// message-box answers, and read-back of everything a player would see or hear.
// Input calls only queue input, as a real device would; hlpump (or any message loop, such as
// an open message box's) delivers it. Points are client points of the window given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win.h"

namespace plat {

// Makes the headless backend the one in use (before any window exists) and starts afresh:
// every window destroyed, queue, timers, keys, records and scripts emptied, clock at 0, and the
// fonts pinned to the fixed files so that text pixels do not depend on the machine.
void hlreset();

// Pointer (left button unless said otherwise) at client points of a window.
void hlmove(HWND w, int x, int y);
void hldown(HWND w, int x, int y);
void hlup(HWND w, int x, int y);
void hlclick(HWND w, int x, int y);   // move, down, up
void hlrclick(HWND w, int x, int y);  // move, right down, right up
// The same at window points (the frame and caption included).
void hlmovewin(HWND w, int x, int y);
void hldownwin(HWND w, int x, int y);
void hlupwin(HWND w, int x, int y);
// Restores a minimised window, as a click on its task-bar entry would.
void hlrestore(HWND w);

// Keys by virtual-key code ('0'..'6', VK_NUMPAD0.., VK_TAB, VK_RETURN, VK_ESCAPE).
void hlkeydown(int vk);
void hlkeyup(int vk);
void hlkey(int vk);  // down then up

// Dispatches every pending message (input, paints, due timers); returns how many.
int hlpump();
// Moves the virtual clock on by ms, stopping at every timer deadline to dispatch.
void hladvance(uint32_t ms);
uint32_t hlnow();
void hlsetscreen(int w, int h);
// Called whenever a message loop would wait with nothing to do; returning false, or no
// callback, ends that loop with WM_QUIT (a headless loop must never block).
void hlidle(std::function<bool()> fn);

// Message boxes: each box takes the next queued entry. The callback, when given, runs while
// the box is open (its window exists); then, when the box is still open, it is answered with
// the entry's answer (0, a button it does not have, or an empty queue: its default button).
void hlboxanswer(int answer, std::function<void(HWND box)> during = {});
struct hlboxrec {
  std::string caption;
  std::string text;
  UINT flags;
  int answer;
};
const std::vector<hlboxrec>& hlboxes();
HWND hlopenbox();  // the innermost open box, or NULL

// Read-back. Pixels are COLORREF values of the window as it would be shown (its shown children
// composed over it, its region applied), also while it is hidden or minimised; hlnopixel
// outside the window or its region. Rectangles come from GetWindowRect and GetClientRect.
constexpr uint32_t hlnopixel = 0xFFFFFFFFu;
uint32_t hlpixel(HWND w, int x, int y);
uint32_t hlpixelwin(HWND w, int x, int y);  // at window points
bool hlpng(HWND w, const char* path);
// One read-back of the whole window, for tests that look at many pixels.
struct hlimage {
  int w = 0, h = 0;
  POINT client = {0, 0};       // client origin in the image
  std::vector<uint32_t> px;    // COLORREF values, hlnopixel where nothing is shown
  uint32_t at(int x, int y) const;     // client point
  uint32_t atwin(int x, int y) const;  // window point
};
hlimage hlsnap(HWND w);
bool hlvisible(HWND w);
bool hlenabled(HWND w);
std::string hltext(HWND w);
bool hlhasregion(HWND w);
bool hlinregion(HWND w, int x, int y);  // window point inside the shown shape
HCURSOR hlcursor();
struct hlbeeprec {
  uint32_t freq;
  uint32_t ms;
};
const std::vector<hlbeeprec>& hlbeeps();

}  // namespace plat
