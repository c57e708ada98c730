// txtlist: singly linked list of owned heap texts, addressed by 1-based indexes, with sorted
// insertion by a compare mode (0 byte order ignoring case, 1 natural order, any other value
// makes every text compare equal). Finding and de-duplicating always compare ignoring case,
// whatever the mode. Operations ending in "own" take over a caller's heap text; the others
// store a copy.
// The list keeps its count and last node, so appending and counting cost nothing, and a name
// index beside the chain, built at the first lstfind and kept in step by every operation,
// so finding by name does not walk the list. Callers read the chain freely; a text changed
// in place through the chain must be followed by lstsort (or any operation that reorders the
// list) before the next lstfind.
#pragma once

#include <cstdint>
#include <vector>

struct txt;

struct txtnode {
  char* text;      // owned heap text, never null
  txtnode* next;   // null at the end
  int pos;         // position + the list's posbase while the list is numbered
};

struct lstindex;  // the name index, private to the list

struct txtlist {
  txtnode* head;
  txtnode* tail;               // last node, null when empty
  int count;
  int16_t cmpmode;
  mutable int posbase;         // node positions are pos - posbase ...
  mutable bool numbered;       // ... while this is set
  mutable lstindex* index;     // null until the first indexed lookup, and after a reordering

  txtlist();   // lstinit
  ~txtlist();  // lstdone
  txtlist(const txtlist&) = delete;
  txtlist& operator=(const txtlist&) = delete;
};

// Construction and state.
void lstinit(txtlist& l);
void lstdone(txtlist& l);
void lstclear(txtlist& l);
void lstdrop(txtlist& l);
void lstsetmode(txtlist& l, int mode);
int lstcount(const txtlist& l);
int lstisempty(const txtlist& l);
int lstany(const txtlist& l);
int lstmaxlen(const txtlist& l);
int lstsumlen(const txtlist& l, int k);         // sum of (length + k)
void lstswaphead(txtlist& l, txtnode** head);   // exchange chains with a bare head

// Adding.
void lstadd(txtlist& l, const char* s);
void lstadd2(txtlist& l, const char* a, const char* b);
void lstadd3(txtlist& l, const char* a, const char* b, const char* c);
void lstaddempty(txtlist& l);
void lstaddown(txtlist& l, char* h);
int lstadduniq(txtlist& l, const char* s);      // 1 when appended
int lstadduniqown(txtlist& l, char* h);         // 1 when appended, else h is freed
void lstins(txtlist& l, const char* s);         // before the first element it does not exceed
void lstinsown(txtlist& l, char* h);
int lstinsuniq(txtlist& l, const char* s);      // 1 when inserted
int lstinsuniqown(txtlist& l, char* h);         // 1 when inserted, else h is freed
void lstpush(txtlist& l, const char* s);
void lstpushown(txtlist& l, char* h);
void lstinsat(txtlist& l, int n, const char* s);  // becomes element n
void lstinsatown(txtlist& l, int n, char* h);

// Finding: 1-based index, 0 when nothing matches or s is empty.
int lstfind(const txtlist& l, const char* s);     // equal ignoring case
int lstfindpre(const txtlist& l, const char* s);  // starts with s, leading spaces skipped
int lstfindsub(const txtlist& l, const char* s);  // contains s ignoring case
int lstfindby(const txtlist& l, const char* s, int mode);  // 'X' find, 'D' pre, 'M' sub

// Taking out, deleting, reading and writing elements.
char* lstpopnew(txtlist& l);                    // first element as a caller's heap text
void lstpop(txtlist& l, txt& t);                // first element moved into t
void lstpopbuf(txtlist& l, char* buf);          // first element copied into buf, deleted
void lstdel(txtlist& l, int n);
void lstdellast(txtlist& l);
char* lstget(const txtlist& l, int n);          // owned by the list; null when out of range
void lstput(txtlist& l, int n, const char* s);
void lstltrim(txtlist& l, int n);
void lstrtrim(txtlist& l, int n);
void lstpad(txtlist& l, int n, int w);
void lstrepl(txtlist& l, int n, const char* a, const char* b);
void lstreplall(txtlist& l, int n, const char* a, const char* b);
void lstswap(txtlist& l, int i, int j);

// Ordering.
void lstsort(txtlist& l);                       // equal elements end in reverse order; n log n
void lstdedupe(txtlist& l);                     // first of each run of equal neighbours stays
void lstsortuniq(txtlist& l);
// The texts put in the order and cut to the survivors that lstsortuniq gives a list of them
// (compare mode 0, added in this order), without making the list: for short lists of texts
// held elsewhere.
void lstsortuniqtexts(std::vector<const char*>& texts);
int lstissorted(const txtlist& l);
// 1 when each text comes after the one before it in the order lstsortuniqtexts sorts by: no two
// are equal ignoring case.
int lstisnameorder(const txtlist& l);
void lstreverse(txtlist& l);
void lstrevrange(txtlist& l, int a, int b);
void lstdelempty(txtlist& l);
void lstsqueezeempty(txtlist& l);
int lstcmp(const txtlist& l, const char* a, const char* b);  // 1 a greater, 2 smaller, 0 equal
void lstrepch(txtlist& l, char x, char y);

// Visiting: each element is handed over as a txt holding a copy, stored back afterwards.
using lstfn = void (*)(txt& t);
using lstcodefn = int (*)(txt& t);
using lstpairfn = void (*)(txt& a, txt& b);
using lstpaircodefn = int (*)(txt& a, txt& b);
void lsteach(txtlist& l, lstfn fn);
void lsteachback(txtlist& l, lstfn fn);
int lstfilter(txtlist& l, lstcodefn fn);        // code 1 deletes; 1 when anything was deleted
void lstpairseach(txtlist& l, lstpairfn fn);
int lstpairs(txtlist& l, lstpaircodefn fn);     // 1 when anything was deleted

// Moving between lists.
void lstmoveall(txtlist& dst, txtlist& src);    // src ends empty
void lstcopyall(txtlist& dst, const txtlist& src);
void lstmoveto(txtlist& src, txtlist& dst, int n);
