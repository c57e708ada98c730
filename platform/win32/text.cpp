// TextOutA and GetTextExtentPoint32A: Windows-1252 texts laid out with the DC's font, aligned by
// SetTextAlign, optionally on an opaque background, turned by the font's escapement.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"

using namespace plat;

namespace {

struct textrun {
  std::vector<cairo_glyph_t> glyphs;  // positions from the start of the baseline
  int width = 0;
};

gdifont* dcfont(gdidc& dc) {
  gdifont* f = fontof(dc.font);
  if (!f) f = fontof(GetStockObject(SYSTEM_FONT));
  return (f && fontready(*f)) ? f : nullptr;
}

textrun layout(const gdifont& f, const char* text, int len) {
  textrun run;
  std::string utf8 = cp1252toutf8(text, len);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  fontapply(f, cr);
  cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
  cairo_glyph_t* glyphs = nullptr;
  int n = 0;
  if (cairo_scaled_font_text_to_glyphs(sf, 0, 0, utf8.data(), int(utf8.size()), &glyphs, &n,
                                       nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
    run.glyphs.assign(glyphs, glyphs + n);
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(sf, glyphs, n, &ext);
    run.width = int(std::lround(ext.x_advance));
  }
  cairo_glyph_free(glyphs);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return run;
}

// What kept holds under k, made by make() the first time; everything kept is let go together
// when there is too much.
template <class K, class V, class F> const V& keptfind(std::map<K, V>& kept, K&& k, F make) {
  auto it = kept.find(k);
  if (it != kept.end()) return it->second;
  if (kept.size() >= 512) kept.clear();
  return kept.emplace(std::move(k), make()).first->second;
}

// Layouts kept by font file, size and text, like the masks below.
const textrun& keptlayout(const gdifont& f, const std::string& text) {
  using key = std::tuple<const void*, double, double, std::string>;
  static std::map<key, textrun> kept;
  return keptfind(kept, key{f.file, f.em, f.xscale, text},
                  [&] { return layout(f, text.data(), int(text.size())); });
}

// The text cell in its own frame (u along the baseline, v downward), from the reference point.
struct cellbox {
  int u0, v0, w, h;
};

cellbox placecell(const gdidc& dc, const gdifont& f, int width) {
  int h = f.ascent + f.descent;
  int u0 = (dc.align & TA_CENTER) == TA_CENTER ? -(width / 2)
           : (dc.align & TA_RIGHT)            ? -width
                                              : 0;
  int v0 = (dc.align & TA_BASELINE) == TA_BASELINE ? -f.ascent
           : (dc.align & TA_BOTTOM)               ? -h
                                                  : 0;
  return cellbox{u0, v0, width, h};
}

// Frame point (u, v) turned by angle a about the reference point (x, y), y downward.
void turn(double a, int x, int y, double u, double v, double& dx, double& dy) {
  dx = x + u * std::cos(a) + v * std::sin(a);
  dy = y - u * std::sin(a) + v * std::cos(a);
}

void paintbackground(gdidc& dc, const cellbox& c, double a, int x, int y) {
  if (a == 0) {
    dcpaint(dc, spanrect(x + c.u0, y + c.v0, x + c.u0 + c.w, y + c.v0 + c.h), dc.bkcolor);
    return;
  }
  POINT pts[4];
  double us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    double px, py;
    turn(a, x, y, c.u0 + us[i] * c.w, c.v0 + vs[i] * c.h, px, py);
    pts[i] = POINT{LONG(std::lround(px)), LONG(std::lround(py))};
  }
  dcpaint(dc, spanpolygon(pts, 4, false), dc.bkcolor);
}

// The inked part of a text's glyph mask: its bytes, a row after another, and where it lies
// in the mask.
struct inkmask {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<unsigned char> a;
  std::vector<maskrow> rows;  // each row's inked columns
};

// The glyphs drawn into an A8 mask of w x h whose pixel (0, 0) lies at frame point (-tx, -ty)
// of the reference point, cut down to its inked part.
inkmask drawmask(const gdifont& f, const textrun& run, const cellbox& c, double a, double tx,
                 double ty, int w, int h) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(mask);
  cairo_translate(cr, tx, ty);
  cairo_rotate(cr, -a);
  fontapply(f, cr);
  std::vector<cairo_glyph_t> g = run.glyphs;
  for (cairo_glyph_t& gl : g) {
    gl.x += c.u0;
    gl.y += c.v0 + f.ascent;
  }
  cairo_show_glyphs(cr, g.data(), int(g.size()));
  cairo_destroy(cr);
  cairo_surface_flush(mask);
  const unsigned char* data = cairo_image_surface_get_data(mask);
  int stride = cairo_image_surface_get_stride(mask);
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (data[size_t(y) * stride + x]) {
        x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
        y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
      }
  inkmask m;
  if (x0 < x1) {
    m = inkmask{x0, y0, x1 - x0, y1 - y0, {}, {}};
    for (int y = y0; y < y1; ++y)
      m.a.insert(m.a.end(), data + size_t(y) * stride + x0, data + size_t(y) * stride + x1);
    m.rows = maskinkrows(m.a.data(), m.w, m.w, m.h);
  }
  cairo_surface_destroy(mask);
  return m;
}

