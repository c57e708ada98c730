// The popup window: a small borderless, always-on-top window showing the product name and the
// edition number on a pastel background, shown while the game starts and while it loads a grid.
// It never takes input.
#pragma once

#include <cstdint>

#include "lib/txt.h"
#include "platform/win.h"

struct popwin {
  int16_t x, y;          // screen position of the top-left corner
  HINSTANCE inst;        // program instance, set at registration
  HWND owner;            // window to centre on (the main window)
  HWND wnd;              // the popup window
  txt classname;         // "DEMFEN"
  COLORREF background;   // fill colour of the client area
  int16_t width, height;
  uint8_t created, visible, hasowner;
  popwin();   // popwininit
  ~popwin();  // popwindone
  popwin(const popwin&) = delete;
  popwin& operator=(const popwin&) = delete;
};

extern popwin splash;
extern int16_t splashw, splashh;  // 400 x 150, the size start-up gives to splash

void popwininit(popwin& p);
void popwindone(popwin& p);
void popwindefaults(popwin& p);
void popwinclear(popwin& p);
void popwinsize(popwin& p, int16_t width, int16_t height, COLORREF background);
void popwinowner(popwin& p, HWND owner);
void popwinapply(popwin& p);
void popwinmove(popwin& p, int16_t x, int16_t y);
void popwincenter(popwin& p);
void popwincenterown(popwin& p);
void popwinownercenter(popwin& p, HWND owner);
void popwinregister(popwin& p, HINSTANCE inst);  // ends the process when it fails
void popwincreate(popwin& p, HINSTANCE inst);
void popwinshow(popwin& p, uint8_t show);
void popwinshowcentre(popwin& p, uint8_t show);
void popwinshowown(popwin& p, uint8_t show);
void popwinclose(popwin& p);
LRESULT CALLBACK popwinproc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
void drawsplash(HDC dc);
