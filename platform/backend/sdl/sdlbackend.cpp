// The SDL backend: the game's top-level windows on a real desktop, the clock, waiting for
// input, and the tones of Beep.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend/sdl/sdl.h"
#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win32/gdi_internal.h"

using namespace plat;

namespace {

struct sdlback final : backend {
  const char* name() override { return "sdl"; }
  uint32_t ticks() override { return SDL_GetTicks(); }
  void sleep(uint32_t ms) override {
    sdlsync();
    SDL_Delay(ms);
  }
  void beep(uint32_t freq, uint32_t ms) override {
    sdlsync();
    sdltone(freq, ms);
  }
  int screenw() override { return screen().w; }
  int screenh() override { return screen().h; }
  void wait(int timeout) override;
  void windowchanged(HWND top) override { sdlchanged(top); }
  void present() override { sdlsync(); }
  void cursorchanged(HCURSOR c) override { sdlsetcursor(c); }
  bool keepsdrawn() override { return true; }
  // A box is a window like the others: it appears with the next wait of its loop.
  void boxopened(HWND, const char*, const char*, UINT) override {}
  void boxclosed(HWND, int) override {}

  static SDL_Rect screen() {
    SDL_Rect r = {0, 0, 1024, 768};
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) == 0) r.w = m.w, r.h = m.h;
    return r;
  }
};

void onevent(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT) return sdlwindowevent(e.window);
  sdlinput(e);
}

void sdlback::wait(int timeout) {
  sdlsync();
  SDL_Event e;
  if (sdlx11wait(timeout)) {
    // What was read is taken as it is, without reading the connection again for each event.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) onevent(e);
    return;
  }
  int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
  if (!got) return;
  do onevent(e);
  while (SDL_PollEvent(&e));
}

// Without a display there is nothing to show the game on: one line, and the program ends (no
// destructor runs, since windows being destroyed would ask for the backend again).
[[noreturn]] void nodisplay(const char* why) {
  std::fprintf(stderr, "Tessak needs a display to show its window: %s\n", why);
  std::fflush(nullptr);
  std::_Exit(1);
}

bool envset(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The display drivers to try, as the environment names a display; SDL would otherwise go on
// to drawing offscreen when no display answers. SDL_VIDEODRIVER, when set, decides instead.
const char* drivers() {
  bool x = envset("DISPLAY"), wayland = envset("WAYLAND_DISPLAY");
  if (x && wayland) return "x11,wayland";
  if (x) return "x11";
  return wayland ? "wayland" : nullptr;
}

// One variable of the environment set for the time SDL starts, and put back as it was then, so
// that the programs the game starts see the environment as it was.
struct envfor {
  const char* var;
  bool had = false;
  std::string was;
  envfor(const char* name, const char* value) : var(name) {
    const char* v = std::getenv(var);
    had = v != nullptr;
    if (had) was = v;
    setenv(var, value, 1);
  }
  ~envfor() {
    if (had)
      setenv(var, was.c_str(), 1);
    else
      unsetenv(var);
  }
  envfor(const envfor&) = delete;
  envfor& operator=(const envfor&) = delete;
};

// The game reads no typed text (the digit keys are read by their state, text input is off) and
// lets the screen saver be: SDL starts without what serves only those.
//  - The X input method's table of compose sequences, whose reading is most of the display's
//    start-up, is left empty.
//  - The input method is opened in the C locale, the program's own: Xlib reads the tables of
//    one locale, the one it needs for the window titles anyway, instead of the user's as well.
//  - No connection to the session's message bus: SDL asks it only for an input method and to
//    hold off the screen saver, and making one (or, without a bus, failing to start one)
//    delays the window.
struct quickstart {
  envfor compose{"XCOMPOSEFILE", "/dev/null"};
  envfor locale{"LC_ALL", "C"};
  envfor bus{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
};

// The fonts' configuration is read while the display starts. Its thread reads the environment,
// so the settings above are put back only once that thread is done: the environment is never
// changed while another thread reads it.
bool sdlinit() {
  quickstart quick;
  fontpreload();
  bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  fontpreloaded();
  return ok;
}

sdlback* start() {
  if (!envset("SDL_VIDEODRIVER")) {
    const char* d = drivers();
    if (!d) nodisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, d);
  }
  // Ctrl+C and kill end the program as usual, and a click that activates a window also counts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The screen saver and the power saving of the screen stay the desktop's, as for any windowed
  // program on Windows (SDL would suspend them while it runs, asking the server as it starts).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The pixels go straight to the window: a renderer behind the window surface would re-create
  // the window, losing its shape and position.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetMainReady();
  if (!sdlinit()) {
    const char* d = envset("DISPLAY")           ? std::getenv("DISPLAY")
                    : envset("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY")
                                                : "";
    std::string why = std::string("cannot open display ") + d + " (" + SDL_GetError() + ")";
    nodisplay(why.c_str());
  }
  SDL_StopTextInput();
  sdlx11start();
  return new sdlback;
}

}  // namespace

sdlstate& plat::sdl() {
  // One state for the program, never destroyed (like the layer's own).
  static sdlstate* s = new sdlstate;
  return *s;
}

backend* plat::sdlbackend() {
  static sdlback* b = start();
  return b;
}