// The game draws the same few texts in the same fonts at every paint: their masks are kept
// by everything that makes them (the font's file and size, the text, its cell and turn, and
// the mask's place and size).
using maskkey = std::tuple<const void*, double, double, int, std::string, double, int, int, double,
                           double, int, int>;

const inkmask& keptmask(const gdifont& f, const std::string& text, const textrun& run,
                        const cellbox& c, double a, double tx, double ty, int w, int h) {
  static std::map<maskkey, inkmask> kept;
  return keptfind(kept, maskkey{f.file, f.em, f.xscale, f.ascent, text, a, c.u0, c.v0, tx, ty, w, h},
                  [&] { return drawmask(f, run, c, a, tx, ty, w, h); });
}

// Draws the glyphs into an A8 mask over the turned cell (with room for overhangs), limited to
// the surface, and blends the text colour through it.
void paintglyphs(gdidc& dc, const gdifont& f, const std::string& text, const textrun& run,
                 const cellbox& c, double a, int x, int y) {
  double m = f.em;
  double xs[4], ys[4];
  double us[4] = {c.u0 - m, c.u0 + c.w + m, c.u0 + c.w + m, c.u0 - m};
  double vs[4] = {c.v0 - m, c.v0 - m, c.v0 + c.h + m, c.v0 + c.h + m};
  for (int i = 0; i < 4; ++i) turn(a, x + dc.ox, y + dc.oy, us[i], vs[i], xs[i], ys[i]);
  int x0 = std::max(0, int(std::floor(*std::min_element(xs, xs + 4))));
  int y0 = std::max(0, int(std::floor(*std::min_element(ys, ys + 4))));
  int x1 = std::min(surfw(dc.surface), int(std::ceil(*std::max_element(xs, xs + 4))));
  int y1 = std::min(surfh(dc.surface), int(std::ceil(*std::max_element(ys, ys + 4))));
  if (x0 >= x1 || y0 >= y1) return;
  double tx = double(x) + dc.ox - x0, ty = double(y) + dc.oy - y0;
  const inkmask& ink = keptmask(f, text, run, c, a, tx, ty, x1 - x0, y1 - y0);
  if (ink.w > 0) dcblend(dc, ink.a.data(), ink.w, ink.w, ink.h, x0 + ink.x, y0 + ink.y, dc.textcolor,
                        ink.rows.data());
}

}  // namespace

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
  gdidc* dc = dcof(hdc);
  if (!dc || length < 0 || (!text && length > 0)) return FALSE;
  gdifont* f = dcfont(*dc);
  if (!f) return FALSE;
  // Nothing is drawn at a reference point far beyond any surface.
  const int far = 1 << 28;
  if (length == 0 || !dcdrawable(*dc) || x < -far || x > far || y < -far || y > far) return TRUE;
  std::string bytes(text, size_t(length));
  const textrun& run = keptlayout(*f, bytes);
  cellbox c = placecell(*dc, *f, run.width);
  double a = f->escapement * M_PI / 1800.0;
  if (dc->bkmode == OPAQUE) paintbackground(*dc, c, a, x, y);
  paintglyphs(*dc, *f, bytes, run, c, a, x, y);
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size) {
  gdidc* dc = dcof(hdc);
  if (!dc || !size || length < 0 || (!text && length > 0)) return FALSE;
  gdifont* f = dcfont(*dc);
  if (!f) return FALSE;
  size->cx = length ? keptlayout(*f, std::string(text, size_t(length))).width : 0;
  size->cy = f->ascent + f->descent;
  return TRUE;
}
