// Text expressions: "FNTEX(" elements ")" stands for the concatenation of its quoted literals,
// "xvg" standing for a comma and "vi(" name ")" for nothing; elements may be separated by
// commas. Any other text stands for itself.
#pragma once

#include "lib/txt.h"

// out := the text of expr; 0 when reading stopped at an element it does not know (out then
// holds what was read), else 1.
int fntex(txt& out, const char* expr);
