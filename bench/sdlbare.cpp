// The floor of the start-up measure: a bare SDL window, made, filled and shown, then waiting to
// be ended.
#include <SDL.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
  if (!w) return 1;
  SDL_ShowWindow(w);
  SDL_Surface* s = SDL_GetWindowSurface(w);
  if (s) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 255, 255));
  SDL_UpdateWindowSurface(w);
  SDL_Event e;
  while (SDL_WaitEvent(&e))
    if (e.type == SDL_QUIT) break;
  SDL_Quit();
  return 0;
}
