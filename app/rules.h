// The rules pages: nine illustrated pages of 800 x 600 client pixels, a picture with the
// page's texts over it and the page number in the top-right corner.
#pragma once

#include <cstdint>

inline constexpr int16_t rulefirst = 1;  // limits of the page buttons
inline constexpr int16_t rulelast = 9;
inline constexpr int16_t rulesw = 800;   // size of a page in client pixels
inline constexpr int16_t rulesh = 600;

extern int16_t rulepage;  // current page, 1..9

void paintrules();  // the paint's last step in the rules mode
void paintplay();   // the same in every other mode
void drawrulepage(int16_t n);
