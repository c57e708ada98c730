// The class registration and the message handling shared by the game's two small popups (the splash window and the
// tool-tip): the paint fills the client area with one colour and may draw over it, a close
// destroys the window, and the messages of focus, keys, commands and clicks are ignored.
#pragma once

#include "platform/win.h"

// Registers a popup class: redrawn whole on resizing, the arrow cursor and the background
// brush given. The game cannot go on without its popups: a failure ends the process with
// exit code 0.
void popupregister(const char* name, WNDPROC proc, HINSTANCE inst, HBRUSH background);
LRESULT popupmsg(HWND w, UINT msg, WPARAM wp, LPARAM lp, COLORREF fill, void (*draw)(HDC));
