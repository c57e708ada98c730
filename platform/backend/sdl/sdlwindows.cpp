// One borderless SDL window for each shown top-level window of the layer: its pixels as the
// layer composed them, its position and size, its shape, its stacking and its minimised state.
// The layer owns the geometry: the SDL windows follow it, never the other way round.
#include <algorithm>
#include <climits>
#include <string>

#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

namespace {

SDL_Window* makewindow(window* w, sdlwin& s) {
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  if (w->exstyle & WS_EX_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  if (w->exstyle & WS_EX_TOOLWINDOW) flags |= SDL_WINDOW_SKIP_TASKBAR;
  // Tips and the splash stay above the program's windows, also when the window manager raises
  // one of those.
  s.noactivate = winpopup(w);
  if (s.noactivate) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  s.title = cp1252toutf8(w->text.c_str(), int(w->text.size()));
  SIZE z = winsize(w->self);
  s.w = int(z.cx);
  s.h = int(z.cy);
  s.x = int(w->rect.left);
  s.y = int(w->rect.top);
  // On X the layer shapes the window itself (sdlx11shape): a plain window, made in its place.
  // Elsewhere SDL's shaped window where the video driver can shape windows, else a plain one.
  bool x11 = std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11";
  SDL_Window* sw = nullptr;
  if (x11) {
    sw = SDL_CreateWindow(s.title.c_str(), s.x, s.y, s.w, s.h, flags);
    s.shaped = sw && sdlx11canshape(sw);
  } else {
    sw = SDL_CreateShapedWindow(s.title.c_str(), 0, 0, unsigned(s.w), unsigned(s.h), flags);
    s.shaped = sw != nullptr;
    if (!sw) sw = SDL_CreateWindow(s.title.c_str(), 0, 0, s.w, s.h, flags);
  }
  if (!sw) return nullptr;
  if (s.noactivate) sdlx11noactivate(sw);
  if (!x11) SDL_SetWindowPosition(sw, s.x, s.y);
  return sw;
}

// What the shape follows: the window's size and its region (the layer shows every pixel of the
// window inside the region), as numbers to compare from frame to frame.
std::vector<int> shapesource(HWND win, int w, int h) {
  const gdiregion* r = regionof(winregion(win));
  std::vector<int> k = {w, h, r != nullptr};
  if (r)
    for (const spanrow& row : r->set.rows) {
      k.push_back(row.y);
      for (const span& p : row.spans) k.insert(k.end(), {p.x0, p.x1});
      k.push_back(INT_MIN);
    }
  return k;
}

// The shape of the composed pixels: what the layer shows is opaque, the rest transparent. It is
// made again only when the window's size or region changed.
void setshape(HWND win, sdlwin& s, cairo_surface_t* c) {
  int w = cairo_image_surface_get_width(c), h = cairo_image_surface_get_height(c);
  std::vector<int> from = shapesource(win, w, h);
  if (!s.shapefrom.empty() && from == s.shapefrom) return;
  // On X the region's rectangles are the shape (the same pixels), with no mask worked out.
  if (sdlx11shape(s.win, win, w, h)) {
    s.shapefrom = std::move(from);
    return;
  }
  // The composed pixels themselves are the mask: alpha 0 outside what the layer shows.
  SDL_Surface* m = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(c), w, h, 32,
                                                      cairo_image_surface_get_stride(c),
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!m) return;
  SDL_WindowShapeMode mode;
  mode.mode = ShapeModeBinarizeAlpha;
  mode.parameters.binarizationCutoff = 1;
  bool first = s.shapefrom.empty();
  if (SDL_SetWindowShape(s.win, m, &mode) == 0) s.shapefrom = std::move(from);
  // The first shape may put the window back where it was created.
  if (first) SDL_SetWindowPosition(s.win, s.x, s.y);
  SDL_FreeSurface(m);
}

// Copies the window as the layer composes it (outside the region it stays transparent, so
// undrawn where the window cannot be shaped).
void blit(sdlwin& s, cairo_surface_t* c) {
  SDL_Surface* out = SDL_GetWindowSurface(s.win);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(c), cairo_image_surface_get_width(c),
      cairo_image_surface_get_height(c), 32, cairo_image_surface_get_stride(c), SDL_PIXELFORMAT_ARGB8888);
  if (out && src) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(src, nullptr, out, nullptr);
    SDL_UpdateWindowSurface(s.win);
    s.dirty = false;
  }
  if (src) SDL_FreeSurface(src);
}

// The keyboard focus to the main window, when it is on the screen.
void focusmain() {
  auto it = sdl().wins.find(winmain());
  if (it != sdl().wins.end() && it->second.win && it->second.show == sdlshow::shown) sdlx11focus(it->second.win);
}

