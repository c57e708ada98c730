#include "platform/win32/spans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plat {
namespace {

// Rows beyond this distance from the origin are never rasterised: the game's coordinates are
// 16-bit and no surface reaches them; a shape with absurd coordinates then costs bounded time.
constexpr int rowlimit = 1 << 16;
int rowclamp(double y) { return int(std::clamp(y, double(-rowlimit), double(rowlimit))); }
// Columns are kept well inside int, so that adding a DC's origin cannot overflow.
constexpr double collimit = 1 << 30;
int colclamp(double x) { return int(std::clamp(x, -collimit, collimit)); }

// Sorts and merges the spans of one row, dropping empty ones.
spanrun normalise(std::vector<span>& v) {
  std::sort(v.begin(), v.end(), [](const span& a, const span& b) { return a.x0 < b.x0; });
  spanrun out;
  for (const span& s : v) {
    if (s.x0 >= s.x1) continue;
    if (!out.empty() && s.x0 <= out.back().x1)
      out.back().x1 = std::max(out.back().x1, s.x1);
    else
      out.push_back(s);
  }
  return out;
}

// Ceiling of num / den for den > 0.
int64_t ceildiv(int64_t num, int64_t den) {
  int64_t q = num / den;
  return (num % den != 0 && num > 0) ? q + 1 : q;
}

struct crossing {
  int x;    // first pixel column at or right of the edge
  int dir;  // +1 downward edge, -1 upward edge
};

// The crossings of row y, sorted, into xs (cleared first).
void rowcrossings(const POINT* pts, int n, int y, std::vector<crossing>& xs) {
  xs.clear();
  for (int i = 0; i < n; ++i) {
    const POINT& a = pts[i];
    const POINT& b = pts[(i + 1) % n];
    if (a.y == b.y) continue;
    bool down = a.y < b.y;
    const POINT& top = down ? a : b;
    const POINT& bot = down ? b : a;
    if (y < top.y || y >= bot.y) continue;
    int64_t den = int64_t(bot.y) - top.y;
    int64_t num = int64_t(top.x) * den + (int64_t(y) - top.y) * (int64_t(bot.x) - top.x);
    xs.push_back({colclamp(double(ceildiv(num, den))), down ? 1 : -1});
  }
  std::sort(xs.begin(), xs.end(), [](const crossing& p, const crossing& q) { return p.x < q.x; });
}

// Adds a span of row y to pieces sorted by row and column, joining it to the last one when
// they meet: the pieces of each row stay disjoint and not touching.
void piecejoin(std::vector<spanpiece>& pieces, int y, int x0, int x1) {
  if (x0 >= x1) return;
  if (!pieces.empty() && pieces.back().y == y && x0 <= pieces.back().x1) {
    pieces.back().x1 = std::max(pieces.back().x1, x1);
    return;
  }
  pieces.push_back({y, x0, x1});
}

// The set of pieces sorted by row, each row's disjoint and in order.
spanset setofpieces(const std::vector<spanpiece>& pieces) { return spanofpieces(pieces, 0, 0); }

// A segment a-b with its length and direction, worked out once for all its rows.
struct capsule {
  double ax, ay, bx, by, r, len, ux = 0, uy = 0;
  capsule(double ax_, double ay_, double bx_, double by_, double r_)
      : ax(ax_), ay(ay_), bx(bx_), by(by_), r(r_), len(std::hypot(bx_ - ax_, by_ - ay_)) {
    if (len != 0) ux = (bx - ax) / len, uy = (by - ay) / len;
  }
};

// Interval (lo, hi) of x where the horizontal line at y comes nearer than r to segment a-b.
bool capsulerow(const capsule& k, double y, double& lo, double& hi) {
  const double ax = k.ax, ay = k.ay, bx = k.bx, by = k.by, r = k.r;
  bool any = false;
  auto take = [&](double l, double h) {
    if (l >= h) return;
    lo = any ? std::min(lo, l) : l;
    hi = any ? std::max(hi, h) : h;
    any = true;
  };
  for (int end = 0; end < 2; ++end) {
    double cx = end ? bx : ax, cy = end ? by : ay;
    double d = r * r - (y - cy) * (y - cy);
    if (d > 0) take(cx - std::sqrt(d), cx + std::sqrt(d));
  }
  const double len = k.len, ux = k.ux, uy = k.uy;
  if (len == 0) return any;
  double yy = y - ay;
  // Along the segment: 0 <= X*ux + yy*uy <= len; across it: |yy*ux - X*uy| < r (X = x - ax).
  double l = -1e300, h = 1e300;
  auto limit = [&](double coef, double c, double from, double to) {
    if (coef == 0) {
      if (c < from || c > to) h = l - 1;
      return;
    }
    double p = (from - c) / coef, q = (to - c) / coef;
    l = std::max(l, std::min(p, q));
    h = std::min(h, std::max(p, q));
  };
  limit(ux, yy * uy, 0, len);
  limit(-uy, yy * ux, -r, r);
  if (l < h) take(ax + l, ax + h);
  return any;
}

// One row of a combination: a sweep over the span edges of both rows, in order, keeping
// whether each row covers the pixels from the current edge on.
spanrun combinerow(const spanrun& a, const spanrun& b, spanop op) {
  auto edge = [](const spanrun& v, size_t k) { return k & 1 ? v[k / 2].x1 : v[k / 2].x0; };
  size_t ka = 0, kb = 0, na = 2 * a.size(), nb = 2 * b.size();
  bool ina = false, inb = false, cur = false;
  int start = 0;
  spanrun out;
  while (ka < na || kb < nb) {
    int x = std::min(ka < na ? edge(a, ka) : INT32_MAX, kb < nb ? edge(b, kb) : INT32_MAX);
    for (; ka < na && edge(a, ka) == x; ++ka) ina = (ka & 1) == 0;
    for (; kb < nb && edge(b, kb) == x; ++kb) inb = (kb & 1) == 0;
    bool in = op == spanop::andop   ? (ina && inb)
              : op == spanop::orop  ? (ina || inb)
              : op == spanop::xorop ? (ina != inb)
                                    : (ina && !inb);
    if (in && !cur) start = x;
    if (!in && cur) out.push_back({start, x});
    cur = in;
  }
  return out;
}

}  // namespace

