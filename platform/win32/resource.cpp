// Embedded resources and LoadImageA: BMP pictures (8-bit palette, uncompressed or run-length
// compressed, and 24-bit) decoded into bitmaps; the 8-bit ones are held by their indices. Every read is checked against the data's end, so a
// damaged picture gives NULL and never reads outside its bytes.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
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

// Row y, top first, of stored row r.
int rowat(const dibinfo& d, int r) {
  int h = d.height < 0 ? -d.height : d.height;
  return d.height < 0 ? r : h - 1 - r;
}

size_t storedstride(const dibinfo& d) { return ((size_t(d.width) * d.bits + 31) / 32) * 4; }

bool decode24(const bytes& b, const dibinfo& d, cairo_surface_t* s) {
  int h = d.height < 0 ? -d.height : d.height;
  size_t stride = storedstride(d);
  if (!b.has(d.pixels, stride * h)) return false;
  for (int r = 0; r < h; ++r) {
    const unsigned char* src = b.p + d.pixels + stride * r;
    uint32_t* row = surfrow(s, rowat(d, r));
    for (int x = 0; x < d.width; ++x)
      row[x] = 0xFF000000u | uint32_t(src[3 * x + 2]) << 16 | uint32_t(src[3 * x + 1]) << 8 | src[3 * x];
  }
  return true;
}

// 8-bit pictures keep their indices; an index beyond the palette shows its colour 0.
bool decoderaw8(const bytes& b, const dibinfo& d, bmpindex& ix) {
  int h = d.height < 0 ? -d.height : d.height;
  size_t stride = storedstride(d);
  if (!b.has(d.pixels, stride * h)) return false;
  for (int r = 0; r < h; ++r)
    std::memcpy(ix.px.data() + size_t(rowat(d, r)) * ix.w, b.p + d.pixels + stride * r, size_t(d.width));
  return true;
}

// Run-length 8-bit: (n, c) runs, 0 0 end of row, 0 1 end of picture, 0 2 dx dy moves, 0 n
// absolute runs padded to an even length. Pixels no run reaches keep palette colour 0, and a
// missing end mark ends the picture where the data ends.
enum class rleop { run, absolute, endrow, end, move, damaged };

struct rlestep {
  rleop op;
  unsigned n = 0, c = 0;  // run: n pixels of index c; absolute: n indices from data
  size_t data = 0;
  int dx = 0, dy = 0;
  size_t next = 0;
};

rlestep rlenext(const unsigned char* p, size_t len, size_t at) {
  bytes b{p, len};
  if (!b.has(at, 2)) return {rleop::end};
  unsigned n = p[at], c = p[at + 1];
  at += 2;
  if (n > 0) return {rleop::run, n, c, 0, 0, 0, at};
  if (c == 0) return {rleop::endrow, 0, 0, 0, 0, 0, at};
  if (c == 1) return {rleop::end};
  if (c == 2) {
    if (!b.has(at, 2)) return {rleop::damaged};
    return {rleop::move, 0, 0, 0, p[at], p[at + 1], at + 2};
  }
  if (!b.has(at, c)) return {rleop::damaged};
  return {rleop::absolute, c, 0, at, 0, 0, at + ((c + 1) & ~1u)};
}

// Walks the runs once, noting where each row's runs start; false when they are damaged.
bool scanrle8(bmpindex& ix) {
  ix.starts.assign(size_t(ix.h), bmprowstart{ix.rlelen, 0});
  int x = 0, r = 0;
  size_t at = 0;
  auto enter = [&] {
    if (r < ix.h) ix.starts[size_t(ix.h - 1 - r)] = bmprowstart{at, x};
  };
  enter();
  while (r < ix.h) {
    rlestep s = rlenext(ix.rle, ix.rlelen, at);
    if (s.op == rleop::damaged) return false;
    if (s.op == rleop::end) return true;
    at = s.next;
    if (s.op == rleop::run || s.op == rleop::absolute) {
      x += int(s.n);
    } else if (s.op == rleop::endrow) {
      x = 0;
      ++r;
      enter();
    } else {
      x += s.dx;
      r += s.dy;
      if (s.dy > 0) enter();
    }
  }
  return true;
}

// Row y's indices from its runs: until its row ends or a move leaves it.
void rlerow(const bmpindex& ix, int y, uint8_t* out) {
  std::memset(out, 0, size_t(ix.w));
  size_t at = ix.starts[size_t(y)].at;
  int x = ix.starts[size_t(y)].x;
  while (at < ix.rlelen) {
    rlestep s = rlenext(ix.rle, ix.rlelen, at);
    at = s.next;
    int64_t room = x < ix.w ? std::min<int64_t>(s.n, ix.w - x) : 0;
    if (s.op == rleop::run) {
      if (room > 0) std::memset(out + x, int(s.c), size_t(room));
      x += int(s.n);
    } else if (s.op == rleop::absolute) {
      if (room > 0) std::memcpy(out + x, ix.rle + s.data, size_t(room));
      x += int(s.n);
    } else if (s.op == rleop::move && s.dy == 0) {
      x += s.dx;
    } else {
      return;
    }
  }
}

// The runs of an embedded picture stay where they are; a file's are copied.
HBITMAP decode8(const bytes& b, const dibinfo& d, bool lasting) {
  auto ix = std::make_unique<bmpindex>();
  ix->w = d.width;
  ix->h = d.height < 0 ? -d.height : d.height;
  for (unsigned i = 0; i < 256; ++i) ix->pal[i] = paletteat(b, d, i);
  if (d.compression != bi_rle8) {
    ix->px.assign(size_t(ix->w) * ix->h, 0);
    return decoderaw8(b, d, *ix) ? bitmapindexed(std::move(ix)) : nullptr;
  }
  ix->rlelen = b.n - d.pixels;
  if (lasting) {
    ix->rle = b.p + d.pixels;
  } else {
    ix->rlecopy.assign(b.p + d.pixels, b.p + b.n);
    ix->rle = ix->rlecopy.data();
  }
  return scanrle8(*ix) ? bitmapindexed(std::move(ix)) : nullptr;
}

HBITMAP decodebmp(const unsigned char* p, size_t n, bool lasting) {
  bytes b{p, n};
  size_t at = 0, pixoff = 0;
  if (b.has(0, 14) && p[0] == 'B' && p[1] == 'M') {
    pixoff = b.u32(10);
    at = 14;
  }
  dibinfo d;
  if (!readinfo(b, at, pixoff, d)) return nullptr;
  if (d.bits == 8) return decode8(b, d, lasting);
  HBITMAP h = bitmapnew(d.width, d.height < 0 ? -d.height : d.height);
  if (!h) return nullptr;
  cairo_surface_t* s = bitmapsurface(h);
  cairo_surface_flush(s);
  bool ok = decode24(b, d, s);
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
  return decodebmp(data.data(), data.size(), false);
}

}  // namespace

const uint8_t* plat::bmprow(const bmpindex& ix, int y, std::vector<uint8_t>& buf) {
  if (!ix.px.empty()) return ix.px.data() + size_t(y) * ix.w;
  buf.resize(size_t(ix.w));
  rlerow(ix, y, buf.data());
  return buf.data();
}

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
  return decodebmp(it->second.bytes, it->second.size, true);
}
