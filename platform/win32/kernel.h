// KERNEL32, ADVAPI32 and C-runtime operations of the layer: files and folders, directory search,
// processes, the program's path and command line, the user name, GetLastError, console keys.
#pragma once

#include "platform/win32/types.h"
