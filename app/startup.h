// The program's entry: its identity, start-up, the message loop and shut-down.
#pragma once

#include <cstdint>

#include "platform/win.h"

inline constexpr int exenamesize = 30;  // at most 29 characters

extern char exename[exenamesize];  // canonical program file name, "Tessak-demo" + edition
extern uint8_t panelready;         // the side panel may be laid out

int WINAPI WinMain(HINSTANCE inst, HINSTANCE prev, LPSTR cmdline, int show);
