#pragma once
// A backend that hands every call on to another one: a test or a benchmark derives from it and
// takes over the calls it drives (most often wait).
#include "platform/backend/backend.h"

struct relaybackend : plat::backend {
  plat::backend* real;
  explicit relaybackend(plat::backend* to) : real(to) {}

  const char* name() override { return real->name(); }
  uint32_t ticks() override { return real->ticks(); }
  void sleep(uint32_t ms) override { real->sleep(ms); }
  void beep(uint32_t freq, uint32_t ms) override { real->beep(freq, ms); }
  int screenw() override { return real->screenw(); }
  int screenh() override { return real->screenh(); }
  void wait(int timeout) override { real->wait(timeout); }
  void windowchanged(HWND top) override { real->windowchanged(top); }
  void present() override { real->present(); }
  void cursorchanged(HCURSOR c) override { real->cursorchanged(c); }
  bool keepsdrawn() override { return real->keepsdrawn(); }
  void boxopened(HWND b, const char* c, const char* t, UINT f) override { real->boxopened(b, c, t, f); }
  void boxclosed(HWND b, int a) override { real->boxclosed(b, a); }
};
