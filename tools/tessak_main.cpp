// The game's program. Its entry is WinMain: on Windows the system's start-up code calls it,
// elsewhere the platform layer's entry (platform/entry/main.cpp) does.
#include "app/startup.h"

// The start-up code asks for WinMain only after the libraries were searched: this reference
// brings it in with the program's own objects.
[[gnu::used]] static int(WINAPI* const entry)(HINSTANCE, HINSTANCE, LPSTR, int) = WinMain;
