// Pencil marks: the player's own notes of the values still in question in an empty cell, a
// 6-bit set per cell (bit v-1 for value v), toggled, cleared and hit at six mark positions
// whose layout follows the display mode. Also two helpers on candidate masks.
#pragma once

#include <cstdint>

struct grid;

void togglemark(grid& g, int i, int k);     // mark k (1..6) of cell i on or off
void clearmarks(grid& g, int i);
void clearallmarks(grid& g);
int anymarks(grid& g);                      // 1 when some cell has marks
int markhit(grid& g, int i, int x, int y);  // mark position 1..6 near the point, 0 for none
void markpos(grid& g, int i, int k, int16_t& x, int16_t& y);  // grid pixels
void marksrows(grid& g);                    // two rows of three, both kinds alike
void markstri(grid& g);                     // a triangle pointing like the cell
int iscand(grid& g, int i, int v);          // 1 when v is still a candidate of cell i
char* candtext(grid& g, int i);             // '1-3-5'; a new heap text (freebuf)
int pickfewest(grid& g);                    // an empty cell with the fewest candidates
