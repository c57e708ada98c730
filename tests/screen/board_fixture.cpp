/*
 * Gives the grid drawing tests a memory surface behind the global boarddc, and compares or saves
 * the pixels drawn there. A test builds slot 0 with slotfrom, sizes the surface with boardfor or
 * board, then calls drawlayers, or shot to take the finished surface away. The surface, boarddc
 * and the mode globals are shared state, so forgetdc runs on a surface's context before that
 * surface is replaced, freed or handed over.
 */
#include "tests/screen/board_fixture.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>

#include "grid/derived.h"
#include "grid/gridpos.h"
#include "grid/refresh.h"
#include "grid/griddef.h"
#include "lattice/digitsets.h"
#include "lib/txtlist.h"
#include "platform/headless.h"
#include "screen/appmode.h"
#include "screen/cursors.h"
#include "screen/gdihold.h"
#include "screen/gridback.h"
#include "screen/gridfore.h"
#include "screen/pagedc.h"
#include "screen/shellstate.h"
#include "screen/windc.h"

bool writepng(const memsurface& s, const std::string& path) {
  std::error_code ec;
  // ec is not read: a path without a directory part can still be written, and a directory that is
  // really missing makes the PNG write return false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.w, s.h);
  unsigned char* data = cairo_image_surface_get_data(img);
  int stride = cairo_image_surface_get_stride(img);
  for (int y = 0; y < s.h; y++)
    for (int x = 0; x < s.w; x++) {
      COLORREF c = s.at(x, y);
      // COLORREF keeps red in the low byte while cairo's RGB24 has it in bits 16 to 23, so pure
      // red 0x0000FF is stored as 0xFF0000.
      uint32_t rgb = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
      *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = rgb;
    }
  // The pixels were written behind cairo's back, so it must be told before it reads them again.
  cairo_surface_mark_dirty(img);
  bool ok = cairo_surface_write_to_png(img, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(img);
  return ok;
}

// Grid y grows upward and device y downward: with the origin at (100, 80), grid point (10, 20) is
// device point (110, 60).
POINT devpt(int x, int y) { return POINT{boarddc.orgx + x, boarddc.orgy - y}; }

void BoardTest::SetUp() {
  plat::hlreset();
  initmodes();
  resetsession();
  setmode(playmode);
  cellsize = 40;
  sixview = 0;
  for (uint8_t& a : arrows) a = 0;
}

void BoardTest::TearDown() {
  if (surf) forgetdc(surf->dc);
  surf.reset();
  pagedcclear(boarddc);
  txtset(boarddc.posstack, "");
  busycount = 0;
  sixview = 0;
  cellsize = 40;
  appmode = nomode;
  plat::hlreset();
}

void BoardTest::board(int w, int h, int ox, int oy) {
  if (surf) forgetdc(surf->dc);
  surf = std::make_unique<memsurface>(w, h);
  bw = w, bh = h, bx = ox, by = oy;
  sethdc(boarddc, surf->dc);
  setdpi(boarddc, 96, 96);
  setdevsize(boarddc, static_cast<int16_t>(w), static_cast<int16_t>(h));
  setprnsize(boarddc, static_cast<int16_t>(w), static_cast<int16_t>(h));
  boarddc.orgx = static_cast<int16_t>(ox);
  boarddc.orgy = static_cast<int16_t>(oy);
  movetomm(boarddc, 0, 0);
  curdc = &boarddc;
}

void BoardTest::boardfor(gridslot& s, int margin) {
  gridrefresh(s);
  RECT r;
  cellbounds(s, r);  // y upward: top is the greater y
  // Bounds from -30 to 50 with s2 = 20 give a width of 120 and orgx 50, so the left bound lands 20
  // pixels in.
  int s2 = s.hexsize + margin;
  board(r.right - r.left + 2 * s2, r.top - r.bottom + 2 * s2, -r.left + s2, r.top + s2);
}

gridslot& BoardTest::slotfrom(const std::vector<std::string>& items, int16_t size) {
  gridslot& s = gridslots[0];
  txtlist l;
  for (const std::string& it : items) lstadd(l, it.c_str());
  setfromgrivecdef(s, l);
  slotsetsize(s, 0, size);
  needcellarr(s);
  return s;
}

void BoardTest::drawlayers(gridslot& s) {
  dessingrifond(s, boarddc, 0, 0xFF0000, 0xFF0000);
  dessingrifin(s, boarddc, 0, 0xFF0000, 0xFF0000);
}

std::unique_ptr<memsurface> BoardTest::shot(gridslot& s) {
  board(bw, bh, bx, by);
  drawlayers(s);
  forgetdc(surf->dc);
  // The move leaves surf empty, which board and TearDown both test for, so several shots can
  // follow one another.
  return std::move(surf);
}

// Compares only the area both surfaces share, so a difference in size alone is not counted.
// Without differences n is 0 and the box keeps its left beyond its right.
pixdiff diffof(const memsurface& a, const memsurface& b) {
  pixdiff d;
  for (int y = 0; y < std::min(a.h, b.h); y++)
    for (int x = 0; x < std::min(a.w, b.w); x++) {
      if (a.at(x, y) == b.at(x, y)) continue;
      d.n++;
      d.colours.push_back(a.at(x, y));
      d.box.left = std::min<LONG>(d.box.left, x), d.box.right = std::max<LONG>(d.box.right, x);
      d.box.top = std::min<LONG>(d.box.top, y), d.box.bottom = std::max<LONG>(d.box.bottom, y);
    }
  return d;
}
