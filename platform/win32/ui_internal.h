// Inside the window code: the state of the one user-interface thread and the helpers that the
// window, message, input, frame, control and box files share.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/window_internal.h"

namespace plat {

struct wndclass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE inst = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH brush = nullptr;
};

struct timerrec {
  HWND hwnd;
  UINT_PTR id;
  UINT period;
  uint32_t due;
  TIMERPROC proc;
};

// A posted message, or raw input (pointer message at a screen point, or a key) that is routed
// only when a loop retrieves it.
struct queued {
  bool input = false;
  MSG msg = {};
};

enum class framepart { none, caption, minbox, closebox };

struct dragstate {
  HWND hwnd = nullptr;
  framepart part = framepart::none;
  POINT start = {0, 0};
  RECT rect = {0, 0, 0, 0};
};

// The layer's own state: one thread, so one instance, never destroyed (windows may still be
// destroyed by global objects' destructors after the program's entry returns).
struct uistate {
  std::vector<std::unique_ptr<wndclass>> classes;
  std::vector<HWND> windows;  // every live window, in creation order
  std::vector<HWND> tops;     // top-level windows, bottom of the z-order first
  std::deque<queued> queue;
  bool quit = false;
  int quitcode = 0;
  std::vector<timerrec> timers;
  UINT_PTR nexttimer = 0x7F00;
  HWND focus = nullptr;
  HWND capture = nullptr;
  dragstate drag;
  POINT ptr = {0, 0};
  uint8_t keydown[256] = {};
  uint8_t keylatch[256] = {};
  HCURSOR cursor = nullptr;
  int boxdepth = 0;
};

uistate& ui();

inline bool rectempty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Windows.
bool istop(const window* w);
window* topof(window* w);
bool winshown(const window* w);
bool winpopup(const window* w);  // a top-level window without a caption (a tip, a splash)
RECT winclient(const window* w);  // client rectangle in client coordinates
void wininvalidate(window* w, const RECT* r, bool erase);
void winvalidate(window* w);
void winsetsurface(window* w);
void winchanged(window* w);  // tell the backend that the top-level window of w changed
void wincapture(HWND h);     // h NULL releases

// Classes.
wndclass* classfind(const char* name);
void classesinit();

// Fills a rectangle with a colour.
void fillsolid(HDC dc, const RECT& r, COLORREF c);

// The frame the layer draws around captioned windows.
void framedraw(window* w);
framepart framehit(const window* w, int wx, int wy);

// Messages.
bool takemessage(MSG* m, HWND filter, bool block);
void inputroute(const MSG& raw, MSG* out, bool* produced);

// The built-in classes' procedures.
LRESULT buttonproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT staticproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT boxproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
extern const char* const boxclassname;

}  // namespace plat
