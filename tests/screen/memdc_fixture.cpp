/*
 * Finds a DC's selected object by swapping probe in and straight back out, and a handle's liveness
 * by its kind.
 */
#include "tests/screen/memdc_fixture.h"

#include "platform/win32/handles.h"

HGDIOBJ selectedin(HDC dc, HGDIOBJ probe) {
  HGDIOBJ now = SelectObject(dc, probe);
  SelectObject(dc, now);
  return now;
}

int islive(HGDIOBJ h) { return plat::handlekind(h) != plat::hkind::none; }