// Liang-Barsky against the square of rows and columns within rowlimit.
bool spancutsegment(int& x0, int& y0, int& x1, int& y1) {
  double t0 = 0, t1 = 1, dx = double(x1) - x0, dy = double(y1) - y0;
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  double lim = rowlimit;
  if (!edge(-dx, x0 + lim) || !edge(dx, lim - x0) || !edge(-dy, y0 + lim) || !edge(dy, lim - y0))
    return false;
  double ax = x0 + t0 * dx, ay = y0 + t0 * dy, bx = x0 + t1 * dx, by = y0 + t1 * dy;
  x0 = int(std::lround(ax));
  y0 = int(std::lround(ay));
  x1 = int(std::lround(bx));
  y1 = int(std::lround(by));
  return true;
}

void spanbuildadd(spanbuilder& b, int y, int x0, int x1) {
  if (x0 >= x1) return;
  if (!b.pieces.empty()) {
    spanpiece& last = b.pieces.back();
    if (last.y == y && x0 <= last.x1 && x1 >= last.x0) {
      last.x0 = std::min(last.x0, x0);
      last.x1 = std::max(last.x1, x1);
      return;
    }
  }
  b.pieces.push_back({y, x0, x1});
}

spanset spanbuilddone(spanbuilder& b) {
  spanset s;
  std::stable_sort(b.pieces.begin(), b.pieces.end(),
                   [](const spanpiece& p, const spanpiece& q) { return p.y < q.y; });
  std::vector<span> row;
  for (size_t i = 0; i < b.pieces.size();) {
    int y = b.pieces[i].y;
    row.clear();
    for (; i < b.pieces.size() && b.pieces[i].y == y; ++i) row.push_back({b.pieces[i].x0, b.pieces[i].x1});
    spanrun merged = normalise(row);
    if (!merged.empty()) s.rows.push_back({y, std::move(merged)});
  }
  b.pieces.clear();
  return s;
}

spanset spanrect(int left, int top, int right, int bottom) {
  spanset s;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right) return s;
  int x0 = colclamp(left), x1 = colclamp(right);
  s.rows.reserve(size_t(std::max(0, rowclamp(bottom) - rowclamp(top))));
  for (int y = rowclamp(top); y < rowclamp(bottom); ++y) s.rows.push_back({y, {{x0, x1}}});
  return s;
}

std::vector<spanpiece> spanroundboxpieces(double left, double top, double right, double bottom,
                                          double rx, double ry) {
  std::vector<spanpiece> out;
  if (right <= left || bottom <= top) return out;
  rx = std::clamp(rx, 0.0, (right - left) / 2);
  ry = std::clamp(ry, 0.0, (bottom - top) / 2);
  int ylast = rowclamp(std::ceil(bottom - 0.5));
  for (int y = rowclamp(std::ceil(top - 0.5)); y < ylast; ++y) {
    double sy = y + 0.5, inset = 0;
    double d = sy < top + ry ? top + ry - sy : sy > bottom - ry ? sy - (bottom - ry) : 0;
    if (d > 0) {
      double f = d / ry;
      if (f > 1) continue;
      inset = rx - rx * std::sqrt(1 - f * f);
    }
    int x0 = colclamp(std::ceil(left + inset - 0.5));
    int x1 = colclamp(std::ceil(right - inset - 0.5));
    if (x0 < x1) out.push_back({y, x0, x1});
  }
  return out;
}

