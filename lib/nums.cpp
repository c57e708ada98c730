/*
 * Works on a caller's array of 16-bit values as a list, a small set or a sequence to read. numsset
 * or numsrange must aim the view first, and the storage must outlive its use. Searches go through
 * numsplace and single removals through numsdropplace. Removing leaves count as it is: the gap is
 * closed and a 0 appears at the end, where numsput can find it as a free place.
 */
#include "lib/nums.h"

#include <utility>

#include "lib/modinit.h"
#include "lib/numhelp.h"
#include "lib/tmpring.h"
#include "lib/txt.h"

nums worknums;

nums::nums() { numsinit(*this); }
nums::~nums() { numsdone(*this); }

void numsinit(nums& v) {
  v.items = nullptr;
  v.count = 0;
  v.lo = 0;
  v.hi = 0;
  v.tag = 0;
}

void numsdone(nums&) {}

// A range whose end lies before its start views no place at all.
void numsrange(nums& v, int lo, int hi, int16_t* storage) {
  // Aiming a view again leaves cursor and tag as they were, so call numsrewind before reading with
  // numsnext.
  v.items = storage;
  v.lo = static_cast<int16_t>(lo);
  v.hi = static_cast<int16_t>(hi);
  // Both ends count: 3..7 gives 5 places, while 3..1 gives -1 and so none.
  int n = v.hi - v.lo + 1;
  v.count = static_cast<int16_t>(n > 0 ? n : 0);
}

void numsset(nums& v, int n, int16_t* storage) { numsrange(v, 0, n - 1, storage); }

void numssetzero(nums& v, int n, int16_t* storage) {
  numsset(v, n, storage);
  numszero(v);
}

void numssettag(nums& v, int t) { v.tag = static_cast<int16_t>(t); }

void numszero(nums& v) { numsfill(v, 0); }

void numsfill(nums& v, int x) {
  for (int i = 0; i < v.count; i++) v.items[i] = static_cast<int16_t>(x);
}

void numsseq(nums& v, int x) {
  for (int i = 0; i < v.count; i++) v.items[i] = static_cast<int16_t>(x + i);
}

void numscopyin(nums& v, const int16_t* a) {
  for (int i = 0; i < v.count; i++) v.items[i] = a[i];
}

// 0-based place of the first value x, -1 when none.
static int numsplace(const nums& v, int x) {
  int16_t s = static_cast<int16_t>(x);
  for (int i = 0; i < v.count; i++)
    if (v.items[i] == s) return i;
  return -1;
}

// When no place holds 0, the value is dropped without notice.
void numsput(nums& v, int x) {
  int i = numsplace(v, 0);
  if (i >= 0) v.items[i] = static_cast<int16_t>(x);
}

void numsadd(nums& v, int x) {
  if (!numshas(v, x)) numsput(v, x);
}

static int numsinside(const nums& v, int k) { return k >= v.lo && k - v.lo < v.count; }

void numsputat(nums& v, int k, int x) {
  if (numsinside(v, k)) v.items[k - v.lo] = static_cast<int16_t>(x);
}

void numsinsfront(nums& v, int x) {
  if (v.count <= 0) return;
  for (int i = v.count - 1; i > 0; i--) v.items[i] = v.items[i - 1];
  v.items[0] = static_cast<int16_t>(x);
}

// numsdel leaves a 0 in the last place, so the value numsinsfront pushes out is only that 0:
// moving 7 in 4,7,9 goes through 4,9,0 to 7,4,9. Without the deletion first, 9 would be lost.
int numstofront(nums& v, int x) {
  if (!numsdel(v, x)) return 0;
  numsinsfront(v, x);
  return 1;
}

int numsgetat(const nums& v, int k) { return numsinside(v, k) ? v.items[k - v.lo] : 0; }
int numshas(const nums& v, int x) { return numsplace(v, x) >= 0; }
int numspos(const nums& v, int x) { return numsplace(v, x) + 1; }

// When lo is 0, a hit in the first place also gives 0; numspos tells it from a miss.
int numsfind(const nums& v, int x) {
  int i = numsplace(v, x);
  return i >= 0 ? i + v.lo : 0;
}

int numscount(const nums& v, int x) {
  int16_t s = static_cast<int16_t>(x);
  int n = 0;
  for (int i = 0; i < v.count; i++) n += v.items[i] == s;
  return n;
}

int numsnz(const nums& v) { return v.count - numscount(v, 0); }

void numsrewind(nums& v) { v.cursor = 0; }

int numsnext(nums& v, int16_t& x) {
  if (v.cursor < 0 || v.cursor >= v.count) {
    x = 0;
    return 0;
  }
  x = v.items[v.cursor++];
  return 1;
}

