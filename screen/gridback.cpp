/*
 * Paints the layer of a grid that lies under the play and supplies the polygon and segment helpers
 * shared with the foreground. dessingrifond saves the position with pushpos and calls busyon, and
 * dessingrifin ends with poppos and busyoff, so the two run as a pair in that order. Holes are
 * drawn on curdc but cells on dc, so the layer needs dc to be the current context.
 */
#include "screen/gridback.h"

#include <algorithm>
#include <cstring>

#include "grid/derived.h"
#include "grid/gridpos.h"
#include "grid/gridslot.h"
#include "grid/refresh.h"
#include "lib/txt.h"
#include "lib/txtlist.h"
#include "screen/colorset.h"
#include "screen/cursors.h"
#include "screen/gdihold.h"
#include "screen/gridplace.h"
#include "screen/pagedc.h"
#include "screen/primitives.h"

void drawpolys(gridslot& s, const txtlist& names, COLORREF pen, COLORREF brush) {
  setpen(*curdc, 2, pen);
  setbrush(*curdc, brush);
  for (txtnode* n = names.head; n; n = n->next) {
    POINT pts[4];
    cellpoly(s, pts, n->text);
    polyrel(*curdc, 0, 0, pts, 4);
  }
}

void namedpos(gridslot& s, const char* name, int16_t& x, int16_t& y) {
  namepos(s, name ? name : "", x, y);
}

void drawseg(gridslot& s, const char* run) {
  const char* r = run ? run : "";
  const char* colon = std::strchr(r, ':');
  txt p, pq;
  // The part after the colon extends the first name: "ab:c" runs from point ab to point abc.
  // Without a colon both ends coincide.
  if (colon) {
    txtsetn(p, r, static_cast<int>(colon - r));
    txtset2(pq, txtstr(p), colon + 1);
  } else {
    txtset(p, r);
    txtset(pq, r);
  }
  int16_t x1, y1, x2, y2;
  namedpos(s, txtstr(p), x1, y1);
  namedpos(s, txtstr(pq), x2, y2);
  linerel(*curdc, x1, y1, x2, y2);
}

static void drawruns(gridslot& s, const txtlist& runs) {
  for (txtnode* n = runs.head; n; n = n->next) drawseg(s, n->text);
}

void drawsegs(gridslot& s, int16_t width, int16_t narrow) {
  if (narrow) width = static_cast<int16_t>(width * 3 / 4);
  if (s.dispmode != disphexes) return;
  makelines(s);
  setpen(*curdc, 1, segcolor);
  drawruns(s, s.innerruns);
  setpen(*curdc, width, segcolor);
  drawruns(s, s.outerruns);
  penrestore(drawpen);
}

void dessingrifond(gridslot& s, pagedc& dc, int16_t flag, COLORREF, COLORREF) {
  gridrefresh(s);
  busyon();
  pushpos(dc);
  gridorigin(s, flag, dc);
  makeborder(s);
  drawpolys(s, s.holes, bordercolor, bordercolor);
  // The outline is a fortieth of the cell, at least 1: cellsz 100 gives 2, and 30 gives 1 instead
  // of 0.
  int16_t w = static_cast<int16_t>(std::max(1, s.cellsz / 40));
  for (int i = 1; i <= s.ncells; i++) {
    setbrush(dc, fillcolor);
    setpen(dc, w, outlinecolor);
    POINT pts[4];
    cellpolyn(s, i, pts);
    polyrel(dc, 0, 0, pts, 4);
  }
}
