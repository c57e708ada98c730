// The texts of the rules pages, drawn in millimetres over each page's picture. They are
// stored scrambled and made plain just before each is drawn; each page leaves pageface
// (screen/pageops.h) set to the face it chose last.
#pragma once

#include <cstdint>

inline constexpr int16_t rulepagecount = 9;

// Draws the texts of page 1..9 on curdc; any other number draws nothing.
void rulepagetext(int16_t page);
