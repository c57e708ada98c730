// A window as it is shown: its surface, its visible children over it (clipped to its client
// area), and nothing outside its region.
#include "platform/win32/compose.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/gdi_internal.h"
#include "platform/win32/gdiobj.h"
#include "platform/win32/ui_internal.h"

using namespace plat;

namespace {

constexpr uint32_t opaque = 0xFF000000u;

// The general way ------------------------------------------------------------------------------

void maskregion(cairo_surface_t* out, HRGN rgn, SIZE s) {
  cairo_surface_t* mask = surftake(CAIRO_FORMAT_A8, s.cx, s.cy);
  // A reused mask holds an earlier one: a region that cannot be read shows nothing.
  if (!rgnmask(rgn, mask, 0, 0)) {
    cairo_t* clear = cairo_create(mask);
    cairo_set_operator(clear, CAIRO_OPERATOR_CLEAR);
    cairo_paint(clear);
    cairo_destroy(clear);
  }
  cairo_t* cr = cairo_create(out);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source_surface(cr, mask, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  surfgive(mask);
}

// The direct way: row by row, each pixel taken from the window that shows it ------------------

// Surfaces without alpha: every composed pixel is then opaque or transparent, never between.
bool direct(const window* w) {
  return w->surface && cairo_surface_status(w->surface) == CAIRO_STATUS_SUCCESS &&
         cairo_image_surface_get_format(w->surface) == CAIRO_FORMAT_RGB24;
}

// One window of a composition, looked up once for all its rows.
struct layer {
  explicit layer(const window* w)
      : win(w), size(winsize(w->self)), view(w->surface), damage(surfdamageof(w->surface)) {}
  const window* win;
  SIZE size;
  surfview view;                    // its surface (its cliprow follows the region's rows)
  surfdamage* damage;               // what was drawn on it, when that is kept
  const spanset* region = nullptr;  // null: none
  bool blank = false;               // a region that cannot be read: nothing shows
  int ox = 0, oy = 0;               // a child's place in its parent's window
  RECT clip = {0, 0, 0, 0};         // a child's parent's client area, in the parent's window
  std::vector<uint32_t> row;        // a child's row, composed before it goes over its parent
  std::vector<layer> kids;          // its visible children, bottom first
};

// The layers of w and of its visible children; false when one of them is not direct.
bool planned(const window* w, layer& l) {
  cairo_surface_flush(w->surface);
  if (w->region) {
    const gdiregion* r = regionof(w->region);
    l.region = r ? &r->set : nullptr;
    l.blank = !r;
  }
  RECT c = winclient(w);
  for (HWND k : w->children) {
    const window* kw = winget(k);
    if (!kw || !kw->visible) continue;
    if (!direct(kw)) return false;
    layer& kl = l.kids.emplace_back(kw);
    kl.ox = int(w->client.x + kw->rect.left);
    kl.oy = int(w->client.y + kw->rect.top);
    kl.clip = {w->client.x, w->client.y, w->client.x + c.right, w->client.y + c.bottom};
    kl.row.resize(size_t(std::max<LONG>(kl.size.cx, 0)));
    if (!planned(kw, kl)) return false;
  }
  return true;
}

void rowinside(layer& l, int y, int a, int b, uint32_t* out, uint32_t keep);

// Row y of l's window, columns [x0, x1), into out (indexed by column), each pixel ANDed with
// keep; transparent outside its region.
void rowof(layer& l, int y, int x0, int x1, uint32_t* out, uint32_t keep = 0xFFFFFFFFu) {
  std::fill(out + x0, out + x1, 0u);
  if (l.blank) return;
  if (!l.region) return rowinside(l, y, x0, x1, out, keep);
  spanclip(spanfindrownear(*l.region, y, l.view.cliprow), x0, x1,
           [&](int a, int b) { rowinside(l, y, a, b, out, keep); });
}

// The same inside the region: its surface (transparent beyond it), its children over it.
void rowinside(layer& l, int y, int a, int b, uint32_t* out, uint32_t keep) {
  if (y < l.view.h) {
    const uint32_t* src = l.view.row(y);
    for (int x = a, e = std::min(b, l.view.w); x < e; ++x) out[x] = (src[x] | opaque) & keep;
  }
  for (layer& k : l.kids) {
    int ky = y - k.oy;
    if (ky < 0 || ky >= k.size.cy || y < k.clip.top || y >= k.clip.bottom) continue;
    int ka = std::max({a, k.ox, int(k.clip.left)});
    int kb = std::min({b, k.ox + int(k.size.cx), int(k.clip.right)});
    if (ka >= kb) continue;
    rowof(k, ky, ka - k.ox, kb - k.ox, k.row.data());
    const uint32_t* from = k.row.data() - k.ox + ka;
    for (int x = ka; x < kb; ++x, ++from)
      if (*from >> 24) out[x] = *from & keep;
  }
}

// What was drawn since the last composition with a key -------------------------------------

// f(l, x, y) for l and every layer above it, depth first, with the place of each one's window
// in the composed window.
template <class F> void eachlayer(layer& l, int x, int y, F f) {
  f(l, x, y);
  for (layer& k : l.kids) eachlayer(k, x + k.ox, y + k.oy, f);
}

bool samepart(const composepart& p, const layer& l, int x, int y) {
  return p.h == l.win->self && p.surface == l.win->surface && p.size.cx == l.size.cx &&
         p.size.cy == l.size.cy && p.ox == x && p.oy == y &&
         std::memcmp(&p.clip, &l.clip, sizeof p.clip) == 0 && p.region == (l.region != nullptr) &&
         p.blank == l.blank && (!l.region || spansame(p.spans, *l.region));
}

// f(a, b) for each run of tiles in a row's mask: the columns [a, b) they stand for (b up to
// end, which the last tile reaches).
template <class F> void eachrun(uint64_t m, int end, F f) {
  while (m) {
    int a = __builtin_ctzll(m);
    uint64_t from = m >> a;
    int n = ~from ? __builtin_ctzll(~from) : surfdamage::tiles - a;
    m = a + n >= surfdamage::tiles ? 0 : m & ~(((uint64_t(1) << n) - 1) << a);
    int b = a + n >= surfdamage::tiles ? end : std::min(end, (a + n) * surfdamage::tile);
    if (a * surfdamage::tile < b) f(a * surfdamage::tile, b);
  }
}

// Marks in todo (by row of the composed window, as tiles) what must be composed again: what
// was drawn on any of the layers since the key was last taken. False when every pixel must be
// (the target holds nothing known, or the windows composed or their places or regions
// changed); the key then holds the windows as they are now. What was drawn is taken.
bool drawnrows(layer& top, const composetarget& t, std::vector<uint64_t>& todo) {
  composekey& key = *t.key;
  bool same = key.valid && t.known;
  size_t n = 0;
  eachlayer(top, 0, 0, [&](layer& l, int x, int y) {
    same = same && n < key.parts.size() && l.damage && !l.damage->all && samepart(key.parts[n], l, x, y);
    ++n;
  });
  same = same && n == key.parts.size();
  if (!same) {
    key.parts.clear();
    eachlayer(top, 0, 0, [&](layer& l, int x, int y) {
      key.parts.push_back({l.win->self, l.win->surface, l.size, x, y, l.clip, l.region != nullptr,
                           l.blank, l.region ? *l.region : spanset{}});
    });
    key.valid = true;
  }
  eachlayer(top, 0, 0, [&](layer& l, int x, int y) {
    if (!l.damage) return;
    std::vector<uint64_t>& rows = l.damage->rows;
    for (size_t r = 0; same && r < rows.size(); ++r) {
      int64_t at = y + int64_t(r);
      if (!rows[r] || at < 0 || at >= int64_t(todo.size())) continue;
      if (x == 0) {
        todo[size_t(at)] |= rows[r];
        continue;
      }
      // A child's tiles fall across the composed window's: by the columns they stand for.
      eachrun(rows[r], l.size.cx, [&](int a, int b) {
        a = std::max(a + x, 0);
        b += x;
        if (a < b) todo[size_t(at)] |= damagetiles(a, b);
      });
    }
    std::fill(rows.begin(), rows.end(), 0);
    l.damage->all = false;
  });
  return same;
}

// The boxes a composition changed: a row that follows the last box's bottom joins it.
void addrow(std::vector<RECT>& boxes, size_t first, int y, int a, int b) {
  if (boxes.size() > first && boxes.back().bottom == y) {
    RECT& r = boxes.back();
    r = {std::min<LONG>(r.left, a), r.top, std::max<LONG>(r.right, b), y + 1};
    return;
  }
  boxes.push_back({a, y, b, y + 1});
}

// Columns [a, b) of a composed row (indexed by column, ANDed with keep) into row y of t: where
// they differ from what t holds, if known. The columns written are added to [x0, x1).
void putcols(const composetarget& t, int y, const uint32_t* line, int a, int b, int& x0, int& x1) {
  uint32_t* to = reinterpret_cast<uint32_t*>(t.data + size_t(y) * t.stride);
  if (t.known) {
    int i, j;
    if (!pixdiffer(to + a, line + a, b - a, i, j)) return;
    b = a + j;
    a += i;
  }
  std::memcpy(to + a, line + a, size_t(b - a) * 4);
  x0 = std::min(x0, a);
  x1 = std::max(x1, b);
}

void putrow(const composetarget& t, int y, const uint32_t* line, int a, int b, std::vector<RECT>& boxes,
            size_t first) {
  int x0 = b, x1 = a;
  putcols(t, y, line, a, b, x0, x1);
  if (x0 < x1) addrow(boxes, first, y, x0, x1);
}

}  // namespace

cairo_surface_t* plat::wincomposecairo(HWND h) {
  window* w = winget(h);
  if (!w) return nullptr;
  winsurfaces(h);
  SIZE s = winsize(h);
  cairo_surface_t* out = surftake(CAIRO_FORMAT_ARGB32, s.cx, s.cy);
  cairo_t* cr = cairo_create(out);
  // A reused surface holds an earlier frame: the window's pixels replace it.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  if (!w->surface || cairo_image_surface_get_width(w->surface) < s.cx ||
      cairo_image_surface_get_height(w->surface) < s.cy) cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, w->surface, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  RECT c = winclient(w);
  cairo_rectangle(cr, w->client.x, w->client.y, c.right, c.bottom);
  cairo_clip(cr);
  for (HWND k : w->children) {
    window* kw = winget(k);
    if (!kw || !kw->visible) continue;
    cairo_surface_t* ks = wincomposecairo(k);
    cairo_set_source_surface(cr, ks, w->client.x + kw->rect.left, w->client.y + kw->rect.top);
    cairo_paint(cr);
    surfgive(ks);
  }
  cairo_destroy(cr);
  if (w->region) maskregion(out, w->region, s);
  cairo_surface_flush(out);
  return out;
}

