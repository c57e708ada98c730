/*
 * Fills lookup tables indexed by a 6-bit mask and answers set questions from them, with small
 * factorial and binomial helpers beside them. The bit table and the member counts come first,
 * because the member rows and the pair and triple lists are built from those counts. Functions
 * that read the tables give right answers after initmodes has run; those that shift the mask
 * directly do not depend on it.
 */
#include "lattice/digitsets.h"

#include <cstring>

#include "lattice/reltabs.h"
#include "lib/modinit.h"
#include "lib/txt.h"

int16_t digitbits[8];
int16_t digitnots[8];
uint8_t maskpop[64];
int16_t maskmembers[64][7];
int16_t pairmasks[16];
int16_t triplemasks[21];

void initmodes() {
  trace3(trpfx, "MODULE: ", "V7RMTKMODES");
  inittopo();
  initdigitbits();
  initmembers();
}

void initdigitbits() {
  for (int d = 1; d <= 7; d++) {
    digitbits[d] = static_cast<int16_t>(1 << (d - 1));
    // For d = 7 this gives 63 - 64 = -1, which the line after the loop replaces with 0.
    digitnots[d] = static_cast<int16_t>(63 - digitbits[d]);
  }
  digitnots[7] = 0;
  digitnots[0] = 0;
  digitbits[0] = 0;
  for (int m = 0; m < 64; m++) {
    int c = 0;
    for (int b = 0; b < 6; b++) c += (m >> b) & 1;
    maskpop[m] = static_cast<uint8_t>(c);
  }
}

void initmembers() {
  int npair = 0, ntriple = 0;
  pairmasks[0] = 0;
  triplemasks[0] = 0;
  for (int m = 0; m < 64; m++) {
    int c = maskpop[m];
    int16_t* row = maskmembers[m];
    row[0] = static_cast<int16_t>(c);
    // Members fill the row from entry 1 and the others from just behind them: mask 5 gives 2, 1,
    // 3, 2, 4, 5, 6.
    int in = 1, out = c + 1;
    for (int v = 1; v <= 6; v++) {
      if (m & (1 << (v - 1)))
        row[in++] = static_cast<int16_t>(v);
      else
        row[out++] = static_cast<int16_t>(v);
    }
    // Masks are visited in rising order, so pairmasks runs from 3 (values 1 and 2) to 48 (values 5
    // and 6). Entry 0 stays unused.
    if (c == 2) pairmasks[++npair] = static_cast<int16_t>(m);
    if (c == 3) triplemasks[++ntriple] = static_cast<int16_t>(m);
  }
}

int digitbit(int d) { return d >= 0 && d <= 7 ? digitbits[d] : 0; }

int digitnot(int d) { return d >= 0 && d <= 7 ? digitnots[d] : 0; }

// Unlike digitin2, this accepts d = 7 and then tests bit 6. Any d outside 0..7 gives 0.
int digitin(int d, int mask) { return (digitbit(d) & mask) != 0; }

int digitin2(int k, int mask) { return k >= 1 && k <= 6 ? (mask >> (k - 1)) & 1 : 0; }

// A bit above the six values makes the count 0, so callers with wider masks must cut them to 63
// first.
int maskcount(int mask) { return mask >= 0 && mask <= 63 ? maskpop[mask] : 0; }

int masknot(int mask) { return 63 - mask; }

int16_t maskand(int a, int b) { return static_cast<int16_t>(a & b); }

int16_t maskor(int a, int b) { return static_cast<int16_t>(a | b); }

int bitdigit(int mask) {
  // The whole mask must match, so a set of two or more values gives 0.
  for (int v = 1; v <= 6; v++)
    if (mask == (1 << (v - 1))) return v;
  return 0;
}

int maskdigits(int16_t* out7, int mask) {
  // At most six values are written, so the seventh entry stays 0 and ends the list.
  zeroshorts(7, out7);
  int n = 0;
  for (int v = 1; v <= 6; v++)
    if (digitin2(v, mask)) out7[n++] = static_cast<int16_t>(v);
  return n;
}

int masksplit(int16_t* in6, int16_t* out6, int mask) {
  zeroshorts(6, in6);
  zeroshorts(6, out6);
  int nin = 0, nout = 0;
  for (int v = 1; v <= 6; v++) {
    if (digitin2(v, mask))
      in6[nin++] = static_cast<int16_t>(v);
    else
      out6[nout++] = static_cast<int16_t>(v);
  }
  return nin;
}

// The empty mask gives ")": the last character removed is the "(" itself.
void masktext(txt& out, int mask) {
  char buf[16] = "(";
  int n = 1;
  for (int v = 1; v <= 6; v++) {
    if (!digitin2(v, mask)) continue;
    buf[n++] = static_cast<char>('0' + v);
    buf[n++] = ';';
  }
  // The last semicolon becomes the bracket: mask 5 has built "(1;3;" and ends as "(1;3)".
  buf[n - 1] = ')';
  buf[n] = 0;
  txtset(out, buf);
}

// Writes the values of one mask as kind C (its own), R (the others) or T (own then others).
static int writekind(char kind, int16_t* out6, int mask) {
  zeroshorts(6, out6);
  const int16_t* row = maskmembers[mask & 63];
  int c = row[0];
  switch (kind) {
    case 'C':
      for (int k = 0; k < c; k++) out6[k] = row[1 + k];
      return c;
    case 'R':
      for (int k = 0; k < 6 - c; k++) out6[k] = row[1 + c + k];
      return 6 - c;
    case 'T':
      for (int k = 0; k < 6; k++) out6[k] = row[1 + k];
      return c;
    default:
      return 0;
  }
}

int pairdigits(char kind, int16_t* out6, int i) {
  // Kind 0 matches no case, so the six entries are zeroed and the result is 0.
  if (i < 1 || i > 15) return writekind(0, out6, 0);
  // Index 2 is mask 5: C writes 1, 3 and returns 2; R writes 2, 4, 5, 6 and returns 4; T writes
  // all six and returns 2.
  return writekind(kind, out6, pairmasks[i]);
}

// The result is 3 for C, R and T alike.
int tripledigits(char kind, int16_t* out6, int i) {
  if (i < 1 || i > 20) return writekind(0, out6, 0);
  return writekind(kind, out6, triplemasks[i]) ? 3 : 0;
}

int fact6(int n) {
  if (n < 0 || n > 6) return 0;
  int f = 1;
  for (int k = 2; k <= n; k++) f *= k;
  return f;
}

int factratio(int k, int n) {
  if (k < 1 || k > n || n > 6) return 0;
  return fact6(n) / fact6(k);
}

int binom6(int k, int n) {
  if (k < 1 || k > n || n > 6) return 0;
  // For k = n the divisor uses fact6(0) = 1; for k = 2, n = 4 it is 24 / (2 * 2) = 6.
  return fact6(n) / (fact6(k) * fact6(n - k));
}

int pairsof(int n) { return n >= 2 && n <= 6 ? binom6(2, n) : 0; }

int triplesof(int n) { return n >= 3 && n <= 6 ? binom6(3, n) : 0; }

int zeroshorts(int n, int16_t* a) {
  if (n > 0) memset(a, 0, sizeof(int16_t) * static_cast<size_t>(n));
  return n;
}

int zerobytes(int n, void* a) {
  if (n > 0) memset(a, 0, static_cast<size_t>(n));
  return n;
}
