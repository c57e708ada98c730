// The game's message boxes: information, Yes/No and OK/Cancel. Every box is system-modal,
// has no owner window and carries the window title as caption (taken at the first box).
// A type of 0 asks for the operation's own icon; any other type is used as given.
#pragma once

#include "lib/txt.h"
#include "platform/win.h"

extern txt boxcaption;  // "" until the first box
extern HWND boxowner;   // never set: boxes have no owner

int msgok(const char* text, int type);        // the button pressed
int msgyesno(const char* text, int type);     // 1 for Yes
int msgokcancel(const char* text, int type);  // 1 for OK
int msgwarn(const char* text);
int msgstop(const char* text);
int askyesno(const char* text);
int askokcancel(const char* text);
void boxcapinit();
