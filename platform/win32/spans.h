// Sets of pixels as sorted rows of half-open spans: the one representation behind regions, clips
// and every filled or stroked shape, so that all of them follow the same pixel rules.
// Pixel (x, y) is the integer point (x, y); a span [x0, x1) covers columns x0..x1-1.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/win32/types.h"

namespace plat {

struct span {
  int x0;
  int x1;
};

// The spans of one row. Most rows of the game's shapes hold one or two, so the first two are
// kept in place and only a row with more takes memory of its own: a region of a thousand rows
// is then made and dropped without a thousand allocations.
class spanrun {
 public:
  spanrun() = default;
  spanrun(std::initializer_list<span> l) {
    for (const span& s : l) push_back(s);
  }
  spanrun(const spanrun& o) { append(o); }
  spanrun(spanrun&& o) noexcept { take(o); }
  spanrun& operator=(const spanrun& o) {
    if (this != &o) clear(), append(o);
    return *this;
  }
  spanrun& operator=(spanrun&& o) noexcept {
    if (this != &o) release(), take(o);
    return *this;
  }
  ~spanrun() { release(); }

  size_t size() const { return n; }
  bool empty() const { return n == 0; }
  span* begin() { return data(); }
  span* end() { return data() + n; }
  const span* begin() const { return data(); }
  const span* end() const { return data() + n; }
  span& operator[](size_t i) { return data()[i]; }
  const span& operator[](size_t i) const { return data()[i]; }
  span& front() { return data()[0]; }
  const span& front() const { return data()[0]; }
  span& back() { return data()[n - 1]; }
  const span& back() const { return data()[n - 1]; }
  void clear() { n = 0; }
  void push_back(const span& s) {
    if (n == cap) grow();
    data()[n++] = s;
  }

 private:
  static constexpr size_t inplace = 2;
  span in[inplace] = {};
  span* heap = nullptr;
  size_t n = 0, cap = inplace;

  span* data() { return heap ? heap : in; }
  const span* data() const { return heap ? heap : in; }
  void grow() {
    span* m = new span[cap * 2];
    std::copy(begin(), end(), m);
    delete[] heap;
    heap = m;
    cap *= 2;
  }
  void append(const spanrun& o) {
    for (const span& s : o) push_back(s);
  }
  void release() {
    delete[] heap;
    heap = nullptr;
    n = 0;
    cap = inplace;
  }
  void take(spanrun& o) {
    heap = o.heap;
    n = o.n;
    cap = o.cap;
    if (!heap) std::copy(o.in, o.in + n, in);
    o.heap = nullptr;
    o.n = 0;
    o.cap = inplace;
  }
};

struct spanrow {
  int y;
  spanrun spans;  // sorted, disjoint, not touching, never empty
};

struct spanset {
  std::vector<spanrow> rows;  // sorted by y, no empty row
};

enum class spanop { andop, orop, xorop, diffop };

// Collects spans in any order and builds the normalised set. A span that continues the one
// added last on its row joins it (a thin line adds its pixels one by one).
struct spanpiece {
  int y, x0, x1;
};
struct spanbuilder {
  std::vector<spanpiece> pieces;
};
void spanbuildadd(spanbuilder& b, int y, int x0, int x1);
spanset spanbuilddone(spanbuilder& b);

spanset spanrect(int left, int top, int right, int bottom);
// The box [left, right) x [top, bottom) in continuous coordinates whose pixel (x, y) is sampled at
// (x + 0.5, y + 0.5), with elliptic corners of radii rx, ry (clamped to half the box).
spanset spanroundbox(double left, double top, double right, double bottom, double rx, double ry);
// The same pixels as pieces sorted by row, one a row.
std::vector<spanpiece> spanroundboxpieces(double left, double top, double right, double bottom,
                                          double rx, double ry);
// The pixels of outer that are not in inner, both pieces of one a row sorted by row (as
// spanroundboxpieces gives them), as pieces sorted by row and column.
std::vector<spanpiece> spanboxdiff(const std::vector<spanpiece>& outer,
                                   const std::vector<spanpiece>& inner);
// Polygon interior: a pixel is in when its point is inside; left and top edges are in, right and
// bottom edges out. winding: non-zero rule, else alternate (even-odd).
spanset spanpolygon(const POINT* pts, int n, bool winding);
// The set of pieces sorted by row and column, disjoint and not touching (as
// spanpolygonpieces gives them), moved by (dx, dy).
spanset spanofpieces(const std::vector<spanpiece>& pieces, int dx, int dy);
// The same pixels as pieces sorted by row and column, disjoint and not touching.
std::vector<spanpiece> spanpolygonpieces(const POINT* pts, int n, bool winding);
// Thick stroke of a polyline: every pixel nearer than width / 2 to one of its segments (round caps
// and joins). closed adds the segment from the last point back to the first.
spanset spanstroke(const POINT* pts, int n, double width, bool closed);
// The same pixels as row pieces, neither sorted nor merged (as spanthinpieces gives them).
std::vector<spanpiece> spanstrokepieces(const POINT* pts, int n, double width, bool closed);
// One-pixel stroke: each segment from its start point up to, not including, its end point.
spanset spanthin(const POINT* pts, int n, bool closed);
// Cuts a segment to the square that is rasterised (rounding the cut ends); false when nothing
// of it is left.
bool spancutsegment(int& x0, int& y0, int& x1, int& y1);
// The pixels of the one-pixel stroke, one f(x, y) each in drawing order: the walk behind
// spanthin and spanthinpieces, which a painter follows without making a list.
template <class F> void spanthinwalk(const POINT* pts, int n, bool closed, F f) {
  if (!pts) return;
  int segs = closed && n > 2 ? n : n - 1;
  for (int i = 0; i < segs; ++i) {
    int x0 = pts[i].x, y0 = pts[i].y, x1 = pts[(i + 1) % n].x, y1 = pts[(i + 1) % n].y;
    if (!spancutsegment(x0, y0, x1, y1)) continue;
    int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
      f(x0, y0);
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
}
// The same pixels as row pieces in drawing order, neither sorted nor merged across segments
// (a piece may overlap another): enough to paint them in one colour.
std::vector<spanpiece> spanthinpieces(const POINT* pts, int n, bool closed);

spanset spancombine(const spanset& a, const spanset& b, spanop op);
// The union of all the sets, made in one pass over their spans.
spanset spanunion(const std::vector<const spanset*>& sets);
void spanoffset(spanset& s, int dx, int dy);
// Whether the two hold the same pixels.
bool spansame(const spanset& a, const spanset& b);
bool spancontains(const spanset& s, int x, int y);
// Bounding box, right and bottom exclusive; false (box all zero) when empty.
bool spanbox(const spanset& s, RECT& box);
// The row of y, or null.
const spanrow* spanfindrow(const spanset& s, int y);
// The same, looked for first just from row position at (where the last one was found), which
// is then moved to the row found or the place where it would be.
const spanrow* spanfindrownear(const spanset& s, int y, size_t& at);
// Intersects one span with a row's spans, calling f(x0, x1) for each piece.
template <class F> void spanclip(const spanrow* row, int x0, int x1, F f) {
  if (!row) return;
  for (const span& c : row->spans) {
    int a = x0 > c.x0 ? x0 : c.x0;
    int b = x1 < c.x1 ? x1 : c.x1;
    if (a < b) f(a, b);
  }
}

}  // namespace plat
