// The objects behind GDI handles (pens, brushes, fonts, bitmaps, regions, DCs) and the helpers
// the drawing code shares. Internal to the drawing code of the layer.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/spans.h"
#include "platform/win32/types.h"

namespace plat {

// Pens, brushes, fonts and bitmaps: a stock object is never deleted; an object still selected
// into a DC when DeleteObject comes is doomed and goes when the last DC lets it go.
struct gdiobj : hobject {
  bool stock = false;
  int selcount = 0;
  bool doomed = false;
};

struct gdipen : gdiobj {
  bool null = false;
  bool geometric = false;
  int width = 1;
  COLORREF color = 0;
};

struct gdibrush : gdiobj {
  bool null = false;
  COLORREF color = 0;
};

struct fontfile;  // one font file opened through FreeType, shared by every font using it

struct gdifont : gdiobj {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int weight = 400;
  bool italic = false;
  std::string face;
  // Filled on first use by fontready.
  const fontfile* file = nullptr;
  double em = 0;      // em size in pixels
  double xscale = 1;  // horizontal scale giving the asked average width
  int ascent = 0;     // cell ascent and descent in pixels
  int descent = 0;
};

// An 8-bit picture held as its palette indices: uncompressed, a byte a pixel; run-length
// compressed, as its runs with where each row's runs start (the runs of an embedded picture
// are read where they are stored). Blits read it row by row from there, and the first drawing
// on it turns it into a surface.
struct bmprowstart {
  size_t at;  // offset of the row's first run in rle; rlelen when the row has none
  int x;      // the column that run starts at
};

struct bmpindex {
  uint64_t serial = 0;               // never the same for two pictures
  int w = 0, h = 0;
  uint32_t pal[256] = {};            // packed opaque pixels
  std::vector<uint8_t> px;           // w * h indices, top row first (uncompressed)
  const unsigned char* rle = nullptr;  // the runs (compressed)
  size_t rlelen = 0;
  std::vector<unsigned char> rlecopy;  // the runs, when they came from a file
  std::vector<bmprowstart> starts;     // by row, top first
};

// The palette indices of row y (top first): px's own row, or the row decoded into buf.
const uint8_t* bmprow(const bmpindex& ix, int y, std::vector<uint8_t>& buf);

struct gdibitmap : gdiobj {
  cairo_surface_t* surface = nullptr;  // null while the pixels are held by index
  std::unique_ptr<bmpindex> index;
  bool blank = false;  // white, its surface not yet filled (a new bitmap is filled on first use)
  HDC dc = nullptr;  // the DC it is selected into (stock bitmap: none recorded)
  ~gdibitmap() override;
};

// Unions put off until the region is read (region.cpp).
struct rgnpart;

struct gdiregion : hobject {
  spanset set;  // the pixels, unless later holds them
  std::shared_ptr<const rgnpart> later;
  bool adopted = false;
};

// The pixels of a window's surface drawn since a screen last took them, row by row, kept with
// the surface, so that the screen composes only those. Other surfaces have none.
struct surfdamage {
  // A row's columns in 64 tiles of 32: bit k stands for columns [32k, 32k + 32), the last bit
  // for every column from 32 * 63 on. Places drawn far apart on one row stay apart.
  static constexpr int tile = 32, tiles = 64;
  std::vector<uint64_t> rows;  // by surface row, the tiles drawn on
  bool all = true;             // every pixel (a surface no screen has taken yet)
};
// The tiles of columns [x0, x1) (x0 < x1, x0 >= 0).
inline uint64_t damagetiles(int x0, int x1) {
  int a = std::min(x0 / surfdamage::tile, surfdamage::tiles - 1);
  int b = std::min((x1 - 1) / surfdamage::tile, surfdamage::tiles - 1);
  uint64_t upto = b == surfdamage::tiles - 1 ? ~uint64_t(0) : (uint64_t(1) << (b + 1)) - 1;
  return upto & ~((uint64_t(1) << a) - 1);
}
// The damage kept with s, or null.
surfdamage* surfdamageof(cairo_surface_t* s);

struct gdidc : hobject {
  bool memory = false;
  cairo_surface_t* surface = nullptr;  // referenced by a window DC; the bitmap's for a memory DC
  surfdamage* damage = nullptr;        // a window DC's surface's: what it draws is marked there
  HWND window = nullptr;  // a window DC made before its window's surface: taken when first drawn
  int ox = 0, oy = 0;                  // surface pixel of the DC's point (0, 0)
  std::shared_ptr<const spanset> clip;  // surface pixels; null when not clipped
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  UINT align = 0;
  COLORREF textcolor = 0;
  COLORREF bkcolor = 0xFFFFFF;
  int bkmode = OPAQUE;
  int fillmode = ALTERNATE;
  int stretchmode = BLACKONWHITE;
  POINT cur = {0, 0};
  ~gdidc() override;
};

gdidc* dcof(HDC h);
gdipen* penof(HGDIOBJ h);
gdibrush* brushof(HGDIOBJ h);
gdifont* fontof(HGDIOBJ h);
gdibitmap* bitmapof(HGDIOBJ h);
// The region with its pixels in set (unions put off are made first).
gdiregion* regionof(HGDIOBJ h);
// The region as it is, its pixels perhaps still in later.
gdiregion* regionpeek(HGDIOBJ h);
void rgnsettle(gdiregion& r);

// The 1 x 1 bitmap a new memory DC starts with.
HBITMAP stockbitmap();
// A new bitmap of that size (white), or null when the size is unusable.
HBITMAP bitmapnew(int width, int height);

// A new bitmap holding the picture by index, or null when the size is unusable.
HBITMAP bitmapindexed(std::unique_ptr<bmpindex> ix);
int bitmapw(const gdibitmap& b);
int bitmaph(const gdibitmap& b);
// Turns a bitmap held by index into a surface (the DC it is selected into follows).
void bitmapexpand(gdibitmap& b);
// The same, and a new bitmap's surface filled white: its pixels are then usable.
void bitmapready(gdibitmap& b);
// Makes the DC's pixels usable (a bitmap held by index expanded, a new one filled white); false
// when it has none. dcoverwrite is the same for a copy that is about to cover every pixel.
bool dcdrawable(gdidc& dc);
// A window DC made before its window's surface takes the surface (made now when still none).
void dcwindowsurface(gdidc& dc);
bool dcoverwrite(gdidc& dc);
// The bitmap held by index a memory DC reads from, or null.
const bmpindex* dcindex(const gdidc& dc);

// Counts a selection of obj into a DC, or its deselection (freeing a doomed object at the last).
void objselect(HGDIOBJ obj);
void objdeselect(HGDIOBJ obj);

// Gives the DC its default objects and state.
void dcdefaults(gdidc& dc);
// Lets go of everything selected into the DC.
void dcdeselectall(HDC h, gdidc& dc);

// Pixels: a packed cairo pixel of a colour, and painting a set of DC pixels in one colour through
// the DC's clip and surface bounds.
uint32_t pixelof(COLORREF c);
COLORREF colorofpixel(uint32_t p);
void dcpaint(gdidc& dc, const spanset& s, COLORREF c);
// The pieces are painted moved by at.
void dcpaintpieces(gdidc& dc, const std::vector<spanpiece>& pieces, COLORREF c, POINT at = {0, 0});
// The pieces of a polygon's interior (spanpolygonpieces), kept from one call to the next, to be
// taken moved by at; they stay valid until the next shape is asked for.
const std::vector<spanpiece>& keptpolygon(const POINT* pts, int n, bool winding, POINT& at);
// The one-pixel stroke of spanthinpieces painted as it is walked, with no list made.
void dcpaintthin(gdidc& dc, const POINT* pts, int n, bool closed, COLORREF c);
// Blends colour c through an mw x mh mask of alpha bytes (rows stride bytes apart) whose pixel
// (0, 0) lies at surface pixel (mx, my). rows, when given, holds for each mask row the columns
// [x0, x1) outside which its bytes are all 0, so that only those are looked at.
struct maskrow {
  int x0, x1;
};
void dcblend(gdidc& dc, const unsigned char* data, int stride, int mw, int mh, int mx, int my,
             COLORREF c, const maskrow* rows = nullptr);
// Those columns of each row of a mask (as dcblend takes them).
std::vector<maskrow> maskinkrows(const unsigned char* data, int stride, int mw, int mh);
// The clip row for surface row y, clipped to the surface width, as f(x0, x1) pieces.
template <class F> void dcrowclip(const gdidc& dc, int y, int x0, int x1, F f);
struct surfview;
template <class F> void dcviewclip(const gdidc& dc, const surfview& v, int y, int x0, int x1, F f);

// The columns [x0, x1) of row y of the DC's surface are drawn (on the surface, x0 < x1).
inline void dcmarkrow(const gdidc& dc, int y, int x0, int x1) {
  if (!dc.damage) return;
  dc.damage->rows[size_t(y)] |= damagetiles(x0, x1);
}

// Whether n pixels differ, and then the first and one past the last that do. The pixels alike
// at either end are passed eight at a time.
inline bool pixdiffer(const uint32_t* a, const uint32_t* b, int n, int& first, int& end) {
  constexpr int eight = 8;
  if (n <= 0 || std::memcmp(a, b, size_t(n) * sizeof *a) == 0) return false;
  first = 0;
  while (first + eight <= n && std::memcmp(a + first, b + first, eight * sizeof *a) == 0) first += eight;
  while (a[first] == b[first]) ++first;
  end = n;
  while (end - eight > first && std::memcmp(a + end - eight, b + end - eight, eight * sizeof *a) == 0) end -= eight;
  while (a[end - 1] == b[end - 1]) --end;
  return true;
}

int surfw(cairo_surface_t* s);
int surfh(cairo_surface_t* s);
uint32_t* surfrow(cairo_surface_t* s, int y);

// A surface's pixels as looked up once for a drawing that walks many rows.
struct surfview {
  unsigned char* data = nullptr;
  size_t stride = 0;
  int w = 0, h = 0;
  mutable size_t cliprow = 0;  // where the DC's clip row was last found
  explicit surfview(cairo_surface_t* s);
  uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(data + size_t(y) * stride); }
};

// dcrowclip on the DC's surface as seen through v.
// Inlined into every painter: it is called for each row piece.
template <class F>
[[gnu::always_inline]] inline void dcviewclip(const gdidc& dc, const surfview& v, int y, int x0,
                                              int x1, F f) {
  if (y < 0 || y >= v.h) return;
  if (x0 < 0) x0 = 0;
  if (x1 > v.w) x1 = v.w;
  if (x0 >= x1) return;
  if (!dc.clip) {
    f(x0, x1);
    return;
  }
  spanclip(spanfindrownear(*dc.clip, y, v.cliprow), x0, x1, f);
}

template <class F> void dcrowclip(const gdidc& dc, int y, int x0, int x1, F f) {
  if (dc.surface) dcviewclip(dc, surfview(dc.surface), y, x0, x1, f);
}

// Fonts: opens the font's file and sizes it on first use; false when no font file can be found.
bool fontready(gdifont& f);
// Sets up cairo to draw with the font (its size, width scale and rendering options).
void fontapply(const gdifont& f, cairo_t* cr);

}  // namespace plat
