/*
 * Keeps a lattice position as six step counts and converts it between path text, normal form and
 * pixels. Operations that change the counts lower the marks for normal form and cached text; the
 * two path writers normalise first and rewrite the text only when the form they need is not
 * marked. Pixel results are the counts weighted by the vertices of the inherited outline, so they
 * stay zero until a radius or angle setter has computed that outline.
 */
#include "lattice/hexpos.h"

hexpos scratchpos;

hexpos::hexpos() { hexposinit(*this); }
hexpos::~hexpos() { hexposdone(*this); }

// A position that was never parsed stands at the origin: the counts start at zero.
void hexposinit(hexpos& p) {
  for (int16_t& c : p.count) c = 0;
  txtclear(p.text);
  p.normalised = 0;
  p.longcached = 0;
  p.compactcached = 0;
}

void hexposdone(hexpos& p) {
  p.normalised = 0;
  p.longcached = 0;
  p.compactcached = 0;
}

// In C++ the remainder keeps the sign of i: -1 % 6 is -1, and adding 6 before the second remainder
// gives 5.
int mod6(int i) { return ((i % 6) + 6) % 6; }

static void countschanged(hexpos& p, int clear) {
  p.normalised = 0;
  p.longcached = 0;
  p.compactcached = 0;
  if (clear) txtclear(p.text);
}

// Adds the steps of a path to the counts: letters A..F count one step each and become the
// current letter, a digit n after a letter adds n - 1 more; any other byte ends the path.
static void readsteps(int16_t* count, const char* path) {
  int cur = -1;
  for (const char* s = path ? path : ""; *s; ++s) {
    char c = *s;
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
    if (c >= 'A' && c <= 'F') {
      cur = c - 'A';
      ++count[cur];
    } else if (c >= '1' && c <= '9') {
      // The current letter stays in force after a digit, so digits add up instead of forming a
      // number: A23 is 1 + 1 + 2 = 4 steps. A digit before the first letter is ignored, and a 0
      // ends the path.
      if (cur >= 0) count[cur] = static_cast<int16_t>(count[cur] + (c - '1'));
    } else {
      break;
    }
  }
}

void hexposparse(hexpos& p, const char* path) {
  // The path is read before the text is cleared, so it may point into p.text itself.
  hexposcounts(p, path);
  txtclear(p.text);
}

void hexposcounts(hexpos& p, const char* path) {
  for (int16_t& c : p.count) c = 0;
  readsteps(p.count, path);
  countschanged(p, 0);
}

// Takes min(count[a], count[b]) from both, adding it to count[to] when to >= 0; 1 when any.
static int cancel(int16_t* count, int a, int b, int to) {
  int m = count[a] < count[b] ? count[a] : count[b];
  if (m <= 0) return 0;
  count[a] = static_cast<int16_t>(count[a] - m);
  count[b] = static_cast<int16_t>(count[b] - m);
  if (to >= 0) count[to] = static_cast<int16_t>(count[to] + m);
  return 1;
}

void pathnorm(hexpos& p) {
  if (p.normalised) return;
  // Opposite steps cancel (A + D is nothing) and steps two apart merge into the one between (A + C
  // is B). A merge can create a new opposite pair, hence the repeat: ACE becomes BE in the first
  // round and the origin in the second. The loop ends because each change lowers the total number
  // of steps.
  int changed = 1;
  while (changed) {
    changed = 0;
    for (int i = 0; i < 3; ++i) changed |= cancel(p.count, i, i + 3, -1);
    for (int i = 0; i < 6; ++i) changed |= cancel(p.count, i, mod6(i + 2), mod6(i + 1));
  }
  p.normalised = 1;
  p.longcached = 0;
  p.compactcached = 0;
}

int pathform(const int16_t* count, int compact, char* out) {
  int len = 0;
  for (int i = 0; i < 6; ++i) {
    char letter = static_cast<char>('A' + i);
    int n = count[i];
    if (!compact) {
      for (; n > 0; --n) {
        if (out) out[len] = letter;
        ++len;
      }
      continue;
    }
    // A count above 9 is split, as a digit covers at most nine steps: 12 gives A9A3 and 10 gives
    // A9A.
    while (n > 0) {
      int d = n < 9 ? n : 9;
      if (out) out[len] = letter;
      ++len;
      if (d > 1) {
        if (out) out[len] = static_cast<char>('0' + d);
        ++len;
      }
      n -= d;
    }
  }
  if (out) out[len] = 0;
  return len;
}

// The text is sized first, then written in place: one buffer, exactly as long as the path.
static void writepath(hexpos& p, int compact) {
  txtreserve(p.text, pathform(p.count, compact, nullptr));
  pathform(p.count, compact, txtstr(p.text));
  // Both forms share one buffer, so marking one must unmark the other; asking for them in turn
  // rewrites the text each time.
  p.compactcached = static_cast<uint8_t>(compact ? 1 : 0);
  p.longcached = static_cast<uint8_t>(compact ? 0 : 1);
}

