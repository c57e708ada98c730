// Digit sets: a set of the values 1..6 is a 6-bit mask, value v being bit v-1 (63 all six).
// The tables are filled once at start-up by initmodes and read-only afterwards.
#pragma once

#include <cstdint>

struct txt;

extern int16_t digitbits[8];        // [d] = 1 << (d-1) for 1..7, [0] = 0
extern int16_t digitnots[8];        // [d] = 63 - digitbits[d] for 1..6, [0] = [7] = 0
extern uint8_t maskpop[64];         // number of values in each mask
extern int16_t maskmembers[64][7];  // count, values in the mask, then the others, ascending
extern int16_t pairmasks[16];       // [1..15] the masks of two values, ascending
extern int16_t triplemasks[21];     // [1..20] the masks of three values, ascending

// Module initialisation: the lattice's chain (inittopo), then the digit-set tables.
void initmodes();
void initdigitbits();
void initmembers();

int digitbit(int d);                // d 0..7
int digitnot(int d);
int digitin(int d, int mask);
int digitin2(int k, int mask);      // bit k-1 for k 1..6, else 0
int maskcount(int mask);            // mask 0..63
int masknot(int mask);
int16_t maskand(int a, int b);
int16_t maskor(int a, int b);
int bitdigit(int mask);             // 1, 2, 4, .. 32 give 1..6, anything else 0
int maskdigits(int16_t* out7, int mask);
int masksplit(int16_t* in6, int16_t* out6, int mask);
void masktext(txt& out, int mask);  // "(1;3)"
int pairdigits(char kind, int16_t* out6, int i);    // kind C, R or T; i 1..15
int tripledigits(char kind, int16_t* out6, int i);  // i 1..20
int fact6(int n);
int factratio(int k, int n);
int binom6(int k, int n);
int pairsof(int n);
int triplesof(int n);
int zeroshorts(int n, int16_t* a);
int zerobytes(int n, void* a);
