// Number, boolean and character helpers: the smallest building blocks of the library.
// Tests return exactly 0 or 1. Operations marked 16-bit look only at the low 16 bits of
// their arguments, taken as signed values.
#pragma once

#include <cstdint>

#include "platform/win.h"

inline constexpr int moinsun = -1;
inline constexpr char lf = 10;
inline constexpr char cr = 13;
inline constexpr char refhexa[] = "0123456789ABCDEF";

// Booleans.
int non(int v);                 // 1 when v is 0
int non(char c);                // 1 when the byte is 0
int non2(int v);
int nonsh(int v);               // 16-bit
int nonsh2(int v);              // 16-bit
int isnz(int v);
int isnzsh(int v);              // 16-bit
int iseven(int v);
int isodd(int v);
int choose(int flag, int a, int b);   // a when the low byte of flag is set, else b
int toggle(int v, int a, int b);      // 16-bit: b when v is a, else a
int toggle2(int v, int a, int b);

// Comparisons and ranges.
int imax(int a, int b);
int imin(int a, int b);
int imax3(int a, int b, int c);
int imin3(int a, int b, int c);
int inrange(int v, int lo, int hi);
int inranges2(int v, int lo1, int hi1, int lo2, int hi2);
int eqint(int a, int b);
int eqsh(int a, int b);               // 16-bit
int eqany2(int v, int a, int b);
int eqany3(int v, int a, int b, int c);
int limit(int v, int lo, int hi);     // hi wins when lo > hi
int cycle(int v, int lo, int hi);     // needs lo <= hi
int cyclecnt(int v, int lo, int hi, int* n);
int mdist(int x1, int y1, int x2, int y2);

// Arithmetic.
int rndrange(int lo, int hi);         // lo .. hi - 1
int16_t roundsh(float x);             // halves away from zero
float degrad(float deg);
int modsub(int a, int b);
int divsub(int a, int b);
int ndigits(int v);
void zerofmt(char* out, int v);       // out needs 8 bytes
int hexs(char* out, int width, int v);
int hexcat(char* t, int width, int v);

// Characters and small texts.
// Inline: names are compared and sorted through upch a character at a time.
inline char upch(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
inline char lowch(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
char ctrldot(char c);
int ishex(char c);
char* sdup(const char* s);            // caller-owned, released with freebuf
void overlay(char* t, int pos, int n, const char* s);
void overlayall(char* t, int pos, const char* s);
int cntitems(const char* t);

// Point arrays.
void ptsmove(const int* tpl, POINT* out, int count, int dx, int dy);
void ptsflipy(const POINT* src, POINT* dst, int n);
