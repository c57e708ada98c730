// The digit picker: a small hexagon painted in the side panel, cut into six sectors labelled
// 1 to 6. Clicking a sector chooses its digit; hovering shows the sector's tool-tip.
// Not a window: the main window's paint draws it and the pointer handling hit-tests it.
#pragma once

#include <cstdint>

#include "lattice/hexpos.h"
#include "platform/win.h"

extern int16_t pickerradius;  // 0 until first computed, then 30
extern int16_t pickerhalf;    // half-height of the picker's row: 0, then 30
extern int16_t pickertop;     // top of the picker's row, set by the panel layout
extern int16_t pickercx, pickercy;
extern int16_t pickerdone;    // 1 once the points were computed with pickertop > 0
extern hexpos pickershape;
extern POINT pickertris[19];  // six triangles of four points, each from the previous one's end
extern POINT pickerlabels[6]; // top-centre of each sector's digit
extern POINT pickerhits[12];  // sector centroids at radius 30, then at radius 60

void pickergeom();
int16_t pickerdigit(int16_t k);  // digit of sector 0..5; 0 for any other k
void drawpicker(HDC dc);
int16_t pickhit(int16_t x, int16_t y);  // digit 1..6 under the client point, 0 for none
