// What the rest of the layer (windows, painting, backends, tests) asks of the drawing code:
// device contexts over surfaces it owns, region queries and ownership, font pinning, the screen
// size for GetDeviceCaps, and the registry of embedded resources.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <string>

#include "platform/win32/types.h"

namespace plat {

// Device contexts --------------------------------------------------------------------------------

// A DC drawing onto a cairo image surface that the caller owns (CAIRO_FORMAT_RGB24 or ARGB32; the
// layer writes opaque pixels). The DC's point (0, 0) lies at surface pixel (ox, oy); clip, when not
// null, limits drawing to that region given in surface pixels (it is copied: the caller keeps its
// region). The DC takes a reference on the surface. It starts with the default objects and state.
HDC dcforsurface(cairo_surface_t* surface, int ox, int oy, HRGN clip);

// The same, clipped to the box and (when not null) the region, both in surface pixels. With no
// surface yet, a DC of that window, which takes the window's surface when it first draws.
HDC dcforsurfacebox(cairo_surface_t* surface, int ox, int oy, const RECT& box, HRGN region,
                    HWND window = nullptr);

// Gives back a DC made by dcforsurface: deselects its objects (deleting those whose DeleteObject
// was deferred) and frees it. A null or stale handle is ignored.
void dcrelease(HDC hdc);

// A window's surface replaced by another (the window was resized): the DCs drawing on the old
// one draw on the new one, as a window's DCs go on drawing on it whatever its size.
void dcsurfacemoved(cairo_surface_t* from, cairo_surface_t* to);

// Replaces the clip of a DC (surface pixels; null: the whole surface). False for a bad handle.
bool dcsetclip(HDC hdc, HRGN clip);

// The surface a DC draws on (its selected bitmap's for a memory DC), not referenced; null when bad.
cairo_surface_t* dcsurface(HDC hdc);

// The cairo image surface of a bitmap, not referenced; null when the handle is not a bitmap.
cairo_surface_t* bitmapsurface(HBITMAP bmp);

// The screen size GetDeviceCaps reports for HORZRES and VERTRES (the backend sets it at start).
void gdisetscreen(int width, int height);

// An image surface of that format and size; a large one is made in memory kept from surfaces
// gone before when some fits (its pixels are then whatever they were). surfgive lets one go
// (its memory is kept once nothing else references the surface).
cairo_surface_t* surftake(cairo_format_t f, int width, int height);
void surfgive(cairo_surface_t* s);
// Keeps with s what DCs draw on it (surfdamageof), starting with every pixel: what a window's
// surface needs for the screen to compose only what was drawn.
void surftrack(cairo_surface_t* s);
// A new RGB24 surface of that size holding what old (null: none) shows, white beyond it.
cairo_surface_t* surfresized(cairo_surface_t* old, int width, int height);
// The same made through cairo on the new surface s, which is returned.
cairo_surface_t* surfresizedcairo(cairo_surface_t* s, cairo_surface_t* old);

// Regions ----------------------------------------------------------------------------------------

bool rgncontains(HRGN rgn, int x, int y);
// Bounding box (right and bottom exclusive); false, with an empty box, when empty or not a region.
bool rgnbox(HRGN rgn, RECT* box);
bool rgnisempty(HRGN rgn);
// Sets to 255 the pixels of a CAIRO_FORMAT_A8 surface that lie in the region moved by (dx, dy),
// and to 0 the others. False when the handle or surface is unusable.
bool rgnmask(HRGN rgn, cairo_surface_t* mask, int dx, int dy);
// A new region equal to rgn (null when rgn is not a region).
HRGN rgnclone(HRGN rgn);
// A window takes a region over: from then on DeleteObject of it fails harmlessly (returns FALSE)
// and only rgndrop frees it. False when the handle is not a live region.
bool rgnadopt(HRGN rgn);
// Frees a region taken over by rgnadopt (or any region). A null or stale handle is ignored.
void rgndrop(HRGN rgn);

// Fonts ------------------------------------------------------------------------------------------

// Restricts font matching to these font files (fontconfig sees no other font), so that text pixels
// do not depend on the machine. count 0 goes back to the system's fonts. False when a file cannot
// be added.
bool fontpinfiles(const char* const* files, int count);
// Pins the Liberation Sans and Serif files (regular, bold, italic, bold italic) of the Debian
// package fonts-liberation2 and DejaVu Sans of fonts-dejavu-core. False when one is missing.
bool fontpindefault();
// Starts reading the system's font configuration on a thread of its own, so that the first font
// made finds it read (and waits for the rest); the fonts matched are the same as without. Nothing
// is read when the faces the layer maps itself are found without it.
void fontpreload();
// Waits until the configuration started by fontpreload is read (at once when none is being read).
void fontpreloaded();
// The file a font of the face, weight and slant is drawn with; the one found for it without
// fontconfig (the faces the layer maps itself, among the system's fonts); and the one
// fontconfig's match among the fonts in use gives it (empty: none).
std::string fontfilefor(const char* face, int weight, bool italic);
std::string fontfiledirect(const char* face, int weight, bool italic);
std::string fontfilematched(const char* face, int weight, bool italic);

// Converts Windows-1252 bytes (the layer's texts) to UTF-8 (what cairo and the backends take).
std::string cp1252toutf8(const char* s, int len);

// Resources --------------------------------------------------------------------------------------

// Registers embedded bytes as resource id (a BMP file, or a DIB without its file header) for
// LoadImageA. The bytes are not copied and must outlive the program (static data). Safe to call
// from static initialisation. A second registration of an id replaces the first.
void resadd(int id, const unsigned char* bytes, size_t size);

}  // namespace plat
