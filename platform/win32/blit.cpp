// Bitmaps and blits: BitBlt copies, StretchBlt scales (combining by AND when it shrinks in
// BLACKONWHITE mode, so that thin dark lines survive), both clipped to the two surfaces and to
// the destination's clip.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/gdiobj.h"

using namespace plat;

namespace {

// Where a blit reads its pixels: a surface, or a bitmap held by index, whose rows are looked
// up in its palette one at a time (a row stays valid until the next one is asked for).
struct pixsource {
  cairo_surface_t* surf = nullptr;
  const bmpindex* ix = nullptr;
  std::vector<uint32_t> line;
  std::vector<uint8_t> indices;
  explicit pixsource(const gdidc& dc) : surf(dc.surface), ix(surf ? nullptr : dcindex(dc)) {}
  int w() const { return surf ? surfw(surf) : ix->w; }
  int h() const { return surf ? surfh(surf) : ix->h; }
  const uint32_t* row(int y) {
    if (surf) return surfrow(surf, y);
    line.resize(size_t(ix->w));
    const uint8_t* from = bmprow(*ix, y, indices);
    for (int x = 0; x < ix->w; ++x) line[x] = ix->pal[from[x]];
    return line.data();
  }
};

// The part of a requested source rectangle that lies inside its surface, in surface pixels,
// and where the rectangle starts on the surface.
struct srcclip {
  int64_t left = 0, top = 0;  // surface pixel of the rectangle's (0, 0)
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

srcclip clipsource(const gdidc& src, const pixsource& ps, int sx, int sy, int w, int h) {
  srcclip c;
  c.left = int64_t(sx) + src.ox;
  c.top = int64_t(sy) + src.oy;
  c.x0 = int(std::clamp<int64_t>(c.left, 0, ps.w()));
  c.y0 = int(std::clamp<int64_t>(c.top, 0, ps.h()));
  c.x1 = int(std::clamp<int64_t>(c.left + w, 0, ps.w()));
  c.y1 = int(std::clamp<int64_t>(c.top + h, 0, ps.h()));
  return c;
}

// The source range [a, b) of source pixels meeting in destination pixel i of n (from m).
void sourcerange(int i, int n, int m, int& a, int& b) {
  a = int(int64_t(i) * m / n);
  b = int(int64_t(i + 1) * m / n);
  if (b <= a) b = a + 1;
}

// The destination rows j of a height-row blit at y that fall on the surface.
void rowrange(const gdidc& d, int y, int height, int& j0, int& j1) {
  int64_t top = int64_t(y) + d.oy;
  j0 = int(std::max<int64_t>(0, -top));
  j1 = int(std::min<int64_t>(height, surfh(d.surface) - top));
}

// The source's pixels made usable (a new bitmap filled white) and the target's too: fully, or
// (full) left for the copy that covers every pixel of it.
bool blitready(gdidc* d, gdidc* s, int w, int h, DWORD rop, bool full = false) {
  if (!d || !s || rop != SRCCOPY || w <= 0 || h <= 0) return false;
  if (s->surface || !s->memory) dcdrawable(*s);
  if (!(s->surface || dcindex(*s))) return false;
  return full ? dcoverwrite(*d) : dcdrawable(*d);
}

// Whether a copy covers every pixel of the target: no clip, and the source lies on its
// surface wherever the target does.
bool coversall(const gdidc& d, int x, int y, int width, int height, const gdidc& s, int sx, int sy) {
  if (d.clip || !d.surface) return false;
  pixsource ps(s);
  if (!ps.surf && !ps.ix) return false;
  int64_t dl = int64_t(x) + d.ox, dt = int64_t(y) + d.oy;
  int64_t sl = int64_t(sx) + s.ox - dl, st = int64_t(sy) + s.oy - dt;  // source of target (0, 0)
  int dw = surfw(d.surface), dh = surfh(d.surface);
  return dl <= 0 && dt <= 0 && dl + width >= dw && dt + height >= dh && sl >= 0 && st >= 0 &&
         sl + dw <= ps.w() && st + dh <= ps.h();
}

cairo_surface_t* surfcopy(cairo_surface_t* from) {
  cairo_surface_t* s = cairo_image_surface_create(cairo_image_surface_get_format(from), surfw(from), surfh(from));
  cairo_surface_flush(s);
  for (int y = 0; y < surfh(from); ++y) std::copy(surfrow(from, y), surfrow(from, y) + surfw(from), surfrow(s, y));
  cairo_surface_mark_dirty(s);
  return s;
}

// n pixels copied opaque. Cairo ignores the unused byte of an RGB24 pixel, so onto such a
// surface the bytes are copied as they are (at memory speed); onto ARGB32 the alpha is set.
void copypixels(uint32_t* to, const uint32_t* from, int n, bool raw) {
  if (raw) {
    std::memcpy(to, from, size_t(n) * sizeof *to);
    return;
  }
  for (int i = 0; i < n; ++i) to[i] = from[i] | 0xFF000000u;
}

// Rows of the source copied into the destination, clipped once to both surfaces and then
// copied piece by piece of the destination's clip. A copy within one surface reads from a
// copy of its source rows, so that overlapping rectangles come out as on Windows.
void copyrows(gdidc& d, int x, int y, int width, int height, pixsource& s, const srcclip& c) {
  int j0, j1;
  rowrange(d, y, height, j0, j1);
  j0 = int(std::max<int64_t>(j0, c.y0 - c.top));
  j1 = int(std::min<int64_t>(j1, c.y1 - c.top));
  if (j0 >= j1) return;
  int64_t dleft = int64_t(x) + d.ox;
  // Destination columns whose source pixel lies on the source surface.
  int a0 = int(std::clamp<int64_t>(dleft + (c.x0 - c.left), INT32_MIN, INT32_MAX));
  int e0 = int(std::clamp<int64_t>(dleft + std::min<int64_t>(width, c.x1 - c.left), INT32_MIN, INT32_MAX));
  std::vector<uint32_t> held;
  bool same = d.surface == s.surf;
  if (same) {
    held.resize(size_t(c.x1 - c.x0) * (j1 - j0));
    for (int j = j0; j < j1; ++j) {
      const uint32_t* row = s.row(int(c.top + j));
      std::copy(row + c.x0, row + c.x1, held.begin() + size_t(j - j0) * (c.x1 - c.x0));
    }
  }
  surfview v(d.surface);
  bool raw = cairo_image_surface_get_format(d.surface) == CAIRO_FORMAT_RGB24;
  for (int j = j0; j < j1; ++j) {
    int dy = int(y + d.oy + j);
    const uint32_t* srow = same ? held.data() + size_t(j - j0) * (c.x1 - c.x0) - c.x0
                                : s.row(int(c.top + j));
    uint32_t* row = v.row(dy);
    dcviewclip(d, v, dy, a0, e0, [&](int a, int e) {
      const uint32_t* from = srow + (a - dleft + c.left);
      // Onto a window only the pixels that differ are copied and marked: a paint that copies
      // its whole buffer over then shows the screen only what changed.
      if (d.damage && raw) {
        int i, j;
        if (!pixdiffer(row + a, from, e - a, i, j)) return;
        std::memcpy(row + a + i, from + i, size_t(j - i) * sizeof *row);
        return dcmarkrow(d, dy, a + i, a + j);
      }
      copypixels(row + a, from, e - a, raw);
      dcmarkrow(d, dy, a, e);
    });
  }
}

// The destination pixels of a stretch over the visible part [a0, e0) x [j0, j1) of its
// rectangle (columns on the surface, rows of the rectangle), and whether each has a value.
struct stretchgrid {
  std::vector<int64_t> key;  // what they were computed from, for the picture held by index
  int a0 = 0, e0 = 0, j0 = 0, j1 = 0;
  int64_t col0 = 0;  // a0 from the rectangle's left edge
  std::vector<uint32_t> v;
  std::vector<uint8_t> has;
  std::vector<uint8_t> full;  // by row: every pixel of it has a value
};

// Each destination pixel from its block of source pixels: the AND of those on the source
// surface (BLACKONWHITE), or else the block's first one. The blocks of a destination row are
// ANDed down their rows once, into a line, and then across.
void stretchvalues(stretchgrid& g, int64_t dleft, int width, int height, pixsource& ss,
                   const srcclip& c, int swidth, int sheight, bool andmode) {
  int n = g.e0 - g.a0;
  // Source columns [lo, hi) of every destination column, on the source surface.
  std::vector<int> lo(static_cast<size_t>(n)), hi(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    int u0, u1;
    sourcerange(int(g.a0 + i - dleft), width, swidth, u0, u1);
    lo[i] = int(std::clamp<int64_t>(c.left + u0, c.x0, c.x1));
    hi[i] = int(std::clamp<int64_t>(c.left + u1, c.x0, c.x1));
  }
  std::vector<uint32_t> line(size_t(c.x1 - c.x0));
  uint32_t* acc = line.data() - c.x0;
  g.v.assign(size_t(n) * (g.j1 - g.j0), 0);
  g.has.assign(g.v.size(), 0);
  g.full.assign(size_t(g.j1 - g.j0), 0);
  for (int j = g.j0; j < g.j1; ++j) {
    int v0, v1;
    sourcerange(j, height, sheight, v0, v1);
    int r0 = int(std::clamp<int64_t>(c.top + v0, c.y0, c.y1));
    int r1 = int(std::clamp<int64_t>(c.top + v1, c.y0, c.y1));
    if (r0 >= r1) continue;
    const uint32_t* first = ss.row(r0);
    if (andmode) {
      std::copy(first + c.x0, first + c.x1, line.begin());
      for (int r = r0 + 1; r < r1; ++r) {
        const uint32_t* row = ss.row(r);
        for (int u = c.x0; u < c.x1; ++u) acc[u] &= row[u];
      }
    }
    uint32_t* out = g.v.data() + size_t(j - g.j0) * n;
    uint8_t* has = g.has.data() + size_t(j - g.j0) * n;
    for (int i = 0; i < n; ++i) {
      has[i] = lo[i] < hi[i];
      if (!has[i]) continue;
      if (!andmode) {
        out[i] = first[lo[i]];
        continue;
      }
      uint32_t p = 0xFFFFFFFFu;
      for (int u = lo[i]; u < hi[i]; ++u) p &= acc[u];
      out[i] = p | 0xFF000000u;
    }
    g.full[size_t(j - g.j0)] = std::find(has, has + n, 0) == has + n;
  }
}

// The last stretch of a picture held by index: such a picture never changes (the first drawing
// on it makes it a surface), so the same stretch again, as every repaint of a rules page
// asks, only copies the pixels. Its key starts with the picture's serial number.
stretchgrid& laststretch() {
  static auto* g = new stretchgrid;  // the layer's own, never destroyed
  return *g;
}

void stretchrows(gdidc& d, int x, int y, int width, int height, pixsource& ss,
                 const srcclip& c, int swidth, int sheight, bool andmode) {
  if (c.empty()) return;
  stretchgrid local;
  rowrange(d, y, height, local.j0, local.j1);
  int64_t dleft = int64_t(x) + d.ox;
  local.a0 = int(std::max<int64_t>(0, dleft));
  local.e0 = int(std::min<int64_t>(surfw(d.surface), dleft + width));
  if (local.a0 >= local.e0 || local.j0 >= local.j1) return;
  local.col0 = local.a0 - dleft;
  stretchgrid* g = &local;
  if (ss.ix) {
    local.key = {int64_t(ss.ix->serial), c.left, c.top, c.x0, c.y0, c.x1, c.y1, local.col0,
                 local.e0 - dleft, local.j0, local.j1, width, height, swidth, sheight, andmode};
    g = &laststretch();
    if (g->key != local.key) {
      stretchvalues(local, dleft, width, height, ss, c, swidth, sheight, andmode);
      *g = std::move(local);
    }
  } else {
    stretchvalues(local, dleft, width, height, ss, c, swidth, sheight, andmode);
  }
  // The grid's first column, where this rectangle puts it (a kept grid may come from a blit of
  // the rectangle elsewhere on the surface).
  int n = g->e0 - g->a0;
  int a0 = int(dleft + g->col0);
  surfview v(d.surface);
  for (int j = g->j0; j < g->j1; ++j) {
    const uint32_t* out = g->v.data() + size_t(j - g->j0) * n;
    const uint8_t* has = g->has.data() + size_t(j - g->j0) * n;
    bool full = g->full[size_t(j - g->j0)];
    int dy = y + d.oy + j;
    uint32_t* row = v.row(dy);
    dcviewclip(d, v, dy, a0, a0 + n, [&](int a, int e) {
      dcmarkrow(d, dy, a, e);
      if (full) return copypixels(row + a, out + (a - a0), e - a, true);  // as below, at once
      for (int dx = a; dx < e; ++dx)
        if (has[dx - a0]) row[dx] = out[dx - a0];
    });
  }
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (!dcof(hdc) || width < 0 || height < 0) return nullptr;
  // A zero size (a minimised window's client area) still gives a usable bitmap, as on Windows.
  return bitmapnew(width ? width : 1, height ? height : 1);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop) {
  gdidc* d = dcof(dest);
  gdidc* s = dcof(src);
  bool full = d && s && d != s && coversall(*d, x, y, width, height, *s, sx, sy);
  if (!blitready(d, s, width, height, rop, full)) return FALSE;
  pixsource ps(*s);
  srcclip c = clipsource(*s, ps, sx, sy, width, height);
  if (c.empty()) return TRUE;
  if (ps.surf) cairo_surface_flush(ps.surf);
  cairo_surface_flush(d->surface);
  copyrows(*d, x, y, width, height, ps, c);
  cairo_surface_mark_dirty(d->surface);
  return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, int swidth,
                int sheight, DWORD rop) {
  gdidc* d = dcof(dest);
  gdidc* s = dcof(src);
  if (!blitready(d, s, width, height, rop) || swidth <= 0 || sheight <= 0) return FALSE;
  if (swidth == width && sheight == height) return BitBlt(dest, x, y, width, height, src, sx, sy, rop);
  pixsource ps(*s);
  srcclip c = clipsource(*s, ps, sx, sy, swidth, sheight);
  if (ps.surf) cairo_surface_flush(ps.surf);
  cairo_surface_flush(d->surface);
  // Within one surface the stretch reads from a copy of it.
  cairo_surface_t* copy = ps.surf == d->surface ? surfcopy(ps.surf) : nullptr;
  if (copy) ps.surf = copy;
  stretchrows(*d, x, y, width, height, ps, c, swidth, sheight, d->stretchmode == BLACKONWHITE);
  if (copy) cairo_surface_destroy(copy);
  cairo_surface_mark_dirty(d->surface);
  return TRUE;
}
