// The tool-tip manager: a small caption next to the pointer while it rests over a side-panel
// button or a sector of the digit picker. Zones of the main window's client area are tied to
// command ids, each id to a caption; one borderless popup of its own class shows the caption
// in a static text.
#pragma once

#include <cstdint>

#include "lib/kvlist.h"
#include "lib/txt.h"
#include "platform/win.h"

struct tipzone {
  int16_t id;                        // command id of the control
  int16_t left, right, top, bottom;  // client pixels, all bounds inclusive
};

struct tooltip {
  HINSTANCE inst;
  tipzone* zones;      // 1-based, entry 0 stays empty; owned
  kvlist texts;        // key = the id in decimal, value = the caption
  int16_t curid;       // id under the pointer, 0 none
  int16_t shownid;     // id whose caption was last put into the tip
  int16_t nzones;
  int16_t capacity;
  txt curtext;         // caption of the tip being shown
  txt classname;       // "RMTTIP"
  int16_t x, y, w, h;  // screen position and size of the popup
  int16_t statx, staty;
  int16_t texth, textw;
  int16_t offx, offy;  // offset of the popup from the pointer
  uint32_t extra;
  HWND popup;
  HWND statictext;
  uint32_t ctrlid;
  HFONT font;          // not owned
  uint8_t created, visible, extraset;
  tooltip();   // tipinit
  ~tooltip();  // tipdone
  tooltip(const tooltip&) = delete;
  tooltip& operator=(const tooltip&) = delete;
};

extern tooltip tips;
extern int16_t tipbase;  // a picker sector's tool-tip id is tipbase + its digit

void tipinit(tooltip& t);
void tipdone(tooltip& t);
void tipreset(tooltip& t);
void tipclear(tooltip& t);
void tipsetextra(tooltip& t, uint32_t value);
void tipregister(tooltip& t, HINSTANCE inst);  // ends the process when it fails
void tipsettext(tooltip& t, int16_t id, const char* s);
void tipsettextnum(tooltip& t, int16_t id, const char* s, int16_t n);
void tipaddzone(tooltip& t, int16_t id, int16_t left, int16_t right, int16_t top,
                int16_t bottom);
void tipcleartexts(tooltip& t);
void tiphide(tooltip& t);
void tipsetoffset(tooltip& t, int16_t dx, int16_t dy);
void tipshow(tooltip& t, int16_t sx, int16_t sy);
void tipshowat(tooltip& t, HWND w, int16_t x, int16_t y);
int16_t tipmousemove(tooltip& t, HWND w, int16_t x, int16_t y);  // returns curid
int16_t tiptextwidth(HDC dc, const char* s);
void settipbase(int16_t base);
LRESULT CALLBACK tooltyproc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