spanset spanroundbox(double left, double top, double right, double bottom, double rx, double ry) {
  return setofpieces(spanroundboxpieces(left, top, right, bottom, rx, ry));
}

std::vector<spanpiece> spanboxdiff(const std::vector<spanpiece>& outer,
                                   const std::vector<spanpiece>& inner) {
  std::vector<spanpiece> out;
  size_t k = 0;
  for (const spanpiece& o : outer) {
    while (k < inner.size() && inner[k].y < o.y) ++k;
    if (k == inner.size() || inner[k].y != o.y) {
      out.push_back(o);
      continue;
    }
    const spanpiece& i = inner[k];
    piecejoin(out, o.y, o.x0, std::min(o.x1, i.x0));
    piecejoin(out, o.y, std::max(o.x0, i.x1), o.x1);
  }
  return out;
}

std::vector<spanpiece> spanpolygonpieces(const POINT* pts, int n, bool winding) {
  std::vector<spanpiece> out;
  if (!pts || n < 3) return out;
  int ymin = pts[0].y, ymax = pts[0].y;
  for (int i = 1; i < n; ++i) {
    ymin = std::min<int>(ymin, pts[i].y);
    ymax = std::max<int>(ymax, pts[i].y);
  }
  std::vector<crossing> xs;
  for (int y = rowclamp(ymin); y < rowclamp(ymax); ++y) {
    rowcrossings(pts, n, y, xs);
    int count = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      count += winding ? xs[i].dir : 1;
      bool in = winding ? count != 0 : (count % 2) == 1;
      if (in) piecejoin(out, y, xs[i].x, xs[i + 1].x);
    }
  }
  return out;
}

spanset spanofpieces(const std::vector<spanpiece>& pieces, int dx, int dy) {
  spanset s;
  size_t rows = 0;
  for (size_t i = 0; i < pieces.size(); ++i) rows += i == 0 || pieces[i].y != pieces[i - 1].y;
  s.rows.reserve(rows);
  for (const spanpiece& p : pieces) {
    if (s.rows.empty() || s.rows.back().y != p.y + dy) s.rows.push_back({p.y + dy, {}});
    s.rows.back().spans.push_back({p.x0 + dx, p.x1 + dx});
  }
  return s;
}

spanset spanpolygon(const POINT* pts, int n, bool winding) {
  return setofpieces(spanpolygonpieces(pts, n, winding));
}

std::vector<spanpiece> spanstrokepieces(const POINT* pts, int n, double width, bool closed) {
  if (!pts || n <= 0) return {};
  if (n == 1) {
    POINT two[2] = {pts[0], pts[0]};
    return spanstrokepieces(two, 2, width, false);
  }
  spanbuilder b;
  double r = width / 2;
  // Pixels are sampled a hair right of and below their point, so that a band whose edge falls
  // exactly on pixels takes the upper/left ones: a stroke w wide covers w pixels across.
  const double eps = 1e-4;
  int segs = closed && n > 2 ? n : n - 1;
  for (int i = 0; i < segs; ++i) {
    double ax = pts[i].x, ay = pts[i].y;
    double bx = pts[(i + 1) % n].x, by = pts[(i + 1) % n].y;
    int y0 = rowclamp(std::floor(std::min(ay, by) - r));
    int y1 = rowclamp(std::ceil(std::max(ay, by) + r));
    const capsule k(ax, ay, bx, by, r);
    for (int y = y0; y <= y1; ++y) {
      double lo, hi;
      if (!capsulerow(k, y + eps, lo, hi)) continue;
      int x0 = colclamp(std::floor(lo - eps) + 1), x1 = colclamp(std::ceil(hi - eps));
      spanbuildadd(b, y, x0, x1);
    }
  }
  return std::move(b.pieces);
}

spanset spanstroke(const POINT* pts, int n, double width, bool closed) {
  spanbuilder b;
  b.pieces = spanstrokepieces(pts, n, width, closed);
  return spanbuilddone(b);
}

std::vector<spanpiece> spanthinpieces(const POINT* pts, int n, bool closed) {
  spanbuilder b;
  spanthinwalk(pts, n, closed, [&](int x, int y) { spanbuildadd(b, y, x, x + 1); });
  return std::move(b.pieces);
}

spanset spanthin(const POINT* pts, int n, bool closed) {
  spanbuilder b;
  b.pieces = spanthinpieces(pts, n, closed);
  return spanbuilddone(b);
}