// A window that had the focus gives it back to the main window as it goes.
void hide(sdlwin& s) {
  if (s.win && s.show != sdlshow::hidden) {
    bool had = sdlx11focused(s.win);
    SDL_HideWindow(s.win);
    if (had) focusmain();
  }
  s.show = sdlshow::hidden;
}

void geometry(window* w, sdlwin& s) {
  SIZE z = winsize(w->self);
  if (z.cx != s.w || z.cy != s.h) {
    s.w = int(z.cx);
    s.h = int(z.cy);
    SDL_SetWindowSize(s.win, s.w, s.h);
    s.shapefrom.clear();
    s.dirty = true;
  }
  if (w->rect.left != s.x || w->rect.top != s.y) {
    s.x = int(w->rect.left);
    s.y = int(w->rect.top);
    SDL_SetWindowPosition(s.win, s.x, s.y);
  }
  std::string t = cp1252toutf8(w->text.c_str(), int(w->text.size()));
  if (t != s.title) {
    s.title = t;
    SDL_SetWindowTitle(s.win, t.c_str());
  }
}

void showstate(window* w, sdlwin& s) {
  if (w->iconic) {
    if (s.show == sdlshow::minimised) return;
    if (s.show == sdlshow::hidden) SDL_ShowWindow(s.win);
    SDL_MinimizeWindow(s.win);
    s.show = sdlshow::minimised;
    s.wmhidden = false;
    return;
  }
  if (s.show == sdlshow::shown) return;
  if (s.show == sdlshow::minimised) SDL_RestoreWindow(s.win);
  if (s.noactivate)
    sdlx11shownoactivate(s.win);
  else
    SDL_ShowWindow(s.win);
  s.show = sdlshow::shown;
}

void syncone(HWND h) {
  window* w = winget(h);
  sdlwin& s = sdl().wins[h];
  SIZE z = winsize(h);
  if (!w->visible || z.cx <= 0 || z.cy <= 0) return hide(s);
  if (!s.win && !(s.win = makewindow(w, s))) return;
  geometry(w, s);
  // The shape is set before the window appears, the pixels once it is there.
  cairo_surface_t* c = s.dirty ? wincompose(h) : nullptr;
  if (c && s.shaped) setshape(h, s, c);
  showstate(w, s);
  if (!c) return;
  blit(s, c);
  surfgive(c);
}

// Raises the shown windows bottom first when the layer's stacking changed.
void restack() {
  std::vector<HWND> now;
  for (HWND h : wintoplevels()) {
    auto it = sdl().wins.find(h);
    if (it != sdl().wins.end() && it->second.show == sdlshow::shown) now.push_back(h);
  }
  if (now == sdl().order) return;
  for (HWND h : now) {
    sdlwin& s = sdl().wins[h];
    if (s.noactivate)
      sdlx11raise(s.win);
    else
      SDL_RaiseWindow(s.win);
  }
  sdl().order = now;
}

}  // namespace

void plat::sdlchanged(HWND top) {
  auto it = sdl().wins.find(top);
  if (it != sdl().wins.end()) it->second.dirty = true;
}

void plat::sdlsync() {
  auto& wins = sdl().wins;
  for (auto it = wins.begin(); it != wins.end();) {
    if (winget(it->first)) {
      ++it;
      continue;
    }
    if (it->second.win) {
      bool had = it->second.show == sdlshow::shown && sdlx11focused(it->second.win);
      SDL_DestroyWindow(it->second.win);
      it = wins.erase(it);
      if (had) focusmain();
      continue;
    }
    it = wins.erase(it);
  }
  for (HWND h : wintoplevels()) syncone(h);
  restack();
}

HWND plat::sdlhwnd(Uint32 id) {
  for (auto& [h, s] : sdl().wins)
    if (s.win && SDL_GetWindowID(s.win) == id && winget(h)) return h;
  return nullptr;
}

// What the window manager did to a window: a close request, a minimise or restore from the
// task bar, or a repaint after being covered. (When the focus leaves, SDL itself releases the
// keys held.)
void plat::sdlwindowevent(const SDL_WindowEvent& e) {
  HWND h = sdlhwnd(e.windowID);
  if (!h) return;
  sdlwin& s = sdl().wins[h];
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      PostMessageA(h, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      s.dirty = true;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      if (s.show == sdlshow::minimised) s.wmhidden = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      s.wmhidden = true;
      if (!IsIconic(h)) {
        s.show = sdlshow::minimised;
        ShowWindow(h, SW_MINIMIZE);
      }
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      if (IsIconic(h) && s.show == sdlshow::minimised && s.wmhidden) {
        s.show = sdlshow::shown;
        ShowWindow(h, SW_RESTORE);
      }
      break;
    default:
      break;
  }
}
