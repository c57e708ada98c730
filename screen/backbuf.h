// The three off-screen bitmaps of the main window's client size through which it is painted:
// the cyan background, the grid buffer (a copy of it that carries the grid's static layer) and
// the top buffer (a copy of the grid buffer made at every paint). A valid top buffer implies a
// valid grid buffer, which implies a valid background; every free operation keeps that.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct backbuf {
  HBITMAP bmp;
  uint8_t valid;
};

extern backbuf bufbg;    // filled cyan 0xFFFF00, black 1-pixel frame
extern backbuf bufgrid;  // copy of bufbg; the paint draws the grid layer on it
extern backbuf buftop;   // copy of bufgrid, remade at every paint
extern int32_t bufw, bufh;  // size of the buffers

int buftopfree();  // 1 unless deleting the bitmap failed
void bufgridfree();
void buffree();
void bufmakebg(HWND w, HDC paint);
int bufcheck(HWND w, HDC paint);  // 1 when the client size changed
void bufmakegrid(HWND w, HDC paint);
void bufmaketop(HWND w, HDC paint);

// A memory context compatible with paint holding bmp (old: what the selection displaced);
// endmem hands it back without any object of ours in it, and deletes it.
HDC beginmem(HDC paint, HBITMAP bmp, HGDIOBJ& old);
void endmem(HDC mem, HGDIOBJ old);