// The cursor stays on the 0 it stops at, so further calls keep returning 0 until that place is
// filled or the cursor is moved.
int numsnextnz(nums& v, int16_t& x) {
  if (v.cursor < 0 || v.cursor >= v.count || v.items[v.cursor] == 0) {
    x = 0;
    return 0;
  }
  x = v.items[v.cursor++];
  return 1;
}

// Removes place i: the later values move one place down and the last place becomes 0.
static void numsdropplace(nums& v, int i) {
  // Needs count of at least 1 and a valid i, which the callers check; otherwise the last write
  // would land before the array.
  for (; i < v.count - 1; i++) v.items[i] = v.items[i + 1];
  v.items[v.count - 1] = 0;
}

int numspop(nums& v) {
  if (v.count <= 0) return 0;
  int x = v.items[0];
  numsdropplace(v, 0);
  return x;
}

void numsdelat(nums& v, int k) {
  if (numsinside(v, k)) numsdropplace(v, k - v.lo);
}

int numsdel(nums& v, int x) {
  int i = numsplace(v, x);
  if (i < 0) return 0;
  numsdropplace(v, i);
  return 1;
}

// Keeps the places not holding x, in their order, at the front; the rest become 0.
static void numskeepnot(nums& v, int x) {
  int16_t s = static_cast<int16_t>(x);
  // n never runs ahead of i, so values can be moved within the same array before they are
  // overwritten.
  int n = 0;
  for (int i = 0; i < v.count; i++)
    if (v.items[i] != s) v.items[n++] = v.items[i];
  for (; n < v.count; n++) v.items[n] = 0;
}

void numspack(nums& v) { numskeepnot(v, 0); }

// Packing first closes the old free places, which numskeepnot would keep as gaps. Removing 3 from
// 5,0,3,5 goes through 5,3,5,0 to 5,5,0,0.
void numsremoveall(nums& v, int x) {
  numspack(v);
  numskeepnot(v, x);
}

// Gnome sort: equal values keep their order.
void numssort(nums& v) {
  int a = 1;
  while (a < v.count) {
    if (v.items[a] < v.items[a - 1]) {
      std::swap(v.items[a], v.items[a - 1]);
      // Stops at 1 so that a - 1 stays a valid place. Free places sort as 0, ahead of positive
      // values.
      if (a > 1) a--;
    } else {
      a++;
    }
  }
}

void numsreverse(nums& v) {
  for (int i = 0, j = v.count - 1; i < j; i++, j--) std::swap(v.items[i], v.items[j]);
}

// Each swap moves 0..count-2 places on, so a view of two places never changes.
void numsshuffle(nums& v) {
  int n = v.count;
  // A single place would make rndrange divide by a span of 0.
  if (n < 2) return;
  int pos = 0;
  for (int k = 0; k < n * 5; k++) {
    int i = cycle(pos + rndrange(0, n - 1), 0, n - 1);
    int j = cycle(i + rndrange(0, n - 1), 0, n - 1);
    std::swap(v.items[i], v.items[j]);
    pos = j;
  }
}

// A short view (1..5 places) is reordered by a shuffled order of its places.
static void numsshufflesmall(nums& v) {
  // Five times as many places are shuffled, at most 25, because numsshuffle cannot change a view
  // of two.
  int n = v.count * 5;
  int16_t order[25] = {};
  nums local;
  numsset(local, n, order);
  // Putting 0 leaves the first place free, so 1 goes there and the last place keeps the 0: each
  // number 0..n-1 is present once.
  for (int i = 0; i < n; i++) numsput(local, i);
  numsshuffle(local);
  // Deleting the numbers from count up leaves 0..count-1 in shuffled order at the front. With
  // three places, an order of 2,0,1 then picks old[2], old[0], old[1].
  for (int i = v.count; i < n; i++) numsdel(local, i);
  int16_t old[5];
  for (int i = 0; i < v.count; i++) old[i] = v.items[i];
  for (int i = 0; i < v.count; i++) v.items[i] = old[order[i]];
}

void numsshuffle2(nums& v) {
  int n = v.count;
  if (n >= 1 && n <= 5) {
    numsshufflesmall(v);
    return;
  }
  if (n <= 5) return;
  int span = n;
  int j = 0;
  for (int k = 0; k < n * 5; k++) {
    int i = cycle(j + rndrange(0, span), 0, n - 1);
    // Draws again until j differs from i, so each round swaps two places. This can end because n
    // is at least 6 here.
    do j = cycle(i + rndrange(0, span), 0, n - 1);
    while (i == j);
    std::swap(v.items[i], v.items[j]);
  }
}

void numstext(const nums& v, txt& out) {
  txtclear(out);
  // Free places are written too, as "0,".
  for (int i = 0; i < v.count; i++) txtcat2(out, itos(v.items[i]), ",");
}

void numstrace(const nums& v) {
  txt t;
  numstext(v, t);
  if (txtany(t)) trace2("nums", txtstr(t));
}
