/*
 * Computes, paints and hit-tests the six-sector digit hexagon. Painting goes through pickergeom,
 * which leaves the points that pickhit later measures against, and both sides turn sectors into
 * digits with pickerdigit.
 */
#include "app/picker.h"

#include <cstdlib>

#include "app/panel.h"
#include "screen/gdihold.h"
#include "screen/shellstate.h"

int16_t pickerradius = 0;
int16_t pickerhalf = 0;
int16_t pickertop = 0;
int16_t pickercx = 0, pickercy = 0;
int16_t pickerdone = 0;
hexpos pickershape;
POINT pickertris[19];
POINT pickerlabels[6];
POINT pickerhits[12];

void pickergeom() {
  pickercx = panelx;
  // Uses the pickerhalf of an earlier call, so one call with pickertop at 0 must precede the call
  // that fixes the points.
  pickercy = int16_t(pickertop + pickerhalf);
  if (pickerdone) return;
  pickerradius = hexshapeset(pickershape, 30, 0);
  hextripts(pickershape, pickertris, pickercx, pickercy);
  tricentres(pickershape, pickerhits, pickercx, pickercy);
  tricentres(pickershape, pickerlabels, pickercx, pickercy - 8);
  // Doubling the radius gives six outer centroids, entries 6 to 11, that compete with the sectors
  // in pickhit.
  hexshapeset(pickershape, 2 * pickerradius, 0);
  tricentres(pickershape, pickerhits + 6, pickercx, pickercy);
  pickerhalf = hexvx(pickershape, 1);
  if (pickertop > 0) pickerdone = 1;
}

int16_t pickerdigit(int16_t k) {
  if (k < 0 || k > 5) return 0;
  // Digits fall as k rises: sector 0 gives 6 % 6 + 1 = 1, sector 1 gives 6, sector 5 gives 2.
  return int16_t((7 - k - 1) % 6 + 1);
}

static void drawlabels(HDC dc) {
  HFONT f = CreateFontA(16, 5, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HGDIOBJ old = SelectObject(dc, f);
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  SetBkMode(dc, TRANSPARENT);
  for (int k = 0; k < 6; ++k) {
    int16_t d = pickerdigit(int16_t(k));
    SetTextColor(dc, d == curdigit ? 0xFF00FF : 0);
    char label = char('0' + d);
    TextOutA(dc, pickerlabels[k].x, pickerlabels[k].y, &label, 1);
  }
  SelectObject(dc, old);
  DeleteObject(f);
}

void drawpicker(HDC dc) {
  pickergeom();
  LOGBRUSH lb = {BS_SOLID, 0x999999, 0};
  penuse(drawpen, ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 2, &lb, 0, nullptr), dc);
  HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldbrush = SelectObject(dc, b);
  // Neighbouring triangles share a point, so sector 5 uses entries 15 to 18.
  for (int k = 0; k < 6; ++k) Polygon(dc, pickertris + 3 * k, 4);
  drawlabels(dc);
  SelectObject(dc, oldbrush);
  DeleteObject(b);
}

int16_t pickhit(int16_t x, int16_t y) {
  if (pickerradius == 0) return 0;
  int best = 0;
  int bestdist = std::abs(x - pickerhits[0].x) + std::abs(y - pickerhits[0].y);
  for (int i = 1; i < 12; ++i) {
    int d = std::abs(x - pickerhits[i].x) + std::abs(y - pickerhits[i].y);
    if (d < bestdist) {
      best = i;
      bestdist = d;
    }
  }
  // A nearest outer centroid means the point lies beyond the hexagon.
  if (best >= 6 || bestdist > pickerradius) return 0;
  return pickerdigit(int16_t(best));
}
