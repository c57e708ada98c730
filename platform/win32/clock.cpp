// The clock, sleeping, tones and the screen size: all from the backend in use.
#include "platform/backend/backend.h"
#include "platform/win32/user.h"

using namespace plat;

DWORD GetTickCount() { return thebackend().ticks(); }

void Sleep(DWORD ms) { thebackend().sleep(ms); }

BOOL Beep(DWORD freq, DWORD ms) {
  if (freq < 37 || freq > 32767) return FALSE;
  thebackend().beep(freq, ms);
  return TRUE;
}

int GetSystemMetrics(int index) {
  if (index == SM_CXSCREEN) return thebackend().screenw();
  if (index == SM_CYSCREEN) return thebackend().screenh();
  return 0;
}
