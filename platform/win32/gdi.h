// GDI32 operations of the layer: device contexts over cairo image surfaces, pens, brushes, fonts,
// text, shapes, bitmaps, blits, regions, and loading embedded bitmap resources.
#pragma once

#include "platform/win32/types.h"
