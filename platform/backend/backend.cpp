#include "platform/backend/backend.h"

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

// TESSAK_BACKEND=headless asks for the headless backend; it is also the one taken while no
// display backend is built into the layer.
backend& thebackend() {
  if (!current()) backendset(headlessbackend());
  return *current();
}

}  // namespace plat
