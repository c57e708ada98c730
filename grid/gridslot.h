// Grid slots: a grid plus what the program keeps around it (its identifier, the definition
// items it is built from, cell size and text height, clue threshold, rotation, display mode,
// the drawing context it is drawn through and its page positions). Sixteen slots live in
// gridslots: slot 0 holds the grid being played, slot 1 serves the rules pages.
#pragma once

#include <cstdint>

#include "grid/grid.h"
#include "lib/kvlist.h"
#include "lib/txt.h"
#include "lib/txtlist.h"
#include "platform/win.h"

struct pagedc;

// Display modes of a slot: hexagons with the triangle layout of the pencil marks, or circles
// with the two-row layout. Every slot starts in disphexes and the game sets no other mode.
enum : int16_t { disphexes = 7, dispcircles = 9 };

struct gridslot : grid {
  txt gridid;
  pagedc* dc;           // not owned
  txtlist sparelist1;
  kvlist sparekeys1;
  int16_t ctxno;
  int16_t slotidx;
  int16_t slotno;       // handed by the renderer to the glyph and colour choices
  txt sparetext1;
  txtlist sparelist2;
  txt sparetext2;
  kvlist sparekeys2;
  kvlist aliases;
  txtlist deftokens;    // the definition items, one a element
  float x1, y1, x2, y2, x3, y3;  // page positions, mm
  int16_t sizearg;
  int16_t cellsz;       // cell (hexagon) size in pixels
  float sizemm;
  int16_t sizedev;
  int16_t textheight;   // height of the value glyphs
  int16_t levelpct;     // clue threshold requested with the definition
  int16_t rotation;     // degrees
  int16_t dispmode;     // 7..10: disphexes, or dispcircles; 8 and 10 are never set
  uint8_t picvalues;
  uint8_t lettergrid;
  uint8_t spareflag;
  uint8_t thinline;
  txt builtkey;         // key of the definition this slot's grid was last built from
  gridslot();   // slotinit
  ~gridslot();  // slotdone
};

inline constexpr int slotcount = 16;

extern txt lastdefkey;  // key of the definition parsed last, by any slot
extern gridslot gridslots[slotcount];
extern gridslot* curslot;
extern int16_t curslotno;

void slotinit(gridslot& s);
void slotdone(gridslot& s);
void slotreset(gridslot& s);
void slotsetname(gridslot& s, const char* id);
void slotapply(gridslot& s);
void slotsetlevel(gridslot& s, int level);
int slotleveltext(gridslot& s, txt& out, int kind, int flag);
void slotsetctx(gridslot& s, int16_t n, pagedc* dc);
void slotsetsize(gridslot& s, int16_t arg, int16_t size);
int16_t slotsetsizemm(gridslot& s, int16_t ignored, int16_t mm);
void slotsetmode(gridslot& s, int16_t mode);
int slotismode(const gridslot& s, int m);
int slotinmodes(const gridslot& s, int a, int b);
void slotsetrot(gridslot& s, int16_t degrees);
void slotsetpos(gridslot& s, float x1, float y1, float x2, float y2, float x3, float y3);
void slotsetpos1(gridslot& s, float x, float y);
void slotsetpos1px(gridslot& s, int16_t px, int16_t py);
char* slotpostext(const gridslot& s);        // a new heap text (freebuf)
void slotposparse(gridslot& s, const char* text);
void slotcopy(gridslot& s, gridslot& src);
void slotdeffromgrid(gridslot& s);
void slotalias(gridslot& s);
void slotonehex(int n);
void setcurslot(gridslot& s, int16_t index);
void selslot(int n);

// Steps of the module without effect.
void chargelistablo(gridslot& s, txtlist& items);
void slottrace(int step);                            // 1 "DEBUT", 2 "FIN"
void slottrace2(const char* a, const char* b);
void slottracepts(const POINT* pts, int n);          // "//#:  x=#, y=#" per point