spanset spancombine(const spanset& a, const spanset& b, spanop op) {
  spanset out;
  size_t ia = 0, ib = 0;
  const spanrun none;
  while (ia < a.rows.size() || ib < b.rows.size()) {
    int ya = ia < a.rows.size() ? a.rows[ia].y : INT32_MAX;
    int yb = ib < b.rows.size() ? b.rows[ib].y : INT32_MAX;
    int y = std::min(ya, yb);
    const spanrun& ra = ya == y ? a.rows[ia++].spans : none;
    const spanrun& rb = yb == y ? b.rows[ib++].spans : none;
    spanrun row = combinerow(ra, rb, op);
    if (!row.empty()) out.rows.push_back({y, std::move(row)});
  }
  return out;
}

// The pieces are put in order by a count of each row's (the rows run between the sets' first
// and last), then sorted by column within their row, which holds few.
spanset spanunion(const std::vector<const spanset*>& sets) {
  if (sets.empty()) return {};
  if (sets.size() == 1) return *sets[0];
  if (sets.size() == 2) return spancombine(*sets[0], *sets[1], spanop::orop);
  int top = INT32_MAX, bottom = INT32_MIN;
  for (const spanset* s : sets)
    if (!s->rows.empty()) top = std::min(top, s->rows.front().y), bottom = std::max(bottom, s->rows.back().y);
  if (top > bottom) return {};
  std::vector<size_t> at(size_t(int64_t(bottom) - top) + 2, 0);
  for (const spanset* s : sets)
    for (const spanrow& r : s->rows) at[size_t(r.y - top) + 1] += r.spans.size();
  for (size_t k = 1; k < at.size(); ++k) at[k] += at[k - 1];
  std::vector<span> pieces(at.back());
  for (const spanset* s : sets)
    for (const spanrow& r : s->rows)
      for (const span& p : r.spans) pieces[at[size_t(r.y - top)]++] = p;
  // at[k] now ends row k and begins row k + 1.
  std::vector<spanpiece> joined;
  joined.reserve(pieces.size());
  for (size_t k = 0, from = 0; k + 1 < at.size(); from = at[k++]) {
    auto b = pieces.begin() + long(from), e = pieces.begin() + long(at[k]);
    std::sort(b, e, [](const span& p, const span& q) { return p.x0 < q.x0; });
    for (auto it = b; it != e; ++it) piecejoin(joined, top + int(k), it->x0, it->x1);
  }
  return setofpieces(joined);
}

void spanoffset(spanset& s, int dx, int dy) {
  for (spanrow& r : s.rows) {
    r.y = colclamp(double(r.y) + dy);
    for (span& p : r.spans) {
      p.x0 = colclamp(double(p.x0) + dx);
      p.x1 = colclamp(double(p.x1) + dx);
    }
  }
}

bool spansame(const spanset& a, const spanset& b) {
  if (a.rows.size() != b.rows.size()) return false;
  for (size_t i = 0; i < a.rows.size(); ++i) {
    const spanrow& p = a.rows[i];
    const spanrow& q = b.rows[i];
    if (p.y != q.y || p.spans.size() != q.spans.size()) return false;
    for (size_t k = 0; k < p.spans.size(); ++k)
      if (p.spans[k].x0 != q.spans[k].x0 || p.spans[k].x1 != q.spans[k].x1) return false;
  }
  return true;
}

const spanrow* spanfindrow(const spanset& s, int y) {
  size_t at = s.rows.size();
  return spanfindrownear(s, y, at);
}

const spanrow* spanfindrownear(const spanset& s, int y, size_t& at) {
  size_t n = s.rows.size();
  if (at < n && s.rows[at].y <= y)
    for (size_t k = at; k < n && k < at + 4; ++k)
      if (s.rows[k].y >= y) {
        at = k;
        return s.rows[k].y == y ? &s.rows[k] : nullptr;
      }
  auto it = std::lower_bound(s.rows.begin(), s.rows.end(), y,
                             [](const spanrow& r, int v) { return r.y < v; });
  at = size_t(it - s.rows.begin());
  return (it != s.rows.end() && it->y == y) ? &*it : nullptr;
}

bool spancontains(const spanset& s, int x, int y) {
  const spanrow* r = spanfindrow(s, y);
  if (!r) return false;
  for (const span& p : r->spans)
    if (x >= p.x0 && x < p.x1) return true;
  return false;
}

bool spanbox(const spanset& s, RECT& box) {
  box = RECT{0, 0, 0, 0};
  if (s.rows.empty()) return false;
  box.top = s.rows.front().y;
  box.bottom = s.rows.back().y + 1;
  box.left = s.rows.front().spans.front().x0;
  box.right = s.rows.front().spans.back().x1;
  for (const spanrow& r : s.rows) {
    box.left = std::min<LONG>(box.left, r.spans.front().x0);
    box.right = std::max<LONG>(box.right, r.spans.back().x1);
  }
  return true;
}

}  // namespace plat
