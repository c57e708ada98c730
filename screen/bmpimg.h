// Bitmap images: one GDI bitmap loaded from the program's bitmap resources (or from a file or
// the system's shared images), with its size, copied or stretched onto a device context.
// The nine pictures of the rules pages are such images, loaded on first use.
#pragma once

#include <cstdint>

#include "platform/win.h"

struct bmpimg {
  HBITMAP bmp;      // null when none
  int16_t width;    // 0 when none
  int16_t height;
  uint8_t owned;    // an image is held and imgrelease lets it go
  uint8_t shared;   // the image is one of the system's shared ones: never deleted by us
  bmpimg();   // imginit
  ~bmpimg();  // imgdone
  bmpimg(const bmpimg&) = delete;
  bmpimg& operator=(const bmpimg&) = delete;
};

// Picture of rules page n in entry n - 1 (bitmap resource n).
inline constexpr int pageimgcount = 9;
extern bmpimg pageimgs[pageimgcount];

void imginit(bmpimg& im);
void imgdone(bmpimg& im);
void imgrelease(bmpimg& im);
void imgsize(bmpimg& im);
int imgloadres(bmpimg& im, int16_t n, HINSTANCE instance);
int imgloadfile(bmpimg& im, const char* path);
int imgloadsys(bmpimg& im, int16_t letter);   // 'C' cursor, 'I' icon, else a bitmap
// w and h both 0: the bitmap's own size.
int imgblit(bmpimg& im, HDC dc, int16_t x, int16_t y, int16_t w, int16_t h, int16_t sx,
            int16_t sy);
// sw and sh both 0: the whole bitmap is the source.
int imgstretch(bmpimg& im, HDC dc, int16_t x, int16_t y, int16_t w, int16_t h, int16_t sx,
               int16_t sy, int16_t sw, int16_t sh);
