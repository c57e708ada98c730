// The page drawing context: draws in float millimetres on a page whose y axis points upward,
// over a device context counting pixels downward. It holds the device's dots per inch, a zoom,
// the page origin in device pixels, a current position with a stack of saved ones, and the
// device, printable and usable sizes in pixels and in whole millimetres.
#pragma once

#include <cstdint>

#include "lib/txt.h"
#include "platform/win.h"

struct pagedc {
  HDC hdc;              // not owned
  float zoom;
  txt devname;
  LOGBRUSH penbrush;    // description of the next pen
  txt posstack;         // "x,y," pairs, newest first
  int16_t dpix, dpiy;
  int16_t orgx, orgy;   // page origin, device pixels
  int16_t curx, cury;   // current position, device pixels
  int16_t aux;
  uint8_t named;
  uint8_t pdfdev;
  int16_t devw, devh;
  int16_t devwmm, devhmm;
  int16_t prnw, prnh;
  int16_t prnwmm, prnhmm;
  int16_t usew, useh;
  int16_t usewmm, usehmm;
  pagedc();   // pagedcinit
  ~pagedc();  // pagedcdone
  pagedc(const pagedc&) = delete;
  pagedc& operator=(const pagedc&) = delete;
};

// The context in use; the window's drawing contexts are set up at the first paint.
extern pagedc* curdc;

void pagedcinit(pagedc& p);
void pagedcdone(pagedc& p);
void pagedcreset(pagedc& p);   // keeps the position stack
void pagedcclear(pagedc& p);
void sethdc(pagedc& p, HDC hdc);
HDC gethdc(const pagedc& p);
void setdpi(pagedc& p, int16_t x, int16_t y);
void setdevsize(pagedc& p, int16_t w, int16_t h);
void setprnsize(pagedc& p, int16_t w, int16_t h);   // printable and usable size
void setutilemm(pagedc& p, int16_t wmm, int16_t hmm, int recentre);
void centerorigin(pagedc& p);
void setdevname(pagedc& p, const char* name);
void pgzoom(pagedc& p, float z);
float getpgzoom(const pagedc& p);
void setaux(pagedc& p, int16_t v);
void copypagedc(pagedc& p, const pagedc& src);
void copydcbase(pagedc& p, const pagedc& src);
void nohook();

void movetomm(pagedc& p, float x, float y);
void curtoleft(pagedc& p);
void curtoright(pagedc& p);
void curtomid(pagedc& p);
void pushpos(pagedc& p);
void poppos(pagedc& p);

int16_t mmtopxx(const pagedc& p, float mm);
int16_t mmtopxy(const pagedc& p, float mm);
float pxtommx(const pagedc& p, int16_t px);
float pxtommy(const pagedc& p, int16_t px);
int16_t devtommx(const pagedc& p, int16_t x);
int16_t devtommy(const pagedc& p, int16_t y);
int16_t dot600topx(const pagedc& p, int16_t v);
void recalcmm(pagedc& p);

char* getdevname(const pagedc& p, txt& out);
char* pagedcdesc(const pagedc& p, txt& out);   // "(name:zoom)"
char* pgformat(int n, txt& out);               // "A4VT", "A4HZ", "A5VT", "A5HZ", else "??"
