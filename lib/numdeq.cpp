#include "lib/numdeq.h"

#include <cstring>

numdeq::numdeq() { numdeqinit(*this); }
numdeq::~numdeq() { numdeqdone(*this); }

void numdeqinit(numdeq& q) {
  q.items = nullptr;
  q.used = 0;
  q.capacity = 0;
  q.step = 10;
}

void numdeqdone(numdeq& q) { numdeqclr(q); }

void numdeqclr(numdeq& q) {
  if (q.capacity > 0) {
    delete[] q.items;
    q.items = nullptr;
    q.step = 1;
  }
  q.capacity = 0;
  q.used = 0;
}

void numdeqstep(numdeq& q, int n) { q.step = static_cast<int16_t>(n); }

void numdeqcopy(numdeq& dst, const numdeq& src) {
  if (&dst == &src) return;
  numdeqclr(dst);
  dst.used = src.used;
  dst.capacity = src.capacity;
  dst.step = src.step;
  if (src.capacity > 0) {
    dst.items = new int16_t[src.capacity];
    std::memcpy(dst.items, src.items, sizeof(int16_t) * src.capacity);
  }
}

// Moves the used values into a new array of cap places, starting at place 'to' and
// taken from place 'from' on.
static void numdeqrealloc(numdeq& q, int cap, int from, int to, int n) {
  int16_t* a = new int16_t[cap]();  // unused places stay 0, so a copy never reads garbage
  if (n > 0) std::memcpy(a + to, q.items + from, sizeof(int16_t) * n);
  delete[] q.items;
  q.items = a;
  q.capacity = cap;
}

// Makes room for one more value; 'front' leaves place 0 free. A step of 0 or less would
// never make room, so such a deque grows one place at a time.
static void numdeqroom(numdeq& q, int front) {
  if (q.used >= q.capacity) {
    int grow = q.step > 0 ? q.step : 1;
    numdeqrealloc(q, q.capacity + grow, 0, front, q.used);
  } else if (front) {
    std::memmove(q.items + 1, q.items, sizeof(int16_t) * q.used);
  }
}

void numdeqpush(numdeq& q, int v) {
  numdeqroom(q, 0);
  q.items[q.used++] = static_cast<int16_t>(v);
}

void numdeqins(numdeq& q, int v) {
  numdeqroom(q, 1);
  q.items[0] = static_cast<int16_t>(v);
  q.used++;
}

// After a value was taken out: gives back a step of places once a whole step is free.
// 'front' tells that the remaining values start at place 1. A step of 0 or less never
// shrinks the array (it would not free anything).
static void numdeqshrink(numdeq& q, int front) {
  if (q.step <= 0 || q.used >= q.capacity - q.step) {
    if (front) std::memmove(q.items, q.items + 1, sizeof(int16_t) * q.used);
    return;
  }
  int cap = q.capacity - q.step;
  if (cap <= 0) {
    numdeqclr(q);
    return;
  }
  numdeqrealloc(q, cap, front, 0, q.used);
}

// Taking a value out of an empty deque gives 0 and changes nothing.
int numdeqpop(numdeq& q) {
  if (q.used <= 0) return 0;
  q.used--;
  int v = q.items[q.used];
  numdeqshrink(q, 0);
  return v;
}

int numdeqshift(numdeq& q) {
  if (q.used <= 0) return 0;
  int v = q.items[0];
  q.used--;
  numdeqshrink(q, 1);
  return v;
}

int numdeqlast(const numdeq& q) { return q.used > 0 ? q.items[q.used - 1] : 0; }
