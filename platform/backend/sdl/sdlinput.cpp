// Pointer and key events of SDL as the layer's input. Digits come by physical key (the top
// row gives '0'..'9' on AZERTY and QWERTY alike, the keypad VK_NUMPAD0..9 whatever Num Lock
// says); letters by what the layout prints on them.
#include "platform/backend/sdl/sdl_internal.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

namespace {

int digitkey(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc == SDL_SCANCODE_0) return '0';
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return VK_NUMPAD1 + (sc - SDL_SCANCODE_KP_1);
  if (sc == SDL_SCANCODE_KP_0) return VK_NUMPAD0;
  return 0;
}

// The virtual key of a key event, 0 for a key the game never asks about.
int vkof(const SDL_Keysym& k) {
  if (int vk = digitkey(k.scancode)) return vk;
  if (k.scancode == SDL_SCANCODE_TAB) return VK_TAB;
  if (k.scancode == SDL_SCANCODE_ESCAPE) return VK_ESCAPE;
  if (k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER) return VK_RETURN;
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) return 'A' + (k.sym - SDLK_a);
  return 0;
}

void key(const SDL_KeyboardEvent& e) {
  int vk = vkof(e.keysym);
  if (!vk) return;
  inputkey(vk, e.type == SDL_KEYDOWN);
}

// Event points are in the SDL window; the layer takes screen points. While the caption is
// dragged the window moves under the pointer, so the pointer's own screen position is taken.
void pointer(Uint32 windowid, int x, int y, UINT msg) {
  HWND h = sdlhwnd(windowid);
  if (!h) return;
  int sx, sy;
  if (ui().drag.hwnd && msg == WM_MOUSEMOVE) {
    SDL_GetGlobalMouseState(&sx, &sy);
  } else {
    RECT r;
    GetWindowRect(h, &r);
    sx = int(r.left) + x;
    sy = int(r.top) + y;
  }
  inputmouse(msg, sx, sy);
}

UINT buttonmsg(const SDL_MouseButtonEvent& b) {
  bool down = b.type == SDL_MOUSEBUTTONDOWN;
  if (b.button == SDL_BUTTON_LEFT) return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  if (b.button == SDL_BUTTON_RIGHT) return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
  return 0;
}

}  // namespace

void plat::sdlinput(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key);
      break;
    case SDL_MOUSEMOTION:
      pointer(e.motion.windowID, e.motion.x, e.motion.y, WM_MOUSEMOVE);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (UINT m = buttonmsg(e.button)) pointer(e.button.windowID, e.button.x, e.button.y, m);
      break;
    default:
      break;
  }
}
