// Inside the SDL backend: the state shared by its window, input, cursor and sound files.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/compose.h"
#include "platform/win32/spans.h"
#include "platform/win32/types.h"

namespace plat {

// How an SDL window was last asked to appear.
enum class sdlshow { hidden, shown, minimised };

// What a window's shape is made from: its size and its region (the layer shows every pixel of
// the window inside the region).
struct shapekey {
  bool set = false;   // a shape was set
  int w = 0, h = 0;
  bool region = false;
  spanset spans;
};

struct x11frame;

// The SDL window behind one top-level window of the layer.
struct sdlwin {
  SDL_Window* win = nullptr;
  bool shaped = false;           // the shape extension shapes it (X11)
  int x = 0, y = 0, w = 0, h = 0;  // position and size last given to SDL
  sdlshow show = sdlshow::hidden;
  bool wmhidden = false;         // the window manager hid it since it was last minimised
  bool dirty = true;             // its pixels changed since they were last shown
  bool noactivate = false;       // a pop-up without a caption: never given the focus
  std::string title;             // UTF-8, as last given to SDL
  shapekey shapefrom;            // what the shape last set was made from
  bool pushall = true;           // the X server's window may not hold what the surface holds
  std::vector<RECT> changed;     // the boxes of the last frame that changed
  composekey composed;           // what the window surface's frame was composed from
  x11frame* frame = nullptr;     // its frame in memory shared with the X server (sdlx11frame)
  bool noframe = false;          // none can be made: the frame goes through SDL's surface
};

struct sdlstate {
  std::map<HWND, sdlwin> wins;
  std::vector<HWND> order;       // shown windows, bottom first, as last stacked
  SDL_AudioDeviceID audio = 0;
  bool audiotried = false;
  int audiorate = 0;
  std::map<HCURSOR, SDL_Cursor*> cursors;
  HCURSOR cursorwanted = nullptr;  // the program's cursor, applied once the pointer is over a window
  bool cursorpending = false;
  HCURSOR cursorshown = nullptr;   // the cursor last applied (null: none yet, or the pointer hidden)
};

sdlstate& sdl();

// Windows: brings the SDL windows in line with the layer's top-level windows and shows the
// pixels of those that changed.
void sdlsync();
void sdlchanged(HWND top);
HWND sdlhwnd(Uint32 windowid);
void sdlwindowevent(const SDL_WindowEvent& e);

// Input: pointer and key events become the layer's input.
void sdlinput(const SDL_Event& e);

// The SDL cursor for a cursor of the layer (NULL hides the pointer).
void sdlsetcursor(HCURSOR c);
// The cursor set since, applied while the pointer is over one of the program's windows (at each
// frame, and when the pointer comes over a window).
void sdlcursorsync();

// Plays a tone and returns after it; silent but still timed without an audio device.
void sdltone(uint32_t freq, uint32_t ms);

// The X display beneath SDL (each does nothing, or what SDL would, on another video driver).
void sdlx11start();                            // X errors are told and survived
bool sdlx11wait(int timeout);                  // false when no X window exists to wait on
void sdlx11noactivate(SDL_Window* w);          // before the window first appears
void sdlx11shownoactivate(SDL_Window* w);      // shows it, the focus staying where it was
void sdlx11raise(SDL_Window* w);               // raises it without giving it the focus
bool sdlx11focused(SDL_Window* w);
void sdlx11focus(SDL_Window* w);
// Whether the window is on X with the shape extension, which sdlx11shape then uses.
bool sdlx11canshape(SDL_Window* w);
// Shapes the window (width x height) by the layer window's region, handed to the X server as
// rectangles: the same pixels as a mask of the composed frame, without working one out. False
// when the window is not on X with the shape extension (SDL shapes it from the mask then).
bool sdlx11shape(SDL_Window* w, HWND win, int width, int height);

// The window's frame in memory shared with the X server, which takes the boxes handed to it
// from there itself: nothing is copied through the connection and nothing waits for the server
// to have taken them, until that memory is to be written again. Gives t the frame to compose
// into, made anew (not known) when there was none or the window's size changed. False when the
// window is not on an X server sharing memory with the program, or the server lays its pixels
// out otherwise than the layer composes them (the frame goes through SDL then).
bool sdlx11frame(sdlwin& s, composetarget& t);
// Hands the server the boxes of the frame (null: all of it).
void sdlx11framepush(sdlwin& s, const std::vector<RECT>* boxes);
// Gives the frame's memory back, before its window goes.
void sdlx11framedrop(sdlwin& s);

}  // namespace plat
