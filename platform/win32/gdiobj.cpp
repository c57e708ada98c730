// GDI objects: creation, stock objects, selection into DCs and deletion.
#include "platform/win32/gdiobj.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/win32/gdi.h"
#include "platform/win32/gdi_internal.h"

namespace plat {
namespace {

template <class T> HGDIOBJ addobj(hkind kind, std::unique_ptr<T> obj) {
  return handleadd(kind, std::move(obj));
}

HGDIOBJ newpen(bool null, bool geometric, int width, COLORREF color, bool stock) {
  auto p = std::make_unique<gdipen>();
  p->null = null;
  p->geometric = geometric;
  p->width = width < 1 ? 1 : width;
  p->color = color & 0xFFFFFF;
  p->stock = stock;
  return addobj(hkind::pen, std::move(p));
}

HGDIOBJ newbrush(bool null, COLORREF color, bool stock) {
  auto b = std::make_unique<gdibrush>();
  b->null = null;
  b->color = color & 0xFFFFFF;
  b->stock = stock;
  return addobj(hkind::brush, std::move(b));
}

HGDIOBJ newfont(int height, int width, int escapement, int weight, bool italic, const char* face,
                bool stock) {
  auto f = std::make_unique<gdifont>();
  f->height = height;
  f->width = width < -4096 ? 4096 : width < 0 ? -width : width;
  f->escapement = escapement;
  f->weight = weight <= 0 ? 400 : weight;
  f->italic = italic;
  f->face = face ? face : "";
  f->stock = stock;
  return addobj(hkind::font, std::move(f));
}

// Stock objects are made on first use and live as long as the handle table.
HGDIOBJ makestock(int index) {
  switch (index) {
    case WHITE_BRUSH: return newbrush(false, 0xFFFFFF, true);
    case LTGRAY_BRUSH: return newbrush(false, 0xC0C0C0, true);
    case GRAY_BRUSH: return newbrush(false, 0x808080, true);
    case DKGRAY_BRUSH: return newbrush(false, 0x404040, true);
    case BLACK_BRUSH: return newbrush(false, 0x000000, true);
    case NULL_BRUSH: return newbrush(true, 0, true);
    case WHITE_PEN: return newpen(false, false, 1, 0xFFFFFF, true);
    case BLACK_PEN: return newpen(false, false, 1, 0x000000, true);
    case NULL_PEN: return newpen(true, false, 1, 0, true);
    // The system font: a bold sans serif of a 16-pixel cell; the GUI font: 8 points at 96 dpi.
    case SYSTEM_FONT: return newfont(16, 0, 0, 700, false, "", true);
    case DEFAULT_GUI_FONT: return newfont(-11, 0, 0, 400, false, "", true);
    default: return nullptr;
  }
}

bool freeobj(HGDIOBJ h) {
  switch (handlekind(h)) {
    case hkind::pen: return handlefree(h, hkind::pen);
    case hkind::brush: return handlefree(h, hkind::brush);
    case hkind::font: return handlefree(h, hkind::font);
    case hkind::bitmap: return handlefree(h, hkind::bitmap);
    default: return false;
  }
}

gdiobj* gdiobjof(HGDIOBJ h) {
  switch (handlekind(h)) {
    case hkind::pen: return penof(h);
    case hkind::brush: return brushof(h);
    case hkind::font: return fontof(h);
    case hkind::bitmap: return bitmapof(h);
    default: return nullptr;
  }
}

// Puts obj into the DC slot, returning what it displaced; null when obj is doomed.
template <class H> HGDIOBJ swapin(H& slot, HGDIOBJ obj) {
  if (gdiobjof(obj)->doomed) return nullptr;
  HGDIOBJ old = slot;
  slot = static_cast<H>(obj);
  objselect(obj);
  objdeselect(old);
  return old;
}

HGDIOBJ selectbitmap(HDC h, gdidc& dc, HGDIOBJ obj) {
  gdibitmap* b = bitmapof(obj);
  if (!dc.memory || b->doomed) return nullptr;
  if (!b->stock && b->dc && b->dc != h) return nullptr;
  HGDIOBJ old = dc.bitmap;
  if (gdibitmap* ob = bitmapof(old)) ob->dc = nullptr;
  if (!b->stock) b->dc = h;
  dc.bitmap = static_cast<HBITMAP>(obj);
  dc.surface = b->surface;
  return old;
}

}  // namespace

gdidc* dcof(HDC h) { return handleas<gdidc>(h, hkind::dc); }
gdipen* penof(HGDIOBJ h) { return handleas<gdipen>(h, hkind::pen); }
gdibrush* brushof(HGDIOBJ h) { return handleas<gdibrush>(h, hkind::brush); }
gdifont* fontof(HGDIOBJ h) { return handleas<gdifont>(h, hkind::font); }
gdibitmap* bitmapof(HGDIOBJ h) { return handleas<gdibitmap>(h, hkind::bitmap); }
gdiregion* regionpeek(HGDIOBJ h) { return handleas<gdiregion>(h, hkind::region); }
gdiregion* regionof(HGDIOBJ h) {
  gdiregion* r = regionpeek(h);
  if (r) rgnsettle(*r);
  return r;
}

namespace {

// The pixel memory of large surfaces, kept when a surface goes for the next one it can hold:
// a paint that deletes its buffers and makes new ones, a frame composed for the screen and a
// switch to a window of another size reuse memory already touched instead of asking for fresh
// pages. A request that no kept block holds lets the smaller ones go (the window grew), and at
// most blockmax are kept, so that the memory held stays that of a few of the largest surfaces.
constexpr size_t blockmax = 4;
constexpr int64_t blockmin = 65536;  // pixels

struct pixblock {
  unsigned char* data;
  size_t size;
};

bool large(int w, int h) { return int64_t(w) * h >= blockmin; }

std::vector<pixblock>& freeblocks() {
  static auto* v = new std::vector<pixblock>;  // the layer's own, never destroyed
  return *v;
}

// Fresh memory comes with its pages made at once (MAP_POPULATE): one call, where the first
// writing of the pixels would otherwise fault on every page. (Huge pages were tried for the
// large blocks: faster at the median, but a start-up now and then waited tens of milliseconds
// for the system to find them.)
pixblock blockfresh(size_t size) {
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  return p == MAP_FAILED ? pixblock{nullptr, 0} : pixblock{static_cast<unsigned char*>(p), size};
}

void blockfree(pixblock b) {
  if (b.data) munmap(b.data, b.size);
}

// A surface's block, back when the surface is destroyed (whoever held it last).
void blockback(void* p) {
  pixblock* b = static_cast<pixblock*>(p);
  auto& v = freeblocks();
  if (v.size() >= blockmax) {
    auto least = std::min_element(v.begin(), v.end(), [](const pixblock& x, const pixblock& y) { return x.size < y.size; });
    if (least->size < b->size) std::swap(*least, *b);
    blockfree(*b);
  } else {
    v.push_back(*b);
  }
  delete b;
}

// The smallest kept block of at least size bytes, or a new one.
pixblock blocktake(size_t size) {
  auto& v = freeblocks();
  auto best = v.end();
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->size >= size && (best == v.end() || it->size < best->size)) best = it;
  if (best != v.end()) {
    pixblock b = *best;
    v.erase(best);
    return b;
  }
  std::erase_if(v, [](const pixblock& b) { return blockfree(b), true; });
  return blockfresh(size);
}

const cairo_user_data_key_t blockkey = {};

}  // namespace

