// The paint of the main window: the grid layer kept in its buffer, the cell contents and the
// highlights on a fresh composite, the window region, the side panel's texts and picker,
// then the once-a-run scroll notice and the congratulation of a solved grid.
#pragma once

#include "platform/win.h"

LRESULT onpaint(HWND w);  // WM_PAINT of the main window; returns 1
