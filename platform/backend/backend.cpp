#include "platform/backend/backend.h"

#include <cstdlib>
#include <cstring>

#include "platform/backend/sdl/sdl.h"
#include "platform/win32/gdi_internal.h"

namespace plat {

namespace {

backend*& current() {
  static backend* b = nullptr;
  return b;
}

}  // namespace

void backendset(backend* b) {
  current() = b;
  gdisetscreen(b->screenw(), b->screenh());
}

// TESSAK_BACKEND=headless asks for the headless backend; otherwise the program shows its
// windows through SDL.
backend& thebackend() {
  if (!current()) {
    const char* name = std::getenv("TESSAK_BACKEND");
    bool headless = name && std::strcmp(name, "headless") == 0;
    backendset(headless ? headlessbackend() : sdlbackend());
  }
  return *current();
}

}  // namespace plat
