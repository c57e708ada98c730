// bitlay: how elements numbered from 1 (or from 0) up to 1000 lie as bits in a caller's
// byte buffer: element 1 is bit 0 of byte 0, element 9 bit 0 of byte 1. The layout also
// holds four bytes of bits of its own, worked on by the operations ending in 'i'.
#pragma once

#include <cstdint>

struct bitlay {
  uint16_t size;      // number of elements, 1..1000
  int16_t base;       // number of the first element: 1, or 0
  int16_t last;       // base + size - 1
  int16_t byteno = 0; // found by the last bitsloc
  uint16_t mask = 0;
  uint16_t inverse = 0;
  uint8_t inlbits[4]; // the layout's own bits, for up to 32 elements

  explicit bitlay(int n);  // bitsinit
  ~bitlay();               // bitsdone
};

void bitsinit(bitlay& b, int n);
void bitsdone(bitlay& b);
void bitsbase(bitlay& b, int base);
void bitsloc(bitlay& b, int n);

// On a buffer of at least (size + 7) / 8 bytes. Elements that would lie beyond those
// bytes are not touched.
void bitsset(bitlay& b, int n, uint8_t* buf);
void bitsclr(bitlay& b, int n, uint8_t* buf);
int bitstest(bitlay& b, int n, const uint8_t* buf);
int bitscount(bitlay& b, const uint8_t* buf);
void bitszero(const bitlay& b, uint8_t* buf);
void bitsfill(const bitlay& b, uint8_t* buf);
char* bitstxt(bitlay& b, const uint8_t* buf);  // "1-3-5"; a new heap text (freebuf)

// The same on the layout's own bits; elements beyond the four bytes are left out.
void bitsseti(bitlay& b, int n);
void bitsclri(bitlay& b, int n);
int bitstesti(bitlay& b, int n);
int bitscounti(bitlay& b);
void bitszeroi(bitlay& b);
void bitsfilli(bitlay& b);
char* bitstxti(bitlay& b);
uint32_t bitstrimi(bitlay& b);  // clears the bits beyond the layout; the four bytes as a value

// Six-element layout over the bits of a candidate mask, built with the global objects.
extern bitlay candlay;
