// In-place edits of C texts in a caller's buffer. Operations that lengthen a text need the
// buffer to have room for the result; offsets are 0-based, positions 1-based.
#pragma once

#include <cstdint>

// Measuring and testing.
int slen(const char* s);                  // 0 for null
int isempty(const char* s);
int notempty(const char* s);
int hasnonsp(const char* s);
int lastch(const char* s);                // signed byte value, 0 for ""
int skipsp(const char* s);
const char* skipspp(const char* s);
char* skipspp(char* s);
int rtrimlen(const char* s);
int commalen(const char* s);
int spanranges(const char* s, const char* ranges);

// Trimming and cutting.
char* ltrim(char* s);
char* rtrim(char* s);
char* ltrimch(char* s, char c);
char* rtrimch(char* s, char c);
char* ltrimchs(char* s, const char* c);
char* rtrimchs(char* s, const char* c);
char* nospace(char* s);
char* squeezech(char* s, char c);
char* trimcommas(char* s);
char* endcomma(char* s);
char* cuthead(char* s, int n);
char* cuttail(char* s, int n);
char* cutto(char* s, int n);
char* keeptail(char* s, int n);

// Filling and padding.
char* clr(char* buf);
char* fillch(char* buf, int n, char c);
char* fillsp(char* buf, int n);
char* padsp(char* s, int n);
char* spaces(int n);                      // caller-owned, released with freebuf

// Bounded copies (dst needs room for n + 1 bytes).
char* ncopy(char* dst, int n, const char* src);
char* ncopy2(char* dst, int n, const char* src);
char* bcopyn(char* dst, const char* src, int n);
void clamprange(int length, int* pos, int* n);

// Inserting, moving and replacing.
char* insat(char* buf, int p, const char* s);
char* insat0(char* buf, int t, const char* s);
char* moveblock(char* s, int a, int b, int t);
char* replacen(char* buf, int n, const char* a, const char* b);
char* xsecureplace(char* buf, int n, const char* a, const char* b);

// Exchanging and sorting.
void swapi(int* p, int* q);
void swapsh(int16_t* p, int16_t* q);
void swapch(char* p, char* q);
void swapbytes(char* p, char* q, int n);
void swapstr(char* p, char* q);
char* sortch(char* s);

// Seeds the C runtime's random generator once, from the calendar time.
void seedrand();
