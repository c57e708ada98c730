/*
 * Turns objects into pointer-sized handle values and back through one vector of slots. Adding
 * takes the most recently freed slot before growing the vector. Each later use unpacks the value
 * and compares its kind and generation with the slot's, and freeing advances the generation so
 * that older values stop matching.
 */
#include "platform/win32/handles.h"

#include <vector>

namespace plat {
namespace {

// Handle layout: bits 0..23 slot + 1, bits 24..27 kind, bits 28..59 generation.
constexpr uint64_t slotbits = 24;
constexpr uint64_t kindbits = 4;
constexpr uint64_t slotmask = (uint64_t(1) << slotbits) - 1;
constexpr uint64_t kindmask = (uint64_t(1) << kindbits) - 1;
constexpr uint64_t genmask = 0xffffffffULL;

struct slot {
  std::unique_ptr<hobject> obj;
  hkind kind = hkind::none;
  uint32_t gen = 1;
};

struct table {
  std::vector<slot> slots;
  std::vector<uint32_t> freeslots;
};

table& thetable() {
  // Deliberately never destroyed: see the header.
  static table* t = new table;
  return *t;
}

// Slot 0 holding a pen (kind 3) at generation 1 gives 0x13000001. The + 1 keeps the low bits
// nonzero, which lookup relies on to reject null.
uint64_t encode(uint32_t index, hkind kind, uint32_t gen) {
  return (uint64_t(index) + 1) | (uint64_t(kind) << slotbits) |
         ((uint64_t(gen) & genmask) << (slotbits + kindbits));
}

// The result points into the vector, so it holds only until handleadd grows the table.
slot* lookup(const void* h) {
  uint64_t v = uint64_t(reinterpret_cast<uintptr_t>(h));
  uint64_t idx = v & slotmask;
  if (idx == 0) return nullptr;
  table& t = thetable();
  // idx counts from 1, so a value equal to the size is still the last slot.
  if (idx > t.slots.size()) return nullptr;
  slot& s = t.slots[idx - 1];
  uint64_t kind = (v >> slotbits) & kindmask;
  uint64_t gen = (v >> (slotbits + kindbits)) & genmask;
  if (!s.obj || uint64_t(s.kind) != kind || uint64_t(s.gen) != gen) return nullptr;
  return &s;
}

}  // namespace

void* handleadd(hkind kind, std::unique_ptr<hobject> obj) {
  table& t = thetable();
  uint32_t index;
  if (!t.freeslots.empty()) {
    index = t.freeslots.back();
    t.freeslots.pop_back();
  } else {
    index = uint32_t(t.slots.size());
    t.slots.emplace_back();
  }
  slot& s = t.slots[index];
  s.obj = std::move(obj);
  s.kind = kind;
  return reinterpret_cast<void*>(uintptr_t(encode(index, kind, s.gen)));
}

hobject* handleobj(const void* h, hkind kind) {
  slot* s = lookup(h);
  return (s && s->kind == kind) ? s->obj.get() : nullptr;
}

hkind handlekind(const void* h) {
  slot* s = lookup(h);
  return s ? s->kind : hkind::none;
}

bool handlefree(const void* h, hkind kind) {
  slot* s = lookup(h);
  if (!s || s->kind != kind) return false;
  // Retire the handle before the object goes, so a destructor that looks itself up finds nothing.
  std::unique_ptr<hobject> obj = std::move(s->obj);
  s->kind = hkind::none;
  s->gen = (s->gen + 1) & uint32_t(genmask);
  // After 0xffffffff the count restarts at 1, keeping 0 out of use.
  if (s->gen == 0) s->gen = 1;
  table& t = thetable();
  t.freeslots.push_back(uint32_t(s - t.slots.data()));
  // The destructor may itself add or free handles, even reusing this slot, so s must not be
  // touched from here on.
  obj.reset();
  return true;
}

void handleeach(hkind kind, const std::function<void(hobject*)>& fn) {
  for (const slot& s : thetable().slots)
    if (s.obj && s.kind == kind) fn(s.obj.get());
}

// Walks every slot, freed ones included, since no tally is kept by kind.
int handlecount(hkind kind) {
  int n = 0;
  handleeach(kind, [&](hobject*) { ++n; });
  return n;
}

}  // namespace plat
