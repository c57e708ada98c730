#include "lattice/idxqueue.h"

#include <cstring>

#include "lattice/digitsets.h"
#include "lib/nums.h"

// Largest capacity: the counts are 16-bit.
static constexpr int maxcapacity = 32767;

// Both containers keep capacity values and capacity + 1 cleared present flags.
static int makearrays(int n, int16_t*& values, uint8_t*& present) {
  if (n <= 0 || n > maxcapacity) return 0;
  values = new int16_t[n]();
  present = new uint8_t[n + 1];
  zerobytes(n + 1, present);
  return 1;
}

static void freearrays(int16_t*& values, uint8_t*& present) {
  delete[] values;
  delete[] present;
  values = nullptr;
  present = nullptr;
}

// An index can be held when present has a flag for it.
static int validindex(int v, int capacity) { return v >= 0 && v <= capacity; }

// Shuffles n values in place through a number-array view; fewer than 5 are left alone.
static void shufflevalues(int16_t* values, int n) {
  if (n <= 4) return;
  nums view;
  numsset(view, n, values);
  numsshuffle(view);
}

idxstack::idxstack() { idxstackinit(*this); }
idxstack::~idxstack() { idxstackdone(*this); }

void idxstackinit(idxstack& s) {
  s.values = nullptr;
  s.present = nullptr;
  s.capacity = 0;
  s.count = 0;
  s.owned = 0;
}

void idxstackdone(idxstack& s) { idxstackfree(s); }

void idxstackfree(idxstack& s) {
  if (s.owned) freearrays(s.values, s.present);
  s.capacity = 0;
  s.count = 0;
  s.owned = 0;
}

int idxstackalloc(idxstack& s, int n) {
  idxstackfree(s);
  if (!makearrays(n, s.values, s.present)) return 0;
  s.capacity = static_cast<int16_t>(n);
  s.owned = 1;
  return 1;
}

// A held index moves to the top; a new one needs a free place.
int idxstackpush(idxstack& s, int v) {
  if (!s.owned || !validindex(v, s.capacity)) return 0;
  if (s.present[v]) {
    idxstackremove(s, v);
  } else if (s.count >= s.capacity) {
    return 0;
  }
  s.values[s.count++] = static_cast<int16_t>(v);
  s.present[v] = 1;
  if (s.count < s.capacity) s.values[s.count] = 0;
  return 1;
}

void idxstackremove(idxstack& s, int v) {
  if (!s.owned || !validindex(v, s.capacity) || !s.present[v] || s.count <= 0) return;
  int i = 0;
  while (i < s.count && s.values[i] != v) i++;
  if (i < s.count) {
    std::memmove(s.values + i, s.values + i + 1, sizeof(int16_t) * (s.count - i - 1));
    s.count--;
  }
  s.present[v] = 0;
}

int idxstackpop(idxstack& s) {
  if (!s.owned || s.count <= 0) return 0;
  s.count--;
  int v = s.values[s.count];
  s.present[v] = 0;
  return v;
}

void idxstackshuffle(idxstack& s) {
  if (s.owned) shufflevalues(s.values, s.count);
}

ringq::ringq() { ringqinit(*this); }
ringq::~ringq() { ringqdone(*this); }

void ringqinit(ringq& q) {
  q.values = nullptr;
  q.present = nullptr;
  q.capacity = 0;
  q.head = 0;
  q.tail = 0;
  q.owned = 0;
}

void ringqdone(ringq& q) { ringqfree(q); }

void ringqfree(ringq& q) {
  if (q.owned) freearrays(q.values, q.present);
  q.capacity = 0;
  q.head = 0;
  q.tail = 0;
  q.owned = 0;
}

int ringqalloc(ringq& q, int n) {
  ringqfree(q);
  if (!makearrays(n, q.values, q.present)) return 0;
  q.capacity = static_cast<int16_t>(n);
  q.owned = 1;
  return 1;
}

// A full ring refuses: one more index would make tail meet head and the ring read empty.
int ringqput(ringq& q, int v) {
  if (!q.owned || !validindex(v, q.capacity)) return 0;
  if (q.present[v]) return 1;
  if (ringqcount(q) >= q.capacity - 1) return 0;
  q.present[v] = 1;
  q.values[q.tail] = static_cast<int16_t>(v);
  q.tail = static_cast<int16_t>((q.tail + 1) % q.capacity);
  return 1;
}

int ringqget(ringq& q) {
  if (!q.owned || q.head == q.tail) return 0;
  int v = q.values[q.head];
  q.head = static_cast<int16_t>((q.head + 1) % q.capacity);
  q.present[v] = 0;
  return v;
}

int ringqcount(const ringq& q) {
  int n = q.tail - q.head;
  return n < 0 ? n + q.capacity : n;
}

int ringqend(const ringq& q) { return q.head > q.tail ? q.tail + q.capacity : q.tail; }

// Only an unwrapped queue that starts at place 0 is shuffled.
void ringqshuffle(ringq& q) {
  if (q.owned && q.head == 0) shufflevalues(q.values, q.tail - q.head);
}
