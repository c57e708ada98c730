// USER32 operations of the layer: window classes and windows, messages and the message loop,
// painting requests, timers, input, controls, message boxes, cursors, clock, Beep.
#pragma once

#include "platform/win32/types.h"

// Window classes.
ATOM RegisterClassA(const WNDCLASSA* wc);
ATOM RegisterClassExA(const WNDCLASSEXA* wc);

// Windows.
HWND CreateWindowExA(DWORD exstyle, LPCSTR classname, LPCSTR title, DWORD style, int x, int y,
                     int w, int h, HWND parent, HMENU menu, HINSTANCE inst, LPVOID param);
// Returns FALSE for a stale handle or for a window already being destroyed, so a WM_DESTROY
// handler that calls it again does not recurse. Children are destroyed with the window.
BOOL DestroyWindow(HWND hwnd);
// The result tells whether the window was visible before the call, not whether the call worked.
BOOL ShowWindow(HWND hwnd, int cmd);
// Returns TRUE when the window was disabled before. Disabling also takes focus and capture away
// from the window and its children.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsIconic(HWND hwnd);
// SWP_NOMOVE, SWP_NOSIZE and SWP_NOZORDER each make the matching arguments ignored; negative sizes
// become 0.
BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL ClientToScreen(HWND hwnd, LPPOINT pt);
BOOL ScreenToClient(HWND hwnd, LPPOINT pt);
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
// Returns the live window that held the focus before, or NULL. Passing NULL leaves no window with
// the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// Returns 0 when the handle is stale or the region cannot be taken over. NULL removes the present
// region.
int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw);

// Messages and the message loop.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
void PostQuitMessage(int code);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Timers.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT ms, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Painting.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);
BOOL UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);

// Input.
SHORT GetAsyncKeyState(int vk);
BOOL GetCursorPos(LPPOINT pt);

// Message boxes.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);

// Cursors and icons.
HCURSOR LoadCursorA(HINSTANCE inst, LPCSTR name);
HICON LoadIconA(HINSTANCE inst, LPCSTR name);
HCURSOR CreateCursor(HINSTANCE inst, int hotx, int hoty, int w, int h, const void* andplane,
                     const void* xorplane);
HCURSOR SetCursor(HCURSOR cursor);
BOOL DestroyCursor(HCURSOR cursor);

// System, clock and sound.
int GetSystemMetrics(int index);
DWORD GetTickCount();
void Sleep(DWORD ms);
BOOL Beep(DWORD freq, DWORD ms);
