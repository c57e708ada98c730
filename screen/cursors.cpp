#include "screen/cursors.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "screen/appmode.h"
#include "screen/shellstate.h"

HCURSOR cursors[cursmax] = {};
int16_t lastcursor = cursinone;
int16_t busycount = 0;

namespace {

// A 32 x 32 picture of a cursor: ' ' transparent, '#' black, 'w' white.
struct curspic {
  char px[32][32];
  curspic() { std::memset(px, ' ', sizeof px); }
  void put(int x, int y, char c) {
    if (x >= 0 && x < 32 && y >= 0 && y < 32) px[y][x] = c;
  }
  void block(int x0, int y0, int x1, int y1, char c) {
    for (int y = y0; y <= y1; y++)
      for (int x = x0; x <= x1; x++) put(x, y, c);
  }
  // A straight stroke from (x0, y0) to (x1, y1), thick pixels wide.
  void stroke(int x0, int y0, int x1, int y1, int thick) {
    int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; i++) {
      int x = n ? x0 + (x1 - x0) * i / n : x0;
      int y = n ? y0 + (y1 - y0) * i / n : y0;
      block(x - thick / 2, y - thick / 2, x + (thick - 1) / 2, y + (thick - 1) / 2, '#');
    }
  }
};

// The pointer arrow of the digit cursors: white inside a black outline, its tip at (1, 1).
void drawarrow(curspic& p) {
  for (int y = 1; y <= 12; y++)
    for (int x = 1; x <= y; x++) p.put(x, y, x == 1 || x == y || y == 12 ? '#' : 'w');
  for (int y = 12; y <= 17; y++) p.block(4, y, 7, y, y == 17 ? '#' : 'w');
  for (int y = 12; y <= 17; y++) {
    p.put(4, y, '#');
    p.put(7, y, '#');
  }
}

// The digit in seven segments of two-pixel strokes, rows 11 to 20, columns 15 to 21.
void drawdigit(curspic& p, int d) {
  static const char* const segs[7] = {"a", "b", "c", "d", "e", "f", "g"};
  static const char* const ons[7] = {"bc", "abged", "abgcd", "fgbc", "afgcd", "afgecd", ""};
  const char* on = d >= 1 && d <= 6 ? ons[d - 1] : ons[6];
  for (const char* s : segs) {
    if (!std::strchr(on, s[0])) continue;
    switch (s[0]) {
      case 'a': p.block(15, 11, 21, 12, '#'); break;
      case 'b': p.block(20, 11, 21, 16, '#'); break;
      case 'c': p.block(20, 15, 21, 20, '#'); break;
      case 'd': p.block(15, 19, 21, 20, '#'); break;
      case 'e': p.block(15, 15, 16, 20, '#'); break;
      case 'f': p.block(15, 11, 16, 16, '#'); break;
      case 'g': p.block(15, 15, 21, 16, '#'); break;
    }
  }
}

void draweraser(curspic& p) {
  p.stroke(7, 7, 25, 25, 4);
  p.stroke(25, 7, 7, 25, 4);
}

// A dense centre with rays in sixteen directions around (15, 22).
void drawburst(curspic& p) {
  static const int ray[16][2] = {{9, 0},  {8, 3},  {6, 6},  {3, 8},  {0, 9},  {-3, 8},
                                 {-6, 6}, {-8, 3}, {-9, 0}, {-8, -3}, {-6, -6}, {-3, -8},
                                 {0, -9}, {3, -8}, {6, -6}, {8, -3}};
  p.block(13, 20, 17, 24, '#');
  for (const auto& r : ray) p.stroke(15, 22, 15 + r[0], 22 + r[1], 1);
}

// A hexagon outline with pointed left and right corners, 22 x 21 pixels, and its diagonals.
void drawhover(curspic& p) {
  static const int v[6][2] = {{5, 16}, {10, 6}, {21, 6}, {26, 16}, {21, 26}, {10, 26}};
  for (int i = 0; i < 6; i++) p.stroke(v[i][0], v[i][1], v[(i + 1) % 6][0], v[(i + 1) % 6][1], 1);
  for (int i = 0; i < 3; i++) p.stroke(v[i][0], v[i][1], v[i + 3][0], v[i + 3][1], 1);
}

void encode(const curspic& p, uint8_t andplane[128], uint8_t xorplane[128]) {
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 32; x++) {
      int byte = y * 4 + x / 8;
      uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
      char c = p.px[y][x];
      if (x % 8 == 0) andplane[byte] = xorplane[byte] = 0;
      if (c == ' ') andplane[byte] |= bit;
      if (c == 'w') xorplane[byte] |= bit;
    }
}

// The cursor of an index of cursset's index space.
HCURSOR cursofindex(int i) {
  switch (i) {
    case cursiwait: return cursors[curswait];
    case cursiarrow: return cursors[cursarrow];
    case cursihover: return cursors[curshover];
    case cursiburst: return cursors[cursburst];
    case cursieraser: return cursors[curseraser];
    default: return cursors[cursdigit1 + i - cursidigit1];
  }
}

}  // namespace

void cursplanes(int index, uint8_t andplane[128], uint8_t xorplane[128], int& hotx, int& hoty) {
  curspic p;
  if (index == curseraser) {
    draweraser(p);
    hotx = hoty = 16;
  } else if (index == cursburst) {
    drawburst(p);
    hotx = 15;
    hoty = 22;
  } else if (index == curshover) {
    drawhover(p);
    hotx = hoty = 16;
  } else {
    drawarrow(p);
    drawdigit(p, index - cursdigit1 + 1);
    hotx = hoty = 1;
  }
  encode(p, andplane, xorplane);
}

void cursload() {
  cursors[cursarrow] = LoadCursorA(nullptr, IDC_ARROW);
  cursors[curswait] = LoadCursorA(nullptr, IDC_WAIT);
  for (int i = curseraser; i < cursarrow; i++) {
    uint8_t andplane[128], xorplane[128];
    int hx, hy;
    cursplanes(i, andplane, xorplane, hx, hy);
    cursors[i] = CreateCursor(hinst, hx, hy, 32, 32, andplane, xorplane);
  }
}

void cursfree() {
  for (int i = curseraser; i < cursarrow; i++) {
    if (cursors[i]) DestroyCursor(cursors[i]);
    cursors[i] = nullptr;
  }
}

void cursset(int force) {
  int i;
  if (busycount > 0) i = cursiwait;
  else if (appmode == rulesmode) i = cursiarrow;
  else if (hoverhex) i = cursihover;
  else if (eraseburst) i = cursiburst;
  // A digit outside 0..6 has no cursor of its own: the arrow stands for it. The digits are
  // their own indexes.
  else i = curdigit >= 0 && curdigit <= 6 ? int(curdigit) : int(cursiarrow);
  if (!force && i == lastcursor) return;
  lastcursor = static_cast<int16_t>(i);
  SetCursor(cursofindex(i));
}

void busyon() {
  if (busycount++ == 0) cursset(curschanged);
}

void busyoff() {
  busycount--;
  if (busycount == 0) cursset(curschanged);
  if (busycount < 0) busycount = 0;
}