char* pathcompact(hexpos& p, txt& out) {
  // Must come before the mark is tested, since normalising can change the counts and lowers the
  // mark.
  pathnorm(p);
  if (!p.compactcached) writepath(p, 1);
  if (&out != &p.text) txtset(out, txtstr(p.text));
  return txtstr(out);
}

char* pathlong(hexpos& p, txt& out) {
  pathnorm(p);
  if (!p.longcached) writepath(p, 0);
  if (&out != &p.text) txtset(out, txtstr(p.text));
  return txtstr(out);
}

// Summed wide so that long paths wrap into 16 bits instead of overflowing.
static int16_t stepsum(const hexpos& p, int y) {
  long long sum = 0;
  for (int i = 0; i < 6; ++i)
    sum += static_cast<long long>(p.count[i]) * (y ? hexvy(p, i) : hexvx(p, i));
  return static_cast<int16_t>(sum);
}

int16_t pathdx(const hexpos& p) { return stepsum(p, 0); }
int16_t pathdy(const hexpos& p) { return stepsum(p, 1); }
int16_t tridx(const hexpos& p, int kind) {
  return static_cast<int16_t>(pathdx(p) + tricx(p, kind));
}
int16_t tridy(const hexpos& p, int kind) {
  return static_cast<int16_t>(pathdy(p) + tricy(p, kind));
}

int16_t pathx(hexpos& p, const char* path) {
  hexposparse(p, path);
  return pathdx(p);
}

int16_t pathy(hexpos& p, const char* path) {
  hexposparse(p, path);
  return pathdy(p);
}

void pathneg(hexpos& p) {
  for (int i = 0; i < 3; ++i) {
    int16_t t = p.count[i];
    p.count[i] = p.count[i + 3];
    p.count[i + 3] = t;
  }
  countschanged(p, 0);
}

// Adds the steps of a path, turned by `shift` directions (3: its opposite).
static void addsteps(hexpos& p, const char* path, int shift) {
  int16_t steps[6] = {0, 0, 0, 0, 0, 0};
  readsteps(steps, path);
  // Subtracting adds steps in the opposite direction instead of lowering a count: with shift 3, an
  // A in the path raises the count of D. pathnorm cancels such pairs later.
  for (int i = 0; i < 6; ++i)
    p.count[i] = static_cast<int16_t>(p.count[i] + steps[mod6(i + shift)]);
  countschanged(p, 1);
}

void pathadd(hexpos& p, const char* path) { addsteps(p, path, 0); }
void pathsub(hexpos& p, const char* path) { addsteps(p, path, 3); }

static void setpt(POINT& pt, int x, int y) {
  pt.x = x;
  pt.y = y;
}

int hexoutline(const hexshape& h, POINT* pts, int cx, int cy) {
  for (int i = 0; i <= 6; ++i) setpt(pts[i], cx + hexvx(h, mod6(i)), cy + hexvy(h, mod6(i)));
  return 7;
}

int hexdiagpts(const hexshape& h, POINT* pts, int cx, int cy) {
  // Ordered so that points 6 to 11 pair up as the diagonals V0-V3, V1-V4 and V2-V5.
  static const int diag[6] = {0, 3, 1, 4, 2, 5};
  for (int i = 0; i < 6; ++i) setpt(pts[i], cx + hexvx(h, i), cy + hexvy(h, i));
  for (int i = 0; i < 6; ++i) setpt(pts[6 + i], cx + hexvx(h, diag[i]), cy + hexvy(h, diag[i]));
  return 12;
}

int hextripts(const hexshape& h, POINT* pts, int cx, int cy) {
  for (int i = 0; i < 6; ++i) {
    int j = mod6(i + 1);
    setpt(pts[3 * i], cx, cy);
    setpt(pts[3 * i + 1], cx + hexvx(h, i), cy + hexvy(h, i));
    setpt(pts[3 * i + 2], cx + hexvx(h, j), cy + hexvy(h, j));
  }
  // Four points from place 3 * i on make a closed triangle, because the next one starts at the
  // centre again; this extra point closes the sixth, which starts at 15.
  setpt(pts[18], cx, cy);
  return 4;
}

int tricentres(const hexshape& h, POINT* pts, int cx, int cy) {
  for (int i = 0; i < 6; ++i) {
    int j = mod6(i + 1);
    // The centre adds nothing to the centroid, so two vertices over three suffice. Here y is
    // subtracted, unlike in the other point builders.
    setpt(pts[i], cx + (hexvx(h, i) + hexvx(h, j)) / 3, cy - (hexvy(h, i) + hexvy(h, j)) / 3);
  }
  return 6;
}
