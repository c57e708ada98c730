// Device contexts: memory DCs over selected bitmaps, DCs over the surfaces of windows, their
// state, and the painting of pixels through their clip.
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/win32/gdi.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"
#include "platform/win32/window_internal.h"

namespace plat {
namespace {

struct screensize {
  int w = 1280;
  int h = 1024;
};

screensize& thescreen() {
  static screensize s;
  return s;
}

HDC newdc(bool memory, cairo_surface_t* surface, int ox, int oy) {
  auto dc = std::make_unique<gdidc>();
  dc->memory = memory;
  if (surface) dc->surface = cairo_surface_reference(surface);
  if (!memory) dc->damage = surfdamageof(surface);
  dc->ox = ox;
  dc->oy = oy;
  gdidc* raw = dc.get();
  HDC h = static_cast<HDC>(handleadd(hkind::dc, std::move(dc)));
  dcdefaults(*raw);
  return h;
}

void freedc(HDC h, gdidc& dc) {
  dcdeselectall(h, dc);
  handlefree(h, hkind::dc);
}

}  // namespace

gdidc::~gdidc() {
  if (!memory && surface) cairo_surface_destroy(surface);
}

int surfw(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int surfh(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }
uint32_t* surfrow(cairo_surface_t* s, int y) {
  unsigned char* data = cairo_image_surface_get_data(s);
  return reinterpret_cast<uint32_t*>(data + size_t(y) * cairo_image_surface_get_stride(s));
}

surfview::surfview(cairo_surface_t* s)
    : data(cairo_image_surface_get_data(s)), stride(size_t(cairo_image_surface_get_stride(s))),
      w(surfw(s)), h(surfh(s)) {}

uint32_t pixelof(COLORREF c) {
  return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
         GetBValue(c);
}

COLORREF colorofpixel(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

namespace {

// One row piece of DC pixels through the DC's clip.
void paintrun(gdidc& dc, const surfview& v, int y, int x0, int x1, uint32_t px) {
  dcviewclip(dc, v, y, x0, x1, [&](int a, int b) {
    std::fill(v.row(y) + a, v.row(y) + b, px);
    dcmarkrow(dc, y, a, b);
  });
}

}  // namespace

void dcpaint(gdidc& dc, const spanset& s, COLORREF c) {
  if (s.rows.empty() || !dcdrawable(dc)) return;
  cairo_surface_flush(dc.surface);
  uint32_t px = pixelof(c);
  surfview v(dc.surface);
  for (const spanrow& r : s.rows)
    for (const span& p : r.spans) paintrun(dc, v, r.y + dc.oy, p.x0 + dc.ox, p.x1 + dc.ox, px);
  cairo_surface_mark_dirty(dc.surface);
}

namespace {

// Whether the pieces (sorted by row) cover every pixel of the DC's surface, with no clip.
bool coverswhole(const gdidc& dc, const std::vector<spanpiece>& pieces, POINT at) {
  if (dc.clip || !dc.surface) return false;
  int w = surfw(dc.surface), h = surfh(dc.surface), next = 0;  // the next row to be covered
  int ox = at.x + dc.ox, oy = at.y + dc.oy;
  for (const spanpiece& p : pieces) {
    int y = p.y + oy;
    if (y < next) continue;
    if (y > next || int64_t(p.x0) + ox > 0 || int64_t(p.x1) + ox < w) return false;
    if (++next == h) return true;
  }
  return false;
}

}  // namespace

void dcpaintpieces(gdidc& dc, const std::vector<spanpiece>& pieces, COLORREF c, POINT at) {
  // A new bitmap is not filled white first when the pieces cover it whole (the background
  // rectangle a buffer starts with).
  if (pieces.empty()) return;
  gdibitmap* b = dc.memory ? bitmapof(dc.bitmap) : nullptr;
  bool whole = b && b->blank && coverswhole(dc, pieces, at);
  if (!(whole ? dcoverwrite(dc) : dcdrawable(dc))) return;
  cairo_surface_flush(dc.surface);
  uint32_t px = pixelof(c);
  surfview v(dc.surface);
  int ox = at.x + dc.ox, oy = at.y + dc.oy;
  for (const spanpiece& p : pieces) paintrun(dc, v, p.y + oy, p.x0 + ox, p.x1 + ox, px);
  cairo_surface_mark_dirty(dc.surface);
}

void dcpaintthin(gdidc& dc, const POINT* pts, int n, bool closed, COLORREF c) {
  // The surface is made ready at the first pixel, as for pieces: a line of no pixels leaves
  // a new bitmap untouched.
  std::optional<surfview> v;
  bool dead = false;
  uint32_t px = pixelof(c);
  int ry = 0, rx0 = 0, rx1 = 0;  // the run of the row being walked
  auto flush = [&] {
    if (rx0 >= rx1 || dead) return;
    if (!v) {
      if (!dcdrawable(dc)) {
        dead = true;
        return;
      }
      cairo_surface_flush(dc.surface);
      v.emplace(dc.surface);
    }
    paintrun(dc, *v, ry + dc.oy, rx0 + dc.ox, rx1 + dc.ox, px);
  };
  spanthinwalk(pts, n, closed, [&](int x, int y) {
    if (y == ry && x == rx1) ++rx1;
    else if (y == ry && x + 1 == rx0) --rx0;
    else {
      flush();
      ry = y, rx0 = x, rx1 = x + 1;
    }
  });
  flush();
  if (v) cairo_surface_mark_dirty(dc.surface);
}

namespace {

// n pixels mixed with colour (cr, cg, cb) by their alpha bytes, rounded to nearest: alpha 0
// leaves a pixel as it is, 255 gives the colour. Without branches, so that several are done
// at a time.
void blendpixels(uint32_t* row, const unsigned char* m, int n, uint32_t cr, uint32_t cg,
                 uint32_t cb) {
  for (int i = 0; i < n; ++i) {
    uint32_t a = m[i], na = 255 - a, d = row[i];
    uint32_t r = (((d >> 16) & 0xFF) * na + cr * a + 127) / 255;
    uint32_t g = (((d >> 8) & 0xFF) * na + cg * a + 127) / 255;
    uint32_t b = ((d & 0xFF) * na + cb * a + 127) / 255;
    row[i] = 0xFF000000u | r << 16 | g << 8 | b;
  }
}

}  // namespace

void dcblend(gdidc& dc, const unsigned char* data, int stride, int mw, int mh, int mx, int my,
             COLORREF c, const maskrow* rows) {
  if (!dcdrawable(dc)) return;
  cairo_surface_flush(dc.surface);
  uint32_t cr = GetRValue(c), cg = GetGValue(c), cb = GetBValue(c);
  surfview v(dc.surface);
  for (int j = 0; j < mh; ++j) {
    int y = my + j, u0 = rows ? rows[j].x0 : 0, u1 = rows ? rows[j].x1 : mw;
    if (u0 >= u1) continue;
    const unsigned char* m = data + size_t(j) * stride;
    dcviewclip(dc, v, y, mx + u0, mx + u1, [&](int a, int b) {
      uint32_t* row = v.row(y);
      // Most of a glyph mask is empty: blank stretches of eight are passed, the others mixed.
      int x = a;
      for (uint64_t eight; x + 8 <= b; x += 8) {
        std::memcpy(&eight, m + (x - mx), 8);
        if (eight) blendpixels(row + x, m + (x - mx), 8, cr, cg, cb);
      }
      blendpixels(row + x, m + (x - mx), b - x, cr, cg, cb);
      dcmarkrow(dc, y, a, b);
    });
  }
  cairo_surface_mark_dirty(dc.surface);
}

std::vector<maskrow> maskinkrows(const unsigned char* data, int stride, int mw, int mh) {
  std::vector<maskrow> rows(size_t(mh > 0 ? mh : 0));
  for (int j = 0; j < mh; ++j) {
    const unsigned char* r = data + size_t(j) * stride;
    int a = 0, b = mw;
    while (a < b && !r[a]) ++a;
    while (b > a && !r[b - 1]) --b;
    rows[j] = {a, b};
  }
  return rows;
}

HDC dcforsurface(cairo_surface_t* surface, int ox, int oy, HRGN clip) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  cairo_format_t f = cairo_image_surface_get_format(surface);
  if (f != CAIRO_FORMAT_RGB24 && f != CAIRO_FORMAT_ARGB32) return nullptr;
  HDC h = newdc(false, surface, ox, oy);
  dcsetclip(h, clip);
  return h;
}

void dcsurfacemoved(cairo_surface_t* from, cairo_surface_t* to) {
  handleeach(hkind::dc, [&](hobject* o) {
    auto* dc = static_cast<gdidc*>(o);
    if (dc->memory || dc->surface != from) return;
    cairo_surface_destroy(dc->surface);
    dc->surface = cairo_surface_reference(to);
    dc->damage = surfdamageof(to);
  });
}

void dcrelease(HDC hdc) {
  gdidc* dc = dcof(hdc);
  if (dc && !dc->memory) freedc(hdc, *dc);
}

bool dcsetclip(HDC hdc, HRGN clip) {
  gdidc* dc = dcof(hdc);
  if (!dc) return false;
  gdiregion* r = regionof(clip);
  dc->clip = r ? std::make_shared<const spanset>(r->set) : nullptr;
  return true;
}

void dcwindowsurface(gdidc& dc) {
  cairo_surface_t* s = winsurface(dc.window);
  dc.window = nullptr;
  if (!s) return;
  dc.surface = cairo_surface_reference(s);
  dc.damage = surfdamageof(s);
}

HDC dcforsurfacebox(cairo_surface_t* surface, int ox, int oy, const RECT& box, HRGN region,
                    HWND window) {
  // Windows are painted again and again through the same clips (the main window and a child
  // by turns, as a click does): the last few are kept with what they were made from.
  struct keptclip {
    RECT box = {0, 0, 0, 0};
    bool hasregion = false;
    spanset from;
    std::shared_ptr<const spanset> clip;
  };
  constexpr size_t keptmax = 4;
  static auto* kept = new std::vector<keptclip>;  // the layer's own, never destroyed; latest first
  HDC h = surface || !window ? dcforsurface(surface, ox, oy, nullptr) : newdc(false, nullptr, ox, oy);
  gdidc* dc = dcof(h);
  if (!dc) return h;
  if (!surface) dc->window = window;
  gdiregion* r = regionof(region);
  auto same = [&](const keptclip& k) {
    return std::memcmp(&k.box, &box, sizeof box) == 0 && k.hasregion == (r != nullptr) &&
           (!r || spansame(k.from, r->set));
  };
  auto it = std::find_if(kept->begin(), kept->end(), same);
  if (it == kept->end()) {
    spanset rect = spanrect(box.left, box.top, box.right, box.bottom);
    if (kept->size() >= keptmax) kept->pop_back();
    auto clip =
        std::make_shared<const spanset>(r ? spancombine(rect, r->set, spanop::andop) : rect);
    kept->insert(kept->begin(), keptclip{box, r != nullptr, r ? r->set : spanset(), clip});
  } else if (it != kept->begin()) {
    std::rotate(kept->begin(), it, it + 1);
  }
  dc->clip = kept->front().clip;
  return h;
}

cairo_surface_t* dcsurface(HDC hdc) {
  gdidc* dc = dcof(hdc);
  return dc && dcdrawable(*dc) ? dc->surface : nullptr;
}

cairo_surface_t* bitmapsurface(HBITMAP bmp) {
  gdibitmap* b = bitmapof(bmp);
  if (b) bitmapready(*b);
  return b ? b->surface : nullptr;
}

void gdisetscreen(int width, int height) {
  thescreen().w = width;
  thescreen().h = height;
}

}  // namespace plat

using namespace plat;

HDC CreateCompatibleDC(HDC hdc) {
  if (hdc && !dcof(hdc)) return nullptr;  // null stands for the screen; a stale DC does not
  return newdc(true, nullptr, 0, 0);
}

BOOL DeleteDC(HDC hdc) {
  gdidc* dc = dcof(hdc);
  if (!dc || !dc->memory) return FALSE;
  freedc(hdc, *dc);
  return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
  if (!dcof(hdc)) return 0;
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return thescreen().w;
    case VERTRES: return thescreen().h;
    case BITSPIXEL: return 32;
    default: return 0;
  }
}

UINT SetTextAlign(HDC hdc, UINT align) {
  gdidc* dc = dcof(hdc);
  if (!dc) return 0xFFFFFFFF;  // GDI_ERROR
  UINT old = dc->align;
  dc->align = align;
  return old;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  gdidc* dc = dcof(hdc);
  if (!dc) return 0xFFFFFFFF;  // CLR_INVALID
  COLORREF old = dc->textcolor;
  dc->textcolor = color & 0xFFFFFF;
  return old;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  gdidc* dc = dcof(hdc);
  if (!dc) return 0xFFFFFFFF;
  COLORREF old = dc->bkcolor;
  dc->bkcolor = color & 0xFFFFFF;
  return old;
}

int SetBkMode(HDC hdc, int mode) {
  gdidc* dc = dcof(hdc);
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = dc->bkmode;
  dc->bkmode = mode;
  return old;
}

int SetStretchBltMode(HDC hdc, int mode) {
  gdidc* dc = dcof(hdc);
  if (!dc || mode < BLACKONWHITE || mode > 4) return 0;
  int old = dc->stretchmode;
  dc->stretchmode = mode;
  return old;
}
