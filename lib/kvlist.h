// kvlist: a txtlist of key=value entries. The entry of key k is the first element that, its
// leading spaces skipped, starts with k + "=" ignoring case; the key is used unchanged. New
// entries go in sorted place, existing ones are rewritten where they stand.
#pragma once

#include "lib/txtlist.h"

struct kvlist : txtlist {
  kvlist();   // kvinit
  ~kvlist();  // kvdone
};

void kvinit(kvlist& l);
void kvdone(kvlist& l);
void kvclear(kvlist& l);
int kvfind(const kvlist& l, const char* key);   // index of the key's entry, 0 when none
int kvhas(const kvlist& l, const char* key);
int kvcount(const kvlist& l, const char* key);  // elements starting with key + "="
void kvset(kvlist& l, const char* key, const char* value);
void kvset2(kvlist& l, const char* a, const char* b, const char* value);
void kvseti(kvlist& l, const char* key, int i);
void kvaddi(kvlist& l, const char* key, int i);
void kvappend(kvlist& l, const char* key, const char* s);
int kvget(const kvlist& l, txt& out, const char* key);  // value; returns the index or 0
int kvget2(const kvlist& l, txt& out, const char* a, const char* b);
int kvgetint(const kvlist& l, const char* key);
void kvdel(kvlist& l, const char* key);
void kvdelval(kvlist& l, const char* s);
int kvvalat(const kvlist& l, txt& out, int n);  // text after the first '='; returns n
void kvkeyat(const kvlist& l, txt& out, int n); // text before the first '='
void kvsplit(const kvlist& l, txt& key, txt& value, int n);
int kvintat(const kvlist& l, int n);
void kvmerge(kvlist& l, const kvlist& other);
void kvcopykeys(kvlist& l, const kvlist& other, const char* keys);
void kvcopyall(kvlist& l, const kvlist& other);

// Append to other, for each element e of l in order, the text p + e.
void lstprefixed(const txtlist& l, const char* p, txtlist& other);
void lstprefixed2(const txtlist& l, txtlist& other, const char* p);