// Into a surface of its own: the composition written whole.
cairo_surface_t* plat::wincompose(HWND h) {
  if (!winget(h)) return nullptr;
  SIZE s = winsize(h);
  cairo_surface_t* out = surftake(CAIRO_FORMAT_ARGB32, s.cx, s.cy);
  if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) return out;
  cairo_surface_flush(out);
  composetarget t;
  t.data = cairo_image_surface_get_data(out);
  t.stride = size_t(cairo_image_surface_get_stride(out));
  t.w = int(s.cx);
  t.h = int(s.cy);
  std::vector<RECT> written;
  wincomposeinto(h, t, written);
  cairo_surface_mark_dirty(out);
  return out;
}

bool plat::wincomposeinto(HWND h, const composetarget& t, std::vector<RECT>& changed) {
  window* w = winget(h);
  if (!w) return false;
  winsurfaces(h);
  SIZE s = winsize(h);
  int cols = std::min(int(s.cx), t.w), rows = std::min(int(s.cy), t.h);
  if (cols <= 0 || rows <= 0) return true;
  std::vector<uint32_t> line(size_t(cols), 0);
  size_t first = changed.size();
  if (direct(w)) {
    layer top(w);
    if (planned(w, top)) {
      std::vector<uint64_t> todo(static_cast<size_t>(rows), 0);
      bool some = t.key && drawnrows(top, t, todo);
      for (int y = 0; y < rows; ++y) {
        if (!some) {
          rowof(top, y, 0, cols, line.data(), t.keep);
          putrow(t, y, line.data(), 0, cols, changed, first);
          continue;
        }
        // The row's box spans every run written on it, as one row written whole would.
        int x0 = cols, x1 = 0;
        eachrun(todo[size_t(y)], cols, [&](int a, int b) {
          rowof(top, y, a, b, line.data(), t.keep);
          putcols(t, y, line.data(), a, b, x0, x1);
        });
        if (x0 < x1) addrow(changed, first, y, x0, x1);
      }
      return true;
    }
  }
  // The general way composes every row: the next composition with the key does too.
  if (t.key) t.key->valid = false;
  cairo_surface_t* c = wincomposecairo(h);
  if (cairo_surface_status(c) == CAIRO_STATUS_SUCCESS) {
    surfview from(c);
    for (int y = 0; y < rows; ++y) {
      const uint32_t* row = from.row(y);
      for (int x = 0; x < cols; ++x) line[size_t(x)] = row[x] & t.keep;
      putrow(t, y, line.data(), 0, cols, changed, first);
    }
  }
  surfgive(c);
  return true;
}
