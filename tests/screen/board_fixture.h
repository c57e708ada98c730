// A board to draw grids on: a memory surface behind the board's drawing context, the start-up
// reset done, slot 0 at a given cell size, and a PNG of the surface for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/gridslot.h"
#include "platform/win.h"
#include "tests/screen/memdc_fixture.h"

// Writes the surface's pixels as a PNG; false when it cannot.
bool writepng(const memsurface& s, const std::string& path);

// The device point of a grid point, with the grid origin at the board's origin.
POINT devpt(int x, int y);

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A surface of w x h pixels behind boarddc, the board's origin at (ox, oy).
  void board(int w, int h, int ox, int oy);
  // A surface that holds slot s's cells with a margin around them.
  void boardfor(gridslot& s, int margin);
  // Slot 0 built from definition items, at the cell size.
  gridslot& slotfrom(const std::vector<std::string>& items, int16_t size);
  // Both layers of slot s on the board.
  void drawlayers(gridslot& s);
  // Both layers on a fresh board of the size last chosen, handed over.
  std::unique_ptr<memsurface> shot(gridslot& s);
  std::unique_ptr<memsurface> surf;
  int bw = 0, bh = 0, bx = 0, by = 0;
};

// Pixels of a surface that differ from another's, and where they lie.
struct pixdiff {
  int n = 0;
  RECT box = {1 << 20, 1 << 20, -1, -1};  // right and bottom inclusive
  std::vector<COLORREF> colours;          // the first surface's colours there
};
pixdiff diffof(const memsurface& a, const memsurface& b);