cairo_surface_t* surftake(cairo_format_t f, int w, int h) {
  int stride = cairo_format_stride_for_width(f, w);
  if (!large(w, h) || stride <= 0) return cairo_image_surface_create(f, w, h);
  pixblock b = blocktake(size_t(stride) * size_t(h));
  if (!b.data) return cairo_image_surface_create(f, w, h);
  cairo_surface_t* s = cairo_image_surface_create_for_data(b.data, f, w, h, stride);
  auto* held = new pixblock(b);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s, &blockkey, held, blockback) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    blockback(held);
    return cairo_image_surface_create(f, w, h);
  }
  return s;
}

namespace {

const cairo_user_data_key_t damagekey = {};

void damagefree(void* p) { delete static_cast<surfdamage*>(p); }

}  // namespace

void surftrack(cairo_surface_t* s) {
  if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || surfdamageof(s)) return;
  auto* d = new surfdamage;
  d->rows.assign(size_t(std::max(surfh(s), 0)), 0);
  if (cairo_surface_set_user_data(s, &damagekey, d, damagefree) != CAIRO_STATUS_SUCCESS) delete d;
}

surfdamage* surfdamageof(cairo_surface_t* s) {
  return s ? static_cast<surfdamage*>(cairo_surface_get_user_data(s, &damagekey)) : nullptr;
}

void surfgive(cairo_surface_t* s) {
  if (s) cairo_surface_destroy(s);
}

