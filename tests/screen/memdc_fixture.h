// Probes of what a DC holds and whether a GDI handle still lives, over the platform tests'
// memory surfaces.
#pragma once

#include "platform/win.h"
#include "tests/platform/gdi_fixture.h"

// The object of probe's kind selected in dc now (selected back at once).
HGDIOBJ selectedin(HDC dc, HGDIOBJ probe);
// 1 while a GDI handle is live in the layer.
int islive(HGDIOBJ h);
