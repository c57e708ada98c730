/*
 * Paints what play can change over the finished background of a grid: first cell by cell, then
 * dots, segments and arrows. dessingrifin starts from the position dessingrifond left on the
 * grid's origin and ends by popping the one saved there, so it must follow that call. Values are
 * drawn through the dc argument, while marks, links and dots use curdc, so both have to be the
 * same context.
 */
#include "screen/gridfore.h"

#include <algorithm>

#include "grid/derived.h"
#include "grid/gridslot.h"
#include "grid/marks.h"
#include "grid/records.h"
#include "lib/tmpring.h"
#include "screen/appmode.h"
#include "screen/colorset.h"
#include "screen/cursors.h"
#include "screen/gdihold.h"
#include "screen/gridback.h"
#include "screen/gridplace.h"
#include "screen/pagedc.h"
#include "screen/primitives.h"
#include "screen/shellstate.h"

uint8_t hidevalues = 0;

void drawvalue(gridslot& s, pagedc& dc, int i, char glyph, COLORREF c, float scale,
               int16_t angle) {
  int16_t h = static_cast<int16_t>(s.textheight * scale);
  // The font takes its angle in tenths of a degree, so a rotation of 30 is passed as 300.
  fontmake(drawfont, h, static_cast<int16_t>(h / 2), static_cast<int16_t>(angle * 10), 0, 200,
           "Arial");
  fontsel(drawfont, dc.hdc);
  fontcolor(drawfont, c);
  fontcenter(drawfont, 1);
  char text[2] = {glyph, 0};
  fonttextat(drawfont, static_cast<int16_t>(dc.curx + cellx(s, i)),
             static_cast<int16_t>(dc.cury - celly(s, i)), text);
}

// How far a mark's anchor is raised so that its digit stands centred on the mark position.
static int16_t markshift(int16_t size) {
  switch (size) {
    case 40: return 5;
    case 50: return 6;
    case 60: return 8;
    case 70: return 9;
    default: return 0;
  }
}

void drawcands(gridslot& s, int i) {
  int marks = s.cells[i].marks;
  if (!marks) return;  // a cell without marks draws nothing and makes no font
  int16_t h = static_cast<int16_t>(cellsize / 4);
  fontcreate(drawfont, h, static_cast<int16_t>(h / 2), 0, 0, 200, "Arial");
  fontsel(drawfont, curdc->hdc);
  fontcenter(drawfont, 1);
  fontcolor(drawfont, 0xFF0000);
  int16_t shift = markshift(cellsize);
  for (int k = 1; k <= 6; k++) {
    // Bit k - 1 stands for digit k: marks 5, binary 101, draws 1 and 3.
    if (!(marks & (1 << (k - 1)))) continue;
    int16_t mx, my;
    markpos(s, i, k, mx, my);
    my = static_cast<int16_t>(my + shift);
    fonttext(drawfont, static_cast<int16_t>(curdc->curx + mx),
             static_cast<int16_t>(curdc->cury - my), itos(k));
  }
  fontrestore(drawfont);
}

// Green links from cell i to its lower-numbered neighbours, and a green dot on it.
static void drawlinks(gridslot& s, int i) {
  // ftbco is called when the neighbour table is missing; the loop tests nbrtab again, so a table
  // that is still null leaves only the dot.
  if (!s.nbrtab) ftbco(s);
  setpen(*curdc, 1, 0x00FF00);
  setbrush(*curdc, 0x00FF00);
  int16_t x = static_cast<int16_t>(cellx(s, i)), y = static_cast<int16_t>(celly(s, i));
  for (int k = 0; s.nbrtab && k < 12; k++) {
    // Taking only lower numbers draws the link between two neighbours once, although drawlinks
    // runs for both cells.
    int n = cellnbr(s, i, k);
    if (n > 0 && n < i)
      linerel(*curdc, x, y, static_cast<int16_t>(cellx(s, n)), static_cast<int16_t>(celly(s, n)));
  }
  circlerel(*curdc, x, y, 4);
}

static void drawcell(gridslot& s, pagedc& dc, int i) {
  int v = s.cells[i].value;
  // A hidden value still leaves v nonzero, so the cell does not fall back to showing its marks.
  if (v > 0 && !hidevalues) {
    COLORREF c = s.cells[i].given ? givencolor : valuecolor;
    drawvalue(s, dc, i, digitglyph(s.slotno, v), c, 1.0f, s.rotation);
  }
  if (sixview) drawlinks(s, i);
  else if (appmode != rulesmode && v == 0) drawcands(s, i);
}

static void drawdots(gridslot& s, pagedc& dc) {
  setpen(dc, static_cast<int16_t>(std::max(1, s.cellsz / 40)), 0);
  int16_t r = dot600topx(dc, 10);
  for (int h = 1; h <= s.nhex; h++)
    circlerel(*curdc, static_cast<int16_t>(hexcx(s, h)), static_cast<int16_t>(hexcy(s, h)), r);
}

// Arrow k's triangle, brought from client pixels to offsets from the current position.
static void drawarrow(int k) {
  setbrush(*curdc, arrows[k] ? 0x0000FF : grey20);
  POINT pts[4];
  for (int j = 0; j < 4; j++) {
    // Offsets count y upward and pixels downward, hence the changed sign below: with cury 300, a
    // corner at pixel 280 becomes +20.
    pts[j].x = arrowtris[k][j].x - curdc->curx;
    pts[j].y = -(arrowtris[k][j].y - curdc->cury);
  }
  polyrel(*curdc, 0, 0, pts, 4);
}

static void drawarrows() {
  // A pair is drawn whole when either of its arrows is on; one that is off shows in grey.
  if (arrows[arrowright] || arrows[arrowleft]) {
    drawarrow(arrowright);
    drawarrow(arrowleft);
  }
  if (arrows[arrowtop] || arrows[arrowbottom]) {
    drawarrow(arrowtop);
    drawarrow(arrowbottom);
  }
}

void dessingrifin(gridslot& s, pagedc& dc, int16_t flag, COLORREF, COLORREF) {
  for (int i = 1; i <= s.ncells && s.cells; i++) drawcell(s, dc, i);
  drawdots(s, dc);
  gridorigin(s, flag, dc);
  drawsegs(s, static_cast<int16_t>(s.cellsz / 6 + 1), flag);
  drawarrows();
  poppos(dc);
  busyoff();
}
