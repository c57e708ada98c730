// GDI32 operations of the layer: device contexts over cairo image surfaces, pens, brushes, fonts,
// text, shapes, bitmaps, blits, regions, and loading embedded bitmap resources.
#pragma once

#include "platform/win32/types.h"

// Device contexts and their state.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
int GetDeviceCaps(HDC hdc, int index);
// Returns the displaced object, or null for a pen, brush or font already awaiting deletion. A
// bitmap goes only into a memory DC and, unless stock, into one DC at a time.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
// A pen, brush or font still selected is only marked, reports TRUE, and is freed when its last DC
// lets go. A selected bitmap or an adopted region gives FALSE and stays; stock objects give TRUE
// untouched.
BOOL DeleteObject(HGDIOBJ obj);
HGDIOBJ GetStockObject(int index);
// Answers for bitmaps only; a null out returns the size needed, and a smaller buffer gets 0.
int GetObjectA(HANDLE obj, int size, LPVOID out);
DWORD GetSysColor(int index);

// Pens, brushes, fonts.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD nstyles, const DWORD* styles);
HBRUSH CreateSolidBrush(COLORREF color);
// Weight 0 or less becomes 400, and a negative width loses its sign, so -8 gives 8. Orientation,
// underline and strikeout are ignored.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeout, DWORD charset, DWORD outprecision,
                  DWORD clipprecision, DWORD quality, DWORD pitchfamily, LPCSTR face);

// Text.
UINT SetTextAlign(HDC hdc, UINT align);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int SetBkMode(HDC hdc, int mode);
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length);
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size);

// Shapes.
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old);
// The end pixel is left out, so the close box's second stroke runs from right - 7 to left + 5 to
// mirror the first.
BOOL LineTo(HDC hdc, int x, int y);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
BOOL Polygon(HDC hdc, const POINT* points, int count);
BOOL Polyline(HDC hdc, const POINT* points, int count);
BOOL PolyBezier(HDC hdc, const POINT* points, DWORD count);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);

// Bitmaps and blits.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, int swidth,
                int sheight, DWORD rop);
int SetStretchBltMode(HDC hdc, int mode);

// Regions.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillmode);
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);

// Resources.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
