#include "screen/bmpimg.h"

bmpimg pageimgs[pageimgcount];

// Makes the pictures of the rules pages known as bitmap resources 1 to 9 before anything
// loads them. Made at build time from res/: on Linux it registers the bytes inside the
// program; the Windows program has them as real resources and it does nothing there.
void rulepicsadd();
namespace {
[[maybe_unused]] const bool picturesadded = (rulepicsadd(), true);
}

bmpimg::bmpimg() { imginit(*this); }
bmpimg::~bmpimg() { imgdone(*this); }

void imginit(bmpimg& im) {
  im.bmp = nullptr;
  im.width = im.height = 0;
  im.owned = im.shared = 0;
  imgrelease(im);
}

void imgdone(bmpimg& im) { imgrelease(im); }

void imgrelease(bmpimg& im) {
  if (im.owned) {
    // The system's shared images belong to the system: we only stop using them.
    if (!im.shared) DeleteObject(im.bmp);
    im.owned = 0;
  }
  im.bmp = nullptr;  // no stale handle is ever drawn from
  im.shared = 0;
  im.width = im.height = 0;
}

void imgsize(bmpimg& im) {
  BITMAP b = {};
  if (im.owned && GetObjectA(im.bmp, sizeof b, &b)) {
    im.width = int16_t(b.bmWidth);
    im.height = int16_t(b.bmHeight);
  } else {
    im.width = im.height = 0;
  }
}

namespace {

int imgtake(bmpimg& im, HANDLE h) {
  im.bmp = static_cast<HBITMAP>(h);
  im.owned = h != nullptr;
  imgsize(im);
  return im.owned;
}

// Runs a copy from the image selected into a memory context compatible with dc.
template <typename Copy>
int imgcopy(bmpimg& im, HDC dc, Copy copy) {
  if (!im.owned || !dc) return 0;
  HDC mem = CreateCompatibleDC(dc);
  if (!mem) return 0;
  HGDIOBJ old = SelectObject(mem, im.bmp);
  int ok = copy(mem) ? 1 : 0;
  SelectObject(mem, old);
  DeleteDC(mem);
  return ok;
}

}  // namespace

int imgloadres(bmpimg& im, int16_t n, HINSTANCE instance) {
  imgrelease(im);
  return imgtake(im, LoadImageA(instance, MAKEINTRESOURCEA(n), IMAGE_BITMAP, 0, 0, 0));
}

int imgloadfile(bmpimg& im, const char* path) {
  imgrelease(im);
  if (!path || !*path) return 0;
  UINT flags = LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS;
  return imgtake(im, LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, flags));
}

int imgloadsys(bmpimg& im, int16_t letter) {
  imgrelease(im);
  UINT type = letter == 'C' ? IMAGE_CURSOR : letter == 'I' ? IMAGE_ICON : IMAGE_BITMAP;
  HANDLE h = LoadImageA(nullptr, MAKEINTRESOURCEA(letter), type, 0, 0, LR_SHARED);
  im.shared = h != nullptr;
  return imgtake(im, h);
}

int imgblit(bmpimg& im, HDC dc, int16_t x, int16_t y, int16_t w, int16_t h, int16_t sx,
            int16_t sy) {
  if (w == 0 && h == 0) {
    w = im.width;
    h = im.height;
  }
  return imgcopy(im, dc, [&](HDC mem) { return BitBlt(dc, x, y, w, h, mem, sx, sy, SRCCOPY); });
}

int imgstretch(bmpimg& im, HDC dc, int16_t x, int16_t y, int16_t w, int16_t h, int16_t sx,
               int16_t sy, int16_t sw, int16_t sh) {
  if (sw == 0 && sh == 0) {
    sx = sy = 0;
    sw = im.width;
    sh = im.height;
  }
  return imgcopy(im, dc, [&](HDC mem) {
    return StretchBlt(dc, x, y, w, h, mem, sx, sy, sw, sh, SRCCOPY);
  });
}
