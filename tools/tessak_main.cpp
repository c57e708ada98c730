// The game's program. On Windows WinMain is the entry itself; elsewhere this small main calls
// it with the command line, as the system would.
#include "app/startup.h"

#ifdef _WIN32
// The system's start-up code asks for WinMain only after the libraries were searched: this
// reference brings it in with the program's own objects.
[[gnu::used]] static int(WINAPI* const entry)(HINSTANCE, HINSTANCE, LPSTR, int) = WinMain;
#else
int main() { return WinMain(nullptr, nullptr, GetCommandLineA(), SW_SHOWNORMAL); }
#endif
