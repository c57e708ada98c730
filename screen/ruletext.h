// The texts of the rules pages, drawn in millimetres over each page's picture. They are
// stored scrambled and made plain just before each is drawn.
#pragma once

#include <cstdint>

#include "lib/txt.h"

// Face of the texts drawn in millimetres (drawtextmm).
extern txt pageface;

inline constexpr int16_t rulepagecount = 9;

// Draws the texts of page 1..9 on curdc; any other number draws nothing.
void rulepagetext(int16_t page);
