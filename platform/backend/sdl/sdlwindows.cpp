// One borderless SDL window for each shown top-level window of the layer: its pixels as the
// layer composed them, its position and size, its shape, its stacking and its minimised state.
// The layer owns the geometry: the SDL windows follow it, never the other way round.
#include <algorithm>
#include <string>

#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win32/compose.h"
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

// Whether the shape set is still the one the window's size and region call for.
bool sameshape(const shapekey& k, HWND win, int w, int h) {
  const gdiregion* r = regionof(winregion(win));
  return k.set && k.w == w && k.h == h && k.region == (r != nullptr) && (!r || spansame(k.spans, r->set));
}

// The shape of the composed pixels: what the layer shows is opaque, the rest transparent. It is
// made again only when the window's size or region changed.
void setshape(HWND win, sdlwin& s) {
  SIZE z = winsize(win);
  int w = int(z.cx), h = int(z.cy);
  if (sameshape(s.shapefrom, win, w, h)) return;
  // On X the region's rectangles are the shape (the same pixels), with no mask worked out.
  if (sdlx11shape(s.win, win, w, h)) {
    const gdiregion* r = regionof(winregion(win));
    s.shapefrom = {true, w, h, r != nullptr, r ? r->set : spanset{}};
    return;
  }
  cairo_surface_t* c = wincompose(win);
  if (!c) return;
  // The composed pixels themselves are the mask: alpha 0 outside what the layer shows.
  SDL_Surface* m = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(c), w, h, 32,
                                                      cairo_image_surface_get_stride(c),
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (m) {
    SDL_WindowShapeMode mode;
    mode.mode = ShapeModeBinarizeAlpha;
    mode.parameters.binarizationCutoff = 1;
    bool first = !s.shapefrom.set;
    if (SDL_SetWindowShape(s.win, m, &mode) == 0) {
      const gdiregion* r = regionof(winregion(win));
      s.shapefrom = {true, w, h, r != nullptr, r ? r->set : spanset{}};
    }
    // The first shape may put the window back where it was created.
    if (first) SDL_SetWindowPosition(s.win, s.x, s.y);
    SDL_FreeSurface(m);
  }
  surfgive(c);
}

// The bits of a composed pixel the window surface holds, when it holds them where the layer
// composes them (red, green and blue in the low three bytes of a word); 0 when it does not.
uint32_t samelayout(const SDL_Surface* out) {
  const SDL_PixelFormat* f = out->format;
  if (f->BytesPerPixel != 4 || f->Rmask != 0xFF0000u || f->Gmask != 0xFF00u || f->Bmask != 0xFFu) return 0;
  return 0xFFFFFFu | (f->Amask == 0xFF000000u ? f->Amask : 0);
}

// Another layout: the whole window composed apart, then converted by SDL and pushed whole.
void pushconverted(HWND h, SDL_Surface* out, sdlwin& s) {
  cairo_surface_t* c = wincompose(h);
  if (!c) return;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(c), cairo_image_surface_get_width(c),
      cairo_image_surface_get_height(c), 32, cairo_image_surface_get_stride(c), SDL_PIXELFORMAT_ARGB8888);
  if (src) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(src, nullptr, out, nullptr);
    SDL_UpdateWindowSurface(s.win);
    s.dirty = false;
    s.pushall = false;
    s.composed.valid = false;
    SDL_FreeSurface(src);
  }
  surfgive(c);
}

// Composes the window into t, which holds the frame last shown when known: only the rows drawn
// since are composed, and only those that changed are written (their boxes into s.changed).
// True when the whole frame is to be pushed: t was not known, or the server's window lost its
// pixels (exposed, new, resized).
bool composeinto(HWND h, sdlwin& s, composetarget& t) {
  t.key = &s.composed;
  s.changed.clear();
  wincomposeinto(h, t, s.changed);
  s.dirty = false;
  bool all = s.pushall || !t.known;
  s.pushall = false;
  return all;
}

// Through SDL's window surface. A surface SDL made anew holds nothing of ours yet; it is marked
// as ours once written whole.
void presentsdl(HWND h, sdlwin& s) {
  SDL_Surface* out = SDL_GetWindowSurface(s.win);
  if (!out) return;
  uint32_t keep = samelayout(out);
  if (!keep) return pushconverted(h, out, s);
  composetarget t;
  t.data = static_cast<unsigned char*>(out->pixels);
  t.stride = size_t(out->pitch);
  t.w = out->w;
  t.h = out->h;
  t.keep = keep;
  t.known = out->userdata == &s;
  bool all = composeinto(h, s, t);
  out->userdata = &s;
  if (all) {
    SDL_UpdateWindowSurface(s.win);
    return;
  }
  if (s.changed.empty()) return;
  std::vector<SDL_Rect> rects;
  rects.reserve(s.changed.size());
  for (const RECT& r : s.changed)
    rects.push_back({int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)});
  SDL_UpdateWindowSurfaceRects(s.win, rects.data(), int(rects.size()));
}

// Shows the window as the layer composes it (outside the region it stays transparent, so
// undrawn where the window cannot be shaped): through the frame it shares with the X server
// when it can have one, else through SDL.
void present(HWND h, sdlwin& s) {
  composetarget t;
  if (s.noframe || !sdlx11frame(s, t)) {
    s.noframe = true;
    return presentsdl(h, s);
  }
  bool all = composeinto(h, s, t);
  sdlx11framepush(s, all ? nullptr : &s.changed);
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
    s.shapefrom.set = false;
    s.dirty = true;
    s.pushall = true;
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
  // A window mapped again shows nothing of what it showed before.
  s.dirty = true;
  s.pushall = true;
}

void syncone(HWND h) {
  window* w = winget(h);
  sdlwin& s = sdl().wins[h];
  SIZE z = winsize(h);
  if (!w->visible || z.cx <= 0 || z.cy <= 0) return hide(s);
  if (!s.win && !(s.win = makewindow(w, s))) return;
  geometry(w, s);
  // The shape is set before the window appears, the pixels once it is there.
  if (s.dirty && s.shaped) setshape(h, s);
  showstate(w, s);
  if (s.dirty) present(h, s);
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
      sdlx11framedrop(it->second);
      SDL_DestroyWindow(it->second.win);
      it = wins.erase(it);
      if (had) focusmain();
      continue;
    }
    it = wins.erase(it);
  }
  for (HWND h : wintoplevels()) syncone(h);
  restack();
  sdlcursorsync();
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
    case SDL_WINDOWEVENT_ENTER:
      sdlcursorsync();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      s.dirty = true;
      s.pushall = true;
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
        s.dirty = true;
        s.pushall = true;
        ShowWindow(h, SW_RESTORE);
      }
      break;
    default:
      break;
  }
}
