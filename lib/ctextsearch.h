// Search and comparison of C texts: 1-based positions (0 for none), three-way results
// (1 first greater, 2 first smaller, 0 equal), ASCII-only case folding.
#pragma once

#include <cstdint>

struct txt;

// Library-wide compare mode read by cmpdef: 0 ignore-case order, 1 natural order.
extern int16_t defcmpmode;

// Substring search.
int findci(const char* t, const char* p);
int findcs(const char* t, const char* p);
int hastexti(const char* t, const char* p);
int hastext(const char* t, const char* p);
int cntci(const char* t, const char* p);
int cntcs(const char* t, const char* p);
int lastci(const char* t, const char* p);
int lastcs(const char* t, const char* p);
const char* afterci(const char* t, const char* p);

// Equality.
int sameci(const char* a, const char* b);
int sameci2(const char* a, const char* b, const char* c);
int diffci(const char* a, const char* b);
int samefirst(const char* a, const char* b);

// Three-way order.
int cmpci(const char* a, const char* b);
int cmpint(int a, int b);
int cmpnat(const char* a, const char* b);
int cmpnatz(const char* a, const char* b);
int cmpby(int mode, const char* a, const char* b);
int cmpdef(const char* a, const char* b);
int cmpfirst(const char* a, const char* b);

// Prefixes, suffixes and keywords; b is a working buffer shortened in place.
int startsci(const char* t, const char* pre);
int startswhich(const char* t, const char* prea, const char* preb);
int endsci(const char* t, const char* suf);
int eatpfx(char* b, const char* pre);
int eatkey(char* b, const char* key);
int startskey(const char* t, const char* key);
int eatkw(txt& out, char* b, const char* list);
int eatkwi(char* b, const char* list);
int findkw(const char* t, const char* list);
int findkwt(txt& out, const char* t, const char* list);

// Character positions and counts.
int chpos(const char* t, char c);
int chlast(const char* t, char c);
int chcount(char c, const char* t);
int commapos(int n, const char* t);
char* strend(char* t);
const char* strend(const char* t);

// Character fixes in place.
int repch(char* b, char x, char y);
int repchpair(char* b, const char* pair);
int trch(char* b, const char* seta, const char* setb);
char* delch(char* b, char c);
int uniqch(char* b);
char* fixquote(char* b);
char* fixcedil(char* b);
char* upstr(char* b);
char* lowstr(char* b);
void printable(const char* src, int n, char* dst);
char* plural(char* b, int count);

// Reversals in place.
char* revstr(char* b);
char* revidx(char* b, int i, int j);
char* revpart(char* b, int from, int to);
char* revbuf(char* b, int n);

// Character classes.
int chinranges(char c, const char* ranges);
int allinset(const char* t, const char* set);
int isaf(char c);

// Reading integers.
int parseint(const char* t);
int parseint2(const char* t);
int midint(const char* t, int start, int n);
