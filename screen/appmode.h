// The application mode (what the main window shows: 1 start, 5 play, 6 the rules pages), the
// application layout value and the main window's client size.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "lib/txt.h"
#include "platform/win.h"

// The values of appmode. 0 (nomode) holds only until the start-up reset.
enum : int16_t {
  nomode = 0,
  startmode = 1,  // no grid played yet, or the rules pages left without a grid
  playmode = 5,
  rulesmode = 6,
};
constexpr int modeend = 10000;  // ends a modein list: any value above 9999

extern int16_t appmode;   // 0 until the start-up reset; written only by setmode
extern int16_t appli;     // application layout value
extern int16_t submode;   // cleared by every mode change
extern txt modehist;      // earlier modes, a comma list, newest first
extern int16_t clientw, clienth;

void setmode(int16_t m);                  // also selects the slot, the context and the palette
int modeis(int a, int b);                 // 1 when appmode > 0 and equals a or b
int modeis4(int a, int b, int c, int d);
int modein(std::initializer_list<int> v);  // values up to the first one from modeend
void pushmode(int16_t m);
void togglesub(int16_t a);
void setappli(int16_t n);
int isappli(int16_t n);
void clientsize(HWND w);