// Rows are copied and the rest filled white straight when the old surface is of the same
// format; any other goes through cairo, the same pixels.
cairo_surface_t* surfresized(cairo_surface_t* old, int w, int h) {
  cairo_surface_t* s = surftake(CAIRO_FORMAT_RGB24, w, h);
  bool straight = old && cairo_surface_get_type(old) == CAIRO_SURFACE_TYPE_IMAGE &&
                  cairo_image_surface_get_format(old) == CAIRO_FORMAT_RGB24 &&
                  cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (!straight) return surfresizedcairo(s, old);
  cairo_surface_flush(old);
  cairo_surface_flush(s);
  int ow = surfw(old), oh = surfh(old), cols = std::min(w, ow);
  uint32_t white = pixelof(0xFFFFFF);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = surfrow(s, y);
    int kept = y < oh ? cols : 0;
    if (kept > 0) std::memcpy(row, surfrow(old, y), size_t(kept) * 4);
    std::fill(row + kept, row + w, white);
  }
  cairo_surface_mark_dirty(s);
  return s;
}

// The general way: white, then the old surface painted over it.
cairo_surface_t* surfresizedcairo(cairo_surface_t* s, cairo_surface_t* old) {
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  if (old) {
    cairo_set_source_surface(cr, old, 0, 0);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  return s;
}

gdibitmap::~gdibitmap() { surfgive(surface); }

HBITMAP bitmapnew(int width, int height) {
  // Refuse sizes no window of the game comes near, rather than let cairo fail later.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
  cairo_surface_t* s = surftake(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  auto b = std::make_unique<gdibitmap>();
  b->surface = s;
  b->blank = true;
  return static_cast<HBITMAP>(handleadd(hkind::bitmap, std::move(b)));
}

HBITMAP bitmapindexed(std::unique_ptr<bmpindex> ix) {
  if (!ix || ix->w <= 0 || ix->h <= 0 || ix->w > 16384 || ix->h > 16384) return nullptr;
  bool raw = ix->px.size() == size_t(ix->w) * ix->h, runs = ix->rle && ix->starts.size() == size_t(ix->h);
  if (!raw && !runs) return nullptr;
  static uint64_t serials = 0;
  ix->serial = ++serials;
  auto b = std::make_unique<gdibitmap>();
  b->index = std::move(ix);
  return static_cast<HBITMAP>(handleadd(hkind::bitmap, std::move(b)));
}

int bitmapw(const gdibitmap& b) { return b.index ? b.index->w : surfw(b.surface); }
int bitmaph(const gdibitmap& b) { return b.index ? b.index->h : surfh(b.surface); }

void bitmapexpand(gdibitmap& b) {
  if (!b.index) return;
  const bmpindex& ix = *b.index;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ix.w, ix.h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return cairo_surface_destroy(s);
  cairo_surface_flush(s);
  std::vector<uint8_t> buf;
  for (int y = 0; y < ix.h; ++y) {
    const uint8_t* from = bmprow(ix, y, buf);
    uint32_t* row = surfrow(s, y);
    for (int x = 0; x < ix.w; ++x) row[x] = ix.pal[from[x]];
  }
  cairo_surface_mark_dirty(s);
  b.surface = s;
  b.index.reset();
  if (gdidc* d = dcof(b.dc)) d->surface = s;
}

void bitmapready(gdibitmap& b) {
  bitmapexpand(b);
  if (!b.blank || !b.surface) return;
  b.blank = false;
  cairo_surface_flush(b.surface);
  uint32_t white = pixelof(0xFFFFFF);
  for (int y = 0; y < surfh(b.surface); ++y) std::fill_n(surfrow(b.surface, y), surfw(b.surface), white);
  cairo_surface_mark_dirty(b.surface);
}

bool dcdrawable(gdidc& dc) {
  if (dc.memory) {
    if (gdibitmap* b = bitmapof(dc.bitmap)) bitmapready(*b);
  } else if (!dc.surface && dc.window) {
    dcwindowsurface(dc);
  }
  return dc.surface != nullptr;
}

bool dcoverwrite(gdidc& dc) {
  if (dc.memory)
    if (gdibitmap* b = bitmapof(dc.bitmap); b && b->surface) b->blank = false;
  return dcdrawable(dc);
}

const bmpindex* dcindex(const gdidc& dc) {
  gdibitmap* b = dc.memory && !dc.surface ? bitmapof(dc.bitmap) : nullptr;
  return b ? b->index.get() : nullptr;
}

HBITMAP stockbitmap() {
  static HBITMAP h = [] {
    HBITMAP b = bitmapnew(1, 1);
    bitmapof(b)->stock = true;
    return b;
  }();
  return h;
}

void objselect(HGDIOBJ obj) {
  if (gdiobj* o = gdiobjof(obj)) ++o->selcount;
}

void objdeselect(HGDIOBJ obj) {
  gdiobj* o = gdiobjof(obj);
  if (!o) return;
  if (o->selcount > 0) --o->selcount;
  if (o->selcount == 0 && o->doomed && !o->stock) freeobj(obj);
}

void dcdefaults(gdidc& dc) {
  dc.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  dc.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  dc.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  objselect(dc.pen);
  objselect(dc.brush);
  objselect(dc.font);
  if (dc.memory) {
    dc.bitmap = stockbitmap();
    dc.surface = bitmapof(dc.bitmap)->surface;
  }
}

void dcdeselectall(HDC h, gdidc& dc) {
  HGDIOBJ objs[3] = {dc.pen, dc.brush, dc.font};
  dc.pen = nullptr;
  dc.brush = nullptr;
  dc.font = nullptr;
  for (HGDIOBJ o : objs) objdeselect(o);
  if (gdibitmap* b = bitmapof(dc.bitmap))
    if (b->dc == h) b->dc = nullptr;
  dc.bitmap = nullptr;
  if (dc.memory) dc.surface = nullptr;
}

}  // namespace plat

using namespace plat;

HGDIOBJ GetStockObject(int index) {
  static HGDIOBJ table[DEFAULT_GUI_FONT + 1] = {};
  if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
  if (!table[index]) table[index] = makestock(index);
  return table[index];
}

DWORD GetSysColor(int index) {
  // A light classic scheme: white windows, black texts, light grey button faces.
  switch (index) {
    case 5: return 0xFFFFFF;   // window
    case 6: return 0x000000;   // window frame
    case 8: return 0x000000;   // window text
    case COLOR_BTNFACE: return 0xF0F0F0;
    case 16: return 0xA0A0A0;  // button shadow
    case 18: return 0x000000;  // button text
    case 20: return 0xFFFFFF;  // button highlight
    case 21: return 0x696969;  // button dark shadow
    case 22: return 0xE3E3E3;  // button light
    default: return 0;
  }
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD, const DWORD*) {
  if (!brush) return nullptr;
  bool null = (style & 0x0F) == PS_NULL || brush->lbStyle == BS_NULL;
  bool geometric = (style & PS_GEOMETRIC) != 0;
  int w = geometric ? int(width > 4096 ? 4096 : width) : 1;
  return static_cast<HPEN>(newpen(null, geometric, w, brush->lbColor, false));
}

HBRUSH CreateSolidBrush(COLORREF color) { return static_cast<HBRUSH>(newbrush(false, color, false)); }

HFONT CreateFontA(int height, int width, int escapement, int, int weight, DWORD italic, DWORD,
                  DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, LPCSTR face) {
  return static_cast<HFONT>(newfont(height, width, escapement, weight, italic != 0, face, false));
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
  gdidc* dc = dcof(hdc);
  if (!dc) return nullptr;
  switch (handlekind(obj)) {
    case hkind::pen: return swapin(dc->pen, obj);
    case hkind::brush: return swapin(dc->brush, obj);
    case hkind::font: return swapin(dc->font, obj);
    case hkind::bitmap: return selectbitmap(hdc, *dc, obj);
    default: return nullptr;
  }
}

BOOL DeleteObject(HGDIOBJ obj) {
  if (gdiregion* r = regionpeek(obj)) return r->adopted ? FALSE : handlefree(obj, hkind::region);
  gdiobj* o = gdiobjof(obj);
  if (!o) return FALSE;
  if (o->stock) return TRUE;
  if (gdibitmap* b = bitmapof(obj))
    if (b->dc) return FALSE;  // a bitmap selected into a DC cannot be deleted
  if (o->selcount > 0) {
    o->doomed = true;
    return TRUE;
  }
  return freeobj(obj) ? TRUE : FALSE;
}

int GetObjectA(HANDLE obj, int size, LPVOID out) {
  gdibitmap* b = bitmapof(obj);
  if (!b) return 0;
  if (!out) return int(sizeof(BITMAP));
  if (size < int(sizeof(BITMAP))) return 0;
  BITMAP bm;
  std::memset(&bm, 0, sizeof bm);
  bm.bmWidth = bitmapw(*b);
  bm.bmHeight = bitmaph(*b);
  bm.bmWidthBytes = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, bm.bmWidth);
  bm.bmPlanes = 1;
  bm.bmBitsPixel = 32;
  std::memcpy(out, &bm, sizeof bm);
  return int(sizeof(BITMAP));
}
