// Cursors: the system's shared arrow, wait cursor and application icon, cursors made from AND
// and XOR planes, and the current cursor.
#include <cstring>

#include "platform/backend/backend.h"
#include "platform/win32/ui_internal.h"
#include "platform/win32/user.h"

using namespace plat;

namespace {

// Shared system cursors live as long as the program: they are never freed.
HCURSOR syscursor(int id) {
  static HCURSOR arrow = nullptr, wait = nullptr, icon = nullptr;
  HCURSOR* slot = id == 32512 ? &arrow : id == 32514 ? &wait : &icon;
  if (!cursorget(*slot)) {
    auto c = std::make_unique<cursor>();
    c->sysid = id;
    c->w = c->h = 32;
    *slot = static_cast<HCURSOR>(handleadd(hkind::cursor, std::move(c)));
  }
  return *slot;
}

int intid(LPCSTR name) { return IS_INTRESOURCE(name) ? int(reinterpret_cast<uintptr_t>(name)) : 0; }

int rowbytes(int w) { return (w + 15) / 16 * 2; }

}  // namespace

cursor* plat::cursorget(HCURSOR h) { return handleas<cursor>(h, hkind::cursor); }

HCURSOR plat::cursorcurrent() { return cursorget(ui().cursor) ? ui().cursor : nullptr; }

int plat::cursorpixel(HCURSOR h, int x, int y) {
  cursor* c = cursorget(h);
  if (!c || c->andplane.empty() || x < 0 || y < 0 || x >= c->w || y >= c->h) return -1;
  size_t i = size_t(y) * rowbytes(c->w) + x / 8;
  int bit = 0x80 >> (x % 8);
  int a = (c->andplane[i] & bit) ? 1 : 0;
  int o = (c->xorplane[i] & bit) ? 1 : 0;
  return a * 2 + o;
}

HCURSOR LoadCursorA(HINSTANCE inst, LPCSTR name) {
  int id = intid(name);
  if (inst || (id != 32512 && id != 32514)) return nullptr;
  return syscursor(id);
}

// The application icon is kept as a cursor-kind object of its own: only its handle is used.
HICON LoadIconA(HINSTANCE inst, LPCSTR name) {
  if (inst || intid(name) != 32512) return nullptr;
  return syscursor(-32512);
}

HCURSOR CreateCursor(HINSTANCE, int hotx, int hoty, int w, int h, const void* andplane,
                     const void* xorplane) {
  if (w <= 0 || h <= 0 || w > 256 || h > 256 || !andplane || !xorplane) return nullptr;
  auto c = std::make_unique<cursor>();
  size_t n = size_t(rowbytes(w)) * h;
  c->hotx = hotx;
  c->hoty = hoty;
  c->w = w;
  c->h = h;
  c->andplane.assign(static_cast<const uint8_t*>(andplane), static_cast<const uint8_t*>(andplane) + n);
  c->xorplane.assign(static_cast<const uint8_t*>(xorplane), static_cast<const uint8_t*>(xorplane) + n);
  return static_cast<HCURSOR>(handleadd(hkind::cursor, std::move(c)));
}

HCURSOR SetCursor(HCURSOR c) {
  if (c && !cursorget(c)) return nullptr;
  HCURSOR prev = cursorcurrent();
  ui().cursor = c;
  if (c != prev) thebackend().cursorchanged(c);
  return prev;
}

BOOL DestroyCursor(HCURSOR c) {
  cursor* k = cursorget(c);
  if (!k) return FALSE;
  if (k->sysid) return TRUE;
  // The cursor in use goes back to the arrow rather than leaving the pointer invisible.
  if (ui().cursor == c) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  handlefree(c, hkind::cursor);
  return TRUE;
}
