// The backend: what a real screen needs, behind one small interface. The core (windows,
// messages, drawing) never talks to a display itself; it asks the backend for the clock, for
// sounds and for waiting, and tells it when windows change so they can be shown.
#pragma once

#include <cstdint>

#include "platform/win32/types.h"

namespace plat {

struct backend {
  virtual ~backend() = default;
  virtual const char* name() = 0;
  // Milliseconds since some fixed start.
  virtual uint32_t ticks() = 0;
  virtual void sleep(uint32_t ms) = 0;
  // Plays a tone and returns after it.
  virtual void beep(uint32_t freq, uint32_t ms) = 0;
  virtual int screenw() = 0;
  virtual int screenh() = 0;
  // A message loop has nothing to retrieve: block until input arrives or timeout ms pass
  // (timeout < 0: no timer is pending). The headless backend runs the test's script here.
  virtual void wait(int timeout) = 0;
  // A top-level window's pixels, position, visibility or region changed.
  virtual void windowchanged(HWND top) = 0;
  // ShowWindow or UpdateWindow: what changed goes on the screen now, not at the next wait.
  virtual void present() {}
  virtual void cursorchanged(HCURSOR c) = 0;
  // Whether its screen shows a window by what was drawn on it since the last frame: the layer
  // then keeps that record with each window's surface (and a copy onto a window copies only
  // the pixels that differ). Without a screen to show, drawing keeps no record.
  virtual bool keepsdrawn() { return false; }
  // A message box opened (its window exists and is shown) or closed with its answer.
  virtual void boxopened(HWND box, const char* caption, const char* text, UINT flags) = 0;
  virtual void boxclosed(HWND box, int answer) = 0;
};

// The backend in use: chosen at the first call (TESSAK_BACKEND=headless, else the default).
backend& thebackend();

}  // namespace plat

namespace plat {

// Makes b the backend in use (the screen size of the drawing code follows it).
void backendset(backend* b);
// The headless backend (one instance for the program).
backend* headlessbackend();

}  // namespace plat
