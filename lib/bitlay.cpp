#include "lib/bitlay.h"

#include <cstring>

#include "lib/numhelp.h"
#include "lib/tmpring.h"
#include "lib/txt.h"

bitlay candlay(6);

bitlay::bitlay(int n) { bitsinit(*this, n); }
bitlay::~bitlay() { bitsdone(*this); }

void bitsinit(bitlay& b, int n) {
  b.size = static_cast<uint16_t>(n < 1 ? 1 : n > 1000 ? 1000 : n);
  bitsbase(b, 1);
  b.last = static_cast<int16_t>(b.size);
  std::memset(b.inlbits, 0, sizeof b.inlbits);
}

void bitsdone(bitlay& b) {
  b.size = 0;
  std::memset(b.inlbits, 0, sizeof b.inlbits);
}

void bitsbase(bitlay& b, int base) {
  b.base = static_cast<int16_t>(base > 0 ? 1 : base);
  b.last = static_cast<int16_t>(b.base + b.size - 1);
}

void bitsloc(bitlay& b, int n) {
  if (b.base == 0) n++;  // element 0 is stored like element 1
  int byteno = 0;
  while (n > 8) {
    byteno++;
    n -= 8;
  }
  int mask = 1;
  for (int i = 1; i < n; i++) mask *= 2;
  b.byteno = static_cast<int16_t>(byteno);
  b.mask = static_cast<uint16_t>(mask);
  b.inverse = static_cast<uint16_t>(255 - mask);
}

static int bitsbytes(const bitlay& b) { return (b.size + 7) / 8; }

// The layout's own bits hold four bytes; a larger layout keeps only what fits there.
static int bitsbytesi(const bitlay& b) {
  int n = bitsbytes(b);
  return n < 4 ? n : 4;
}

// Locates element n and tells whether it lies within the first 'bytes' bytes, so that an
// element number beyond the layout can never reach past the caller's buffer.
static int bitsfits(bitlay& b, int n, int bytes) {
  bitsloc(b, n);
  return b.byteno < bytes;
}

static void setin(bitlay& b, int n, uint8_t* buf, int bytes) {
  if (bitsfits(b, n, bytes)) buf[b.byteno] |= static_cast<uint8_t>(b.mask);
}

static void clrin(bitlay& b, int n, uint8_t* buf, int bytes) {
  if (bitsfits(b, n, bytes)) buf[b.byteno] &= static_cast<uint8_t>(b.inverse);
}

static int testin(bitlay& b, int n, const uint8_t* buf, int bytes) {
  return bitsfits(b, n, bytes) && (buf[b.byteno] & b.mask) != 0;
}

static int countin(bitlay& b, const uint8_t* buf, int bytes) {
  int count = 0;
  for (int n = b.base; n <= b.last; n++) count += testin(b, n, buf, bytes);
  return count;
}

static char* txtin(bitlay& b, const uint8_t* buf, int bytes) {
  txt t;
  for (int n = b.base; n <= b.last; n++) {
    if (!testin(b, n, buf, bytes)) continue;
    if (txtany(t)) txtcat(t, "-");
    txtcat(t, itos(n));
  }
  return sdup(txtstr(t));
}

void bitsset(bitlay& b, int n, uint8_t* buf) { setin(b, n, buf, bitsbytes(b)); }
void bitsclr(bitlay& b, int n, uint8_t* buf) { clrin(b, n, buf, bitsbytes(b)); }
int bitstest(bitlay& b, int n, const uint8_t* buf) { return testin(b, n, buf, bitsbytes(b)); }
int bitscount(bitlay& b, const uint8_t* buf) { return countin(b, buf, bitsbytes(b)); }
void bitszero(const bitlay& b, uint8_t* buf) { std::memset(buf, 0, bitsbytes(b)); }
void bitsfill(const bitlay& b, uint8_t* buf) { std::memset(buf, 255, bitsbytes(b)); }
char* bitstxt(bitlay& b, const uint8_t* buf) { return txtin(b, buf, bitsbytes(b)); }

void bitsseti(bitlay& b, int n) { setin(b, n, b.inlbits, bitsbytesi(b)); }
void bitsclri(bitlay& b, int n) { clrin(b, n, b.inlbits, bitsbytesi(b)); }
int bitstesti(bitlay& b, int n) { return testin(b, n, b.inlbits, bitsbytesi(b)); }
int bitscounti(bitlay& b) { return countin(b, b.inlbits, bitsbytesi(b)); }
void bitszeroi(bitlay& b) { std::memset(b.inlbits, 0, bitsbytesi(b)); }
void bitsfilli(bitlay& b) { std::memset(b.inlbits, 255, bitsbytesi(b)); }
char* bitstxti(bitlay& b) { return txtin(b, b.inlbits, bitsbytesi(b)); }

uint32_t bitstrimi(bitlay& b) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; i--) v = (v << 8) | b.inlbits[i];
  // Element k of the layout is bit k - 1 (base 1) or bit k (base 0): either way the
  // bits from 'size' on lie beyond it.
  if (b.size < 32) v &= (uint32_t{1} << b.size) - 1;
  for (int i = 0; i < 4; i++) b.inlbits[i] = static_cast<uint8_t>(v >> (8 * i));
  return v;
}
