// The one header through which game code reaches the Windows API.
// On Windows it is the real API; elsewhere it is our own layer, which provides exactly the
// operations the game calls, under their Windows names.
#pragma once

#ifdef _WIN32
// No min and max macros: std::min and std::max stay usable in both builds.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <io.h>
#include <conio.h>
// The fixed-width integer types come with this header in both builds.
#include <cstdint>
#else
#include "platform/win32/types.h"
#include "platform/win32/user.h"
#include "platform/win32/gdi.h"
#include "platform/win32/kernel.h"
#endif

// The few things the game does differently on the two systems (drive letters, case in file
// names, the text editor) ask this, so that no other file needs to tell the builds apart.
#ifdef _WIN32
inline constexpr int platwindows = 1;
#else
inline constexpr int platwindows = 0;
#endif
