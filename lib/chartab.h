// chartab: a 256-entry byte translation table. Bytes index it by their unsigned value.
// The flag is set once a mapping made by ctmap involved a control byte (below 32).
#pragma once

#include <cstdint>

struct txt;

struct chartab {
  uint8_t flag;
  uint8_t map[256];

  chartab();   // ctinit
  ~chartab();  // ctdone
};

void ctinit(chartab& ct);
void ctdone(chartab& ct);
void ctreset(chartab& ct);                         // identity, flag 0
void ctmap(chartab& ct, const char* a, const char* b);  // map a[i] -> b[i] when equal lengths
void ctset(chartab& ct, char a, char b);
void ctsetrange(chartab& ct, int lo, int hi, int v);    // map[lo..hi] := low byte of v
int ctapply(const chartab& ct, char* s);           // translate s in place; its length
void cttranslate(chartab& ct, char* s, const char* a, const char* b);
int ctisperm(const chartab& ct);                   // 1 when every byte is hit exactly once
void ctdiff(const chartab& ct, txt& from, txt& to);  // printable bytes that the table changes

// Fixed tables that strip the accents of French capitals / small letters.
void unaccentup(char* s);
void unaccentlow(char* s);

void bytelist(txt& out, const char* s);            // "{65,66,0}" for 'AB'

// Byte conversions.
int byteidx(char c);    // 0..255
int tosbyte(int v);     // 0..255 folded into -128..127
int wrapbyte(int v);    // one step of +-256 into 0..255
