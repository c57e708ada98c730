// One table for every kind of handle the layer hands out (windows, DCs, pens, brushes, fonts,
// bitmaps, regions, cursors). A handle value carries its slot, its kind and the slot's generation,
// so a null, stale (freed and reused) or wrong-kind handle is detected and the call fails quietly:
// nothing behind an invalid handle is ever dereferenced.
// The table is never destroyed: global objects of the program still free handles after the
// program's entry has returned.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace plat {

enum class hkind : uint8_t { none = 0, window, dc, pen, brush, font, bitmap, region, cursor };

// Base of every object that lives behind a handle.
struct hobject {
  virtual ~hobject() = default;
};

// Adds obj to the table and returns its new handle value (never null).
void* handleadd(hkind kind, std::unique_ptr<hobject> obj);

// The object behind h when h is live and of that kind, else nullptr.
hobject* handleobj(const void* h, hkind kind);

// The kind of a live handle, or hkind::none.
hkind handlekind(const void* h);

// Frees the object behind h and retires the handle; false when h is not live or not of that kind.
bool handlefree(const void* h, hkind kind);

// Number of live handles of a kind (for tests of leaks and ownership).
int handlecount(hkind kind);

// Calls fn with every live object of a kind (fn must not add or free handles).
void handleeach(hkind kind, const std::function<void(hobject*)>& fn);

template <class T> T* handleas(const void* h, hkind kind) {
  return static_cast<T*>(handleobj(h, kind));
}

}  // namespace plat
