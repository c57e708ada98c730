// Comma items held in plain C texts: 'a,b,c,' (writers end every item with a comma, readers
// also accept a missing last comma). Items are 1-based; popping takes the first item out of
// the caller's buffer in place. Trimming concerns the space byte only.
#pragma once

#include <utility>

struct txt;

// Popping into a caller's buffer dst (room for the item and its terminator).
void popitemt(char* dst, char* buf);      // item trimmed, rest unchanged
void popitem(char* dst, char* buf);       // item trimmed, rest left-trimmed
void popitemup(char* dst, char* buf);     // as popitemt, item upper-cased (a..z)
void popitemupl(char* dst, char* buf);    // as popitem, item upper-cased
void popitemnt(char* dst, char* buf);     // item untrimmed, rest unchanged

// Popping into a new caller-owned heap text (released with freebuf).
char* popitemnew(char* buf);              // item trimmed, rest unchanged
char* popitemnewl(char* buf);             // item trimmed, rest left-trimmed
char* popitemnewup(char* buf);            // as popitemnew, upper-cased
char* popitemnewupl(char* buf);           // as popitemnewl, upper-cased

// Popping into a txt: trimmed item, rest of buf left-trimmed.
void txtpopitem(txt& t, char* buf);
void txtpopitemup(txt& t, char* buf);     // item upper-cased

// Reading values (each pops one trimmed item, rest left-trimmed).
int popint(char* buf);                    // '-' negates (repeatable), then decimal digits; saturates
std::pair<int, int> popint2(char* buf);   // two integers, first then second
float popreal(char* buf);                 // atof of the item
int popitemeq(char* buf, const char* s);  // 1 when the popped item equals s ignoring case
int popdigits(char* buf);                 // leading spaces, then leading digits removed; their value

// Other operations on comma texts.
void skipitems(char* buf, int n);         // buf := text after its n-th comma ("" when fewer)
int itemoff(int n, const char* s);        // 0-based offset of item n
char* itemptr(int n, char* s);            // s + itemoff(n, s)
const char* itemptr(int n, const char* s);
int hasitem(const char* s, const char* x);  // 1 when a trimmed item of s equals x ignoring case
int additemuniq(txt& t, const char* x);   // append x + "," unless t holds it; 1 when appended
void swapitems(char* s, int i, int j);    // exchange items i and j in place
void sortitems(char* s);                  // stable ascending sort, upper-cased signed bytes
void squeezecomma(char* s);               // every run of commas becomes one comma
