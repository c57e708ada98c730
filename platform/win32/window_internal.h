// Inside the layer: what the window code shares with the drawing code and the backends.
// Every window has its own cairo image surface covering its whole window rectangle (frame and
// client area), made when the window is first drawn on, shown or read; children have their own
// surfaces and are composed over their parent when the window is shown or read back, so a
// parent's paint never wipes a child.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/types.h"

namespace plat {

struct wndclass;

struct window : hobject {
  ~window() override;
  HWND self = nullptr;
  wndclass* cls = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exstyle = 0;
  std::string text;
  HWND parent = nullptr;
  std::vector<HWND> children;  // bottom first: later ones are drawn over earlier ones
  int id = 0;                   // control identifier (the HMENU of a child)
  RECT rect = {0, 0, 0, 0};     // top-level: screen coordinates; child: parent's client coordinates
  POINT client = {0, 0};        // client origin inside the window rectangle
  bool visible = false;
  bool enabled = true;
  bool iconic = false;
  bool dying = false;           // DestroyWindow is under way
  HRGN region = nullptr;        // window coordinates; owned by the window
  cairo_surface_t* surface = nullptr;
  RECT update = {0, 0, 0, 0};   // client coordinates; empty when valid
  bool erase = false;
  unsigned paints = 0;          // BeginPaint calls, so a WM_PAINT left unanswered is validated
  HFONT font = nullptr;         // WM_SETFONT of the controls
  bool pressed = false;         // a button held down by the pointer
  LONG_PTR state = 0;           // per-class state (the message box's record)
};

// The live window behind a handle, else nullptr.
window* winget(HWND h);

// Window surface and geometry, for the drawing code.
// The window's surface, made now when it has none yet.
cairo_surface_t* winsurface(HWND h);
// The same for the window and every window within it (before they are composed).
void winsurfaces(HWND h);
POINT winclientorigin(HWND h);        // client origin in the window's surface
SIZE winclientsize(HWND h);
SIZE winsize(HWND h);
HRGN winregion(HWND h);               // the window's own region (window coordinates) or NULL
POINT winscreenorigin(HWND h);        // the window rectangle's top-left on the screen

// A new surface of the window's size with its children composed over it, transparent outside
// the region; a hidden child is left out. The caller destroys it. nullptr for a stale handle.
cairo_surface_t* wincompose(HWND h);

// Top-level windows, bottom of the z-order first.
std::vector<HWND> wintoplevels();
// The main window: the first made of the shown, enabled top-level windows with a caption.
HWND winmain();

// Input from a backend, in screen coordinates: queued and routed when a loop retrieves it.
void inputmouse(UINT msg, int sx, int sy);
void inputkey(int vk, bool down);

// Cursors.
struct cursor : hobject {
  int sysid = 0;                 // IDC_ARROW, IDC_WAIT or IDI_APPLICATION value; 0 when made
  int hotx = 0, hoty = 0, w = 0, h = 0;
  std::vector<uint8_t> andplane, xorplane;  // rows of (w + 15) / 16 * 2 bytes, top row first
};
cursor* cursorget(HCURSOR h);
HCURSOR cursorcurrent();
// One pixel of a cursor: 0 black, 1 white, 2 transparent, 3 inverted; -1 outside or stale.
int cursorpixel(HCURSOR h, int x, int y);

}  // namespace plat

namespace plat {

// Message boxes, for backends that answer them: chooses a button of an open box (false when the
// box has no such button or is not an open box) and names its default button (0 when not a box).
bool boxanswer(HWND box, int id);
int boxdefault(HWND box);

// The earliest timer deadline on the backend's clock; false when no timer exists.
bool timernext(uint32_t* due);

// Starts the window system afresh: every window destroyed, the queue, timers, keys, focus,
// capture and the classes registered by the program forgotten.
void uireset();

}  // namespace plat
