// Cursors of the layer as SDL cursors: the system arrow and wait cursor, and cursors made from
// AND and XOR planes (AND 0/XOR 0 black, 0/1 white, 1/0 transparent, 1/1 inverted).
#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win32/window_internal.h"

using namespace plat;

namespace {

// SDL takes rows of whole bytes: mask = NOT and, data = NOT (and XOR xor).
SDL_Cursor* fromplanes(const cursor& c) {
  int inrow = (c.w + 15) / 16 * 2;
  int outrow = (c.w + 7) / 8;
  std::vector<Uint8> data(size_t(outrow) * c.h), mask(size_t(outrow) * c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < outrow; ++x) {
      uint8_t a = c.andplane[size_t(y) * inrow + x], o = c.xorplane[size_t(y) * inrow + x];
      mask[size_t(y) * outrow + x] = Uint8(~a);
      data[size_t(y) * outrow + x] = Uint8(~(a ^ o));
    }
  // The padding bits of a width that is not a multiple of 8 stay transparent.
  if (int pad = outrow * 8 - c.w)
    for (int y = 0; y < c.h; ++y) {
      Uint8 keep = Uint8(0xFF << pad);
      mask[size_t(y) * outrow + outrow - 1] &= keep;
      data[size_t(y) * outrow + outrow - 1] &= keep;
    }
  return SDL_CreateCursor(data.data(), mask.data(), outrow * 8, c.h, c.hotx, c.hoty);
}

SDL_Cursor* make(const cursor& c) {
  if (c.sysid == 32514) return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  if (c.sysid || c.andplane.empty()) return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  return fromplanes(c);
}

// SDL cursors of cursors the program has destroyed are freed.
void purge(HCURSOR keep) {
  auto& m = sdl().cursors;
  for (auto it = m.begin(); it != m.end();) {
    if (it->first == keep || cursorget(it->first)) {
      ++it;
      continue;
    }
    if (it->second) SDL_FreeCursor(it->second);
    it = m.erase(it);
  }
}

// The same cursor again (as every pointer message's WM_SETCURSOR sets it) asks the server for
// nothing.
void apply(HCURSOR h) {
  cursor* c = cursorget(h);
  HCURSOR& shown = sdl().cursorshown;
  if (c && h == shown) return;
  shown = c ? h : nullptr;
  if (!c) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  auto& m = sdl().cursors;
  auto it = m.find(h);
  if (it == m.end()) it = m.emplace(h, make(*c)).first;
  if (it->second) SDL_SetCursor(it->second);
  // Showing a pointer already shown sets every window's cursor again.
  if (SDL_ShowCursor(SDL_QUERY) != SDL_ENABLE) SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace

// The cursor is part of what the screen shows, brought up to date as the frames are: when the
// program waits, sleeps, beeps or presents (sdlsync), and only while the pointer is over one of
// its windows, else when it comes over one. A wait cursor set for a short piece of work and
// taken back before the next frame is never sent, like a frame drawn over before it is shown;
// nor is a system cursor made from the desktop's theme (a wait cursor's file can be megabytes)
// before any window is under the pointer.
void plat::sdlsetcursor(HCURSOR h) {
  purge(h);
  sdlstate& st = sdl();
  st.cursorwanted = h;
  st.cursorpending = true;
}

void plat::sdlcursorsync() {
  sdlstate& st = sdl();
  if (!st.cursorpending || !SDL_GetMouseFocus()) return;
  st.cursorpending = false;
  // A cursor destroyed meanwhile is not applied: what shows stays.
  if (!st.cursorwanted || cursorget(st.cursorwanted)) apply(st.cursorwanted);
}
