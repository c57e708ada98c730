// Embedded resources and LoadImageA: BMP pictures (8-bit palette, uncompressed or run-length
// compressed, and 24-bit) decoded into bitmaps. Every read is checked against the data's end, so a
// damaged picture gives NULL and never reads outside its bytes.
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"

using namespace plat;

namespace {

struct resource {
  const unsigned char* bytes;
  size_t size;
};

std::map<int, resource>& resources() {
  static auto* m = new std::map<int, resource>;  // outlives every static object using it
  return *m;
}

struct bytes {
  const unsigned char* p;
  size_t n;
  bool has(size_t at, size_t len) const { return at <= n && len <= n - at; }
  uint32_t u16(size_t at) const { return p[at] | p[at + 1] << 8; }
  uint32_t u32(size_t at) const { return u16(at) | u16(at + 2) << 16; }
};

struct dibinfo {
  int width = 0, height = 0;  // height > 0: rows stored bottom up
  int bits = 0, compression = 0;
  size_t palette = 0, pixels = 0;  // offsets into the data
  uint32_t colors = 0;
};

const int bi_rgb = 0, bi_rle8 = 1;

// No picture is made over 64 million pixels (64 x 1024 x 1024), and none larger than its data
// can hold: uncompressed rows must all be there, and run-length data must be enough to cover
// the picture with runs (255 pixels to two bytes) - a declared size is never believed alone.
const size_t maxbmppixels = size_t(64) * 1024 * 1024;

bool pixelsfit(const bytes& b, const dibinfo& d) {
  size_t rows = size_t(d.height < 0 ? -d.height : d.height);
  size_t area = size_t(d.width) * rows, data = b.n - d.pixels;
  size_t stride = ((size_t(d.width) * d.bits + 31) / 32) * 4;
  bool held = d.compression == bi_rle8 ? area / 255 <= data : stride * rows <= data;
  return area <= maxbmppixels && held;
}

// Reads the header of a DIB starting at 'at' (after a file header, if any).
bool readinfo(const bytes& b, size_t at, size_t pixoff, dibinfo& d) {
  if (!b.has(at, 40)) return false;
  uint32_t hsize = b.u32(at);
  if (hsize < 40 || !b.has(at, hsize)) return false;
  d.width = int32_t(b.u32(at + 4));
  d.height = int32_t(b.u32(at + 8));
  d.bits = int(b.u16(at + 14));
  d.compression = int(b.u32(at + 16));
  d.colors = b.u32(at + 32);
  if (d.bits == 8 && (d.colors == 0 || d.colors > 256)) d.colors = 256;
  if (d.bits != 8) d.colors = 0;
  d.palette = at + hsize;
  if (!b.has(d.palette, size_t(d.colors) * 4)) return false;
  d.pixels = pixoff ? pixoff : d.palette + size_t(d.colors) * 4;
  bool kindok = (d.bits == 8 && (d.compression == bi_rgb || d.compression == bi_rle8)) ||
                (d.bits == 24 && d.compression == bi_rgb);
  bool top_down_rle = d.compression == bi_rle8 && d.height < 0;
  return kindok && !top_down_rle && d.width > 0 && d.height != 0 && d.height > -16385 &&
         d.width <= 16384 && d.height <= 16384 && d.pixels <= b.n && pixelsfit(b, d);
}

uint32_t paletteat(const bytes& b, const dibinfo& d, unsigned index) {
  if (index >= d.colors) index = 0;
  size_t at = d.palette + size_t(index) * 4;
  return 0xFF000000u | uint32_t(b.p[at + 2]) << 16 | uint32_t(b.p[at + 1]) << 8 | b.p[at];
}

// Surface row of stored row r.
uint32_t* storedrow(cairo_surface_t* s, const dibinfo& d, int r) {
  int h = d.height < 0 ? -d.height : d.height;
  return surfrow(s, d.height < 0 ? r : h - 1 - r);
}

bool decoderaw(const bytes& b, const dibinfo& d, cairo_surface_t* s) {
  int h = d.height < 0 ? -d.height : d.height;
  size_t stride = ((size_t(d.width) * d.bits + 31) / 32) * 4;
  if (!b.has(d.pixels, stride * h)) return false;
  for (int r = 0; r < h; ++r) {
    const unsigned char* src = b.p + d.pixels + stride * r;
    uint32_t* row = storedrow(s, d, r);
    for (int x = 0; x < d.width; ++x)
      row[x] = d.bits == 8 ? paletteat(b, d, src[x])
                           : 0xFF000000u | uint32_t(src[3 * x + 2]) << 16 |
                                 uint32_t(src[3 * x + 1]) << 8 | src[3 * x];
  }
  return true;
}

// Run-length 8-bit: (n, c) runs, 0 0 end of row, 0 1 end of picture, 0 2 dx dy moves, 0 n
// absolute runs padded to an even length. Pixels a move skips keep palette colour 0.
bool decoderle8(const bytes& b, const dibinfo& d, cairo_surface_t* s) {
  int h = d.height;
  int x = 0, r = 0;
  size_t at = d.pixels;
  auto put = [&](unsigned index) {
    if (x < d.width && r < h) storedrow(s, d, r)[x] = paletteat(b, d, index);
    ++x;
  };
  while (b.has(at, 2)) {
    unsigned n = b.p[at], c = b.p[at + 1];
    at += 2;
    if (n > 0) {
      for (unsigned i = 0; i < n; ++i) put(c);
    } else if (c == 0) {
      x = 0;
      ++r;
    } else if (c == 1) {
      return true;
    } else if (c == 2) {
      if (!b.has(at, 2)) return false;
      x += b.p[at];
      r += b.p[at + 1];
      at += 2;
    } else {
      if (!b.has(at, c)) return false;
      for (unsigned i = 0; i < c; ++i) put(b.p[at + i]);
      at += (c + 1) & ~1u;
    }
    if (r >= h) return true;
  }
  return true;  // a missing end mark ends the picture where the data ends
}

HBITMAP decodebmp(const unsigned char* p, size_t n) {
  bytes b{p, n};
  size_t at = 0, pixoff = 0;
  if (b.has(0, 14) && p[0] == 'B' && p[1] == 'M') {
    pixoff = b.u32(10);
    at = 14;
  }
  dibinfo d;
  if (!readinfo(b, at, pixoff, d)) return nullptr;
  HBITMAP h = bitmapnew(d.width, d.height < 0 ? -d.height : d.height);
  if (!h) return nullptr;
  cairo_surface_t* s = bitmapof(h)->surface;
  cairo_surface_flush(s);
  if (d.compression == bi_rle8) {
    uint32_t bg = paletteat(b, d, 0);
    for (int y = 0; y < surfh(s); ++y)
      for (int x = 0; x < d.width; ++x) surfrow(s, y)[x] = bg;
  }
  bool ok = d.compression == bi_rle8 ? decoderle8(b, d, s) : decoderaw(b, d, s);
  cairo_surface_mark_dirty(s);
  if (!ok) {
    DeleteObject(h);
    return nullptr;
  }
  return h;
}

HBITMAP loadfile(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return nullptr;
  std::vector<unsigned char> data;
  unsigned char buf[65536];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + got);
  std::fclose(f);
  return decodebmp(data.data(), data.size());
}

}  // namespace

void plat::resadd(int id, const unsigned char* bytes, size_t size) {
  resources()[id] = resource{bytes, size};
}

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int, int, UINT flags) {
  if (type != IMAGE_BITMAP || !name) return nullptr;
  if (flags & LR_LOADFROMFILE) return IS_INTRESOURCE(name) ? nullptr : loadfile(name);
  if (!IS_INTRESOURCE(name)) return nullptr;
  auto& m = resources();
  auto it = m.find(int(reinterpret_cast<uintptr_t>(name)));
  if (it == m.end()) return nullptr;
  return decodebmp(it->second.bytes, it->second.size);
}
