// The program's entry on systems other than Windows: what the Windows start-up code does for a
// windowed program, calling WinMain with no instance, the command line and the normal show.
#include "platform/win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

int main() { return WinMain(nullptr, nullptr, GetCommandLineA(), SW_SHOWNORMAL); }
