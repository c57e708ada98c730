/*
 * Offers drawing calls that work on curdc and remember the pen and brush colours last set through
 * them. setpencol and setpenmmcol also choose the colour drawtextmm writes in, so the pen colour
 * has to be set before the text. markpointmm turns millimetres into pixels for markpoint, and
 * hilitehex builds on it. drawthumb borrows slot 1 and the shared palette to paint a whole small
 * grid, then puts the palette back.
 */
#include "screen/pageops.h"

#include <algorithm>

#include "grid/builtin.h"
#include "grid/gridpos.h"
#include "grid/gridslot.h"
#include "lib/txtlist.h"
#include "screen/colors.h"
#include "screen/colorset.h"
#include "screen/figures.h"
#include "screen/gdihold.h"
#include "screen/gridback.h"
#include "screen/gridfore.h"
#include "screen/pagedc.h"
#include "screen/primitives.h"

COLORREF pagebrushcol = 0;
COLORREF pagepencol = 0;
txt pageface;
int16_t hiliteorange = 0, hilitegreen = 0, hilitered = 0;

void setbrushcol(COLORREF c) {
  pagebrushcol = c;
  setbrush(*curdc, c);
}

void setpencol(int16_t w, COLORREF c) {
  pagepencol = c;
  setpen(*curdc, w, c);
}

void setpenmmcol(float w, COLORREF c) {
  pagepencol = c;
  setpenmm(*curdc, w, c);
}

void drawtextmm(int16_t x, int16_t y, int16_t angle, float size, int16_t italic, int16_t weight,
                int16_t centred, const char* text) {
  int16_t h = mmtopxx(*curdc, size);
  fontmake(drawfont, h, static_cast<int16_t>(h / 3), static_cast<int16_t>(angle * 10), italic,
           weight, txtstr(pageface));
  fontsel(drawfont, curdc->hdc);
  fontcolor(drawfont, pagepencol);
  textmm(*curdc, x, y, text, centred);
}

void markpoint(int16_t x, int16_t y, const char* name, int16_t) {
  int16_t px, py;
  namepos(*curslot, name ? name : "", px, py);
  px = static_cast<int16_t>(px + x);
  py = static_cast<int16_t>(py + y);
  int16_t size = curslot->hexsize;
  // The radius is 0.88 of hexsize, rounded to the nearest pixel: 20 gives 17.6 and so 18.
  if (curslot->dispmode == dispcircles)
    circlerel(*curdc, px, py, static_cast<int16_t>(0.88 * size + 0.5));
  else
    drawhex(*curdc, px, py, 0, size);
}

void markpointmm(int16_t x, int16_t y, const char* name, int16_t size) {
  markpoint(mmtopxx(*curdc, x), mmtopxy(*curdc, y), name, size);
}

void hilitehex(int16_t n, COLORREF c) {
  gridslot& s = gridslots[0];
  if (n < 1 || n > s.nhexall + 50) return;
  const char* name = lstget(s.touching, n);
  if (!name) return;  // fewer touching points than the position: nothing to outline
  // Without a brush the shape is only outlined, and the cells already drawn inside it stay
  // visible.
  nobrush(*curdc);
  setpenmmcol(static_cast<float>(std::max(1, s.cellsz / 40)), c);
  markpointmm(static_cast<int16_t>(s.x1), static_cast<int16_t>(s.y1), name, 0);
}

namespace {

// The colours a small grid is drawn with, kept so that play draws with its own afterwards.
struct colourset {
  COLORREF seg, value, given, fill, border;
  // outlinecolor is not kept, because drawthumb leaves it alone; a further palette colour changed
  // there must be added here and in restore.
  void save() {
    seg = segcolor, value = valuecolor, given = givencolor, fill = fillcolor, border = bordercolor;
  }
  void restore() const {
    segcolor = seg, valuecolor = value, givencolor = given, fillcolor = fill, bordercolor = border;
  }
};

}  // namespace

void drawthumb(int16_t x, int16_t y, int16_t rotation, const char* id, int16_t size,
               int16_t hide) {
  gridslot& s = gridslots[1];
  loadgrid(1, id);
  // The size arrives in millimetres and becomes pixels at the context's present zoom, so the zoom
  // has to be set before the call.
  slotsetsize(s, 0, mmtopxx(*curdc, size));
  colourset kept;
  kept.save();
  segcolor = 0;
  valuecolor = 0xFF0000;
  givencolor = 0xFF0000;
  fillcolor = 0xFFFFFF;
  bordercolor = pastel(0xFF0000);
  slotsetrot(s, rotation);
  // Both layers below get flag 0, which makes gridorigin use position 1, so positions 2 and 3 do
  // not affect this drawing.
  slotsetpos(s, x, y, 115, y, 120, y);
  hidevalues = hide ? 1 : 0;
  dessingrifond(s, *curdc, 0, 0xFF0000, 0xFF0000);
  dessingrifin(s, *curdc, 0, 0xFF0000, 0xFF0000);
  // The switch and the colours serve this drawing only: later paints show the values in the
  // play palette again.
  hidevalues = 0;
  kept.restore();
  slotsetpos(s, 0, 0, 0, 0, 0, 0);
}
