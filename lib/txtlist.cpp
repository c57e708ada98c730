#include "lib/txtlist.h"

#include <cstring>
#include <utility>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/txt.h"

namespace {

txtnode* mknode(char* h, txtnode* next = nullptr) {
  return new txtnode{h, next};
}

void freenode(txtnode* n) {
  freebuf(n->text);
  delete n;
}

txtnode* nodeat(const txtlist& l, int n) {
  if (n < 1) return nullptr;
  txtnode* p = l.head;
  for (int i = 1; p && i < n; ++i) p = p->next;
  return p;
}

// The link that points at element n (n from 1 to count + 1), null beyond.
txtnode** linkat(txtlist& l, int n) {
  if (n < 1) return nullptr;
  txtnode** at = &l.head;
  for (int i = 1; i < n; ++i) {
    if (!*at) return nullptr;
    at = &(*at)->next;
  }
  return at;
}

txtnode** taillink(txtlist& l) {
  txtnode** at = &l.head;
  while (*at) at = &(*at)->next;
  return at;
}

void unlink(txtnode** at) {
  txtnode* n = *at;
  *at = n->next;
  freenode(n);
}

void settext(txtnode* n, const char* s) {
  char* h = sdup(s);  // copy first: s may lie in the old text
  freebuf(n->text);
  n->text = h;
}

// Copy of element n in t, t handed to the caller's change, then stored back.
void loadat(const txtlist& l, int n, txt& t) {
  txtset(t, lstget(l, n));
}

void storeat(txtlist& l, int n, txt& t) {
  lstput(l, n, txtstr(t));
}

// Hands h to put unless an equal element exists; then h is freed and the result is 0.
int putuniq(txtlist& l, char* h, void (*put)(txtlist&, char*)) {
  if (lstfind(l, h)) {
    freebuf(h);
    return 0;
  }
  put(l, h);
  return 1;
}

template <class Pred>
void delwhere(txtlist& l, Pred drop) {
  for (txtnode** at = &l.head; *at;) {
    if (drop(*at)) {
      unlink(at);
    } else {
      at = &(*at)->next;
    }
  }
}

}  // namespace

txtlist::txtlist() {
  lstinit(*this);
}

txtlist::~txtlist() {
  lstdone(*this);
}

void lstinit(txtlist& l) {
  l.head = nullptr;
  l.cmpmode = 0;
}

void lstdone(txtlist& l) {
  lstdrop(l);
}

void lstclear(txtlist& l) {
  while (l.head) unlink(&l.head);
}

void lstdrop(txtlist& l) {
  lstclear(l);
  l.head = nullptr;
}

void lstsetmode(txtlist& l, int mode) {
  l.cmpmode = int16_t(mode);
}

int lstcount(const txtlist& l) {
  int n = 0;
  for (txtnode* p = l.head; p; p = p->next) ++n;
  return n;
}

int lstisempty(const txtlist& l) {
  return l.head == nullptr;
}

int lstany(const txtlist& l) {
  return l.head != nullptr;
}

int lstmaxlen(const txtlist& l) {
  int m = 0;
  for (txtnode* p = l.head; p; p = p->next) m = imax(m, slen(p->text));
  return m;
}

int lstsumlen(const txtlist& l, int k) {
  int sum = 0;
  for (txtnode* p = l.head; p; p = p->next) sum += slen(p->text) + k;
  return sum;
}

void lstswaphead(txtlist& l, txtnode** head) {
  std::swap(l.head, *head);
}

void lstadd(txtlist& l, const char* s) {
  lstaddown(l, sdup(s));
}

void lstadd2(txtlist& l, const char* a, const char* b) {
  lstaddown(l, hcat2(a, b));
}

void lstadd3(txtlist& l, const char* a, const char* b, const char* c) {
  lstaddown(l, hcat3(a, b, c));
}

void lstaddempty(txtlist& l) {
  lstaddown(l, hempty());
}

void lstaddown(txtlist& l, char* h) {
  *taillink(l) = mknode(h);
}

int lstadduniq(txtlist& l, const char* s) {
  return lstadduniqown(l, sdup(s));
}

int lstadduniqown(txtlist& l, char* h) {
  return putuniq(l, h, lstaddown);
}

void lstins(txtlist& l, const char* s) {
  lstinsown(l, sdup(s));
}

// In front of the first element that the new text does not exceed, so a text equal to
// existing ones goes before them.
void lstinsown(txtlist& l, char* h) {
  txtnode** at = &l.head;
  while (*at && cmpby(l.cmpmode, h, (*at)->text) == 1) at = &(*at)->next;
  *at = mknode(h, *at);
}

int lstinsuniq(txtlist& l, const char* s) {
  return lstinsuniqown(l, sdup(s));
}

int lstinsuniqown(txtlist& l, char* h) {
  return putuniq(l, h, lstinsown);
}

void lstpush(txtlist& l, const char* s) {
  lstpushown(l, sdup(s));
}

void lstpushown(txtlist& l, char* h) {
  l.head = mknode(h, l.head);
}

void lstinsat(txtlist& l, int n, const char* s) {
  lstinsatown(l, n, sdup(s));
}

// A position below 1 puts the text in front, as position 1 does: the nearest valid place.
void lstinsatown(txtlist& l, int n, char* h) {
  txtnode** at = linkat(l, n < 1 ? 1 : n);
  if (!at) at = taillink(l);
  *at = mknode(h, *at);
}

int lstfind(const txtlist& l, const char* s) {
  return lstfindby(l, s, 'X');
}

int lstfindpre(const txtlist& l, const char* s) {
  return lstfindby(l, s, 'D');
}

int lstfindsub(const txtlist& l, const char* s) {
  return lstfindby(l, s, 'M');
}

int lstfindby(const txtlist& l, const char* s, int mode) {
  if (!s || !*s) return 0;
  mode = int16_t(mode);  // the letter travels as a 16-bit value
  int n = 1;
  for (txtnode* p = l.head; p; p = p->next, ++n) {
    int hit = mode == 'X' ? sameci(p->text, s)
            : mode == 'D' ? startsci(p->text, s)
            : mode == 'M' ? hastexti(p->text, s)
                          : 0;
    if (hit) return n;
  }
  return 0;
}

char* lstpopnew(txtlist& l) {
  txtnode* n = l.head;
  if (!n) return hempty();
  char* h = n->text;
  l.head = n->next;
  delete n;
  return h;
}

void lstpop(txtlist& l, txt& t) {
  txttake(t, lstpopnew(l));
}

// An empty list gives the empty text, as lstpopnew does.
void lstpopbuf(txtlist& l, char* buf) {
  char* h = lstpopnew(l);
  strcpy(buf, h);
  freebuf(h);
}

void lstdel(txtlist& l, int n) {
  txtnode** at = linkat(l, n);
  if (at && *at) unlink(at);
}

void lstdellast(txtlist& l) {
  if (!l.head) return;
  txtnode** at = &l.head;
  while ((*at)->next) at = &(*at)->next;
  unlink(at);
}

char* lstget(const txtlist& l, int n) {
  txtnode* p = nodeat(l, n);
  return p ? p->text : nullptr;
}

void lstput(txtlist& l, int n, const char* s) {
  if (txtnode* p = nodeat(l, n)) settext(p, s);
}

// Out of range: nothing, as for the other indexed operations.
void lstltrim(txtlist& l, int n) {
  if (txtnode* p = nodeat(l, n)) ltrim(p->text);
}

void lstrtrim(txtlist& l, int n) {
  if (txtnode* p = nodeat(l, n)) rtrim(p->text);
}

void lstpad(txtlist& l, int n, int w) {
  txtnode* p = nodeat(l, n);
  if (!p || slen(p->text) >= w) return;
  txt t;
  txtset(t, p->text);
  txtpad(t, w);
  settext(p, txtstr(t));
}

void lstrepl(txtlist& l, int n, const char* a, const char* b) {
  if (!nodeat(l, n)) return;
  txt t;
  loadat(l, n, t);
  txtrepl(t, a, b);
  storeat(l, n, t);
}

void lstreplall(txtlist& l, int n, const char* a, const char* b) {
  if (!nodeat(l, n)) return;
  txt t;
  loadat(l, n, t);
  txtreplall(t, a, b);
  storeat(l, n, t);
}

void lstswap(txtlist& l, int i, int j) {
  txtnode* p = nodeat(l, i);
  txtnode* q = nodeat(l, j);
  if (p && q) std::swap(p->text, q->text);
}

// Insertion sort through a temporary chain: each element goes in front of the equal ones
// already placed, so equal elements end in reverse order.
void lstsort(txtlist& l) {
  if (!l.head || !l.head->next) return;
  txtnode* rest = nullptr;
  lstswaphead(l, &rest);
  while (rest) {
    txtnode* n = rest;
    rest = n->next;
    char* h = n->text;
    delete n;
    lstinsown(l, h);
  }
}

// Each element equal to the one kept before it goes; equality ignoring case is transitive,
// so this is the same as deleting from the end every element equal to its predecessor.
void lstdedupe(txtlist& l) {
  for (txtnode* p = l.head; p; p = p->next) {
    while (p->next && sameci(p->text, p->next->text)) unlink(&p->next);
  }
}

void lstsortuniq(txtlist& l) {
  lstsort(l);
  lstdedupe(l);
}

int lstissorted(const txtlist& l) {
  for (txtnode* p = l.head; p && p->next; p = p->next) {
    if (cmpby(l.cmpmode, p->text, p->next->text) == 1) return 0;
  }
  return 1;
}

void lstreverse(txtlist& l) {
  lstrevrange(l, 1, lstcount(l));
}

void lstrevrange(txtlist& l, int a, int b) {
  for (a = imax(a, 1), b = imin(b, lstcount(l)); a < b; ++a, --b) lstswap(l, a, b);
}

void lstdelempty(txtlist& l) {
  delwhere(l, [](txtnode* n) { return n->text[0] == 0; });
}

void lstsqueezeempty(txtlist& l) {
  for (txtnode* p = l.head; p; p = p->next) {
    while (p->text[0] == 0 && p->next && p->next->text[0] == 0) unlink(&p->next);
  }
}

int lstcmp(const txtlist& l, const char* a, const char* b) {
  return cmpby(l.cmpmode, a, b);
}

void lstrepch(txtlist& l, char x, char y) {
  for (txtnode* p = l.head; p; p = p->next) repch(p->text, x, y);
}

void lsteach(txtlist& l, lstfn fn) {
  int count = lstcount(l);
  for (int n = 1; n <= count; ++n) {
    txt t;
    loadat(l, n, t);
    fn(t);
    storeat(l, n, t);
  }
}

void lsteachback(txtlist& l, lstfn fn) {
  for (int n = lstcount(l); n >= 1; --n) {
    txt t;
    loadat(l, n, t);
    fn(t);
    storeat(l, n, t);
  }
}

int lstfilter(txtlist& l, lstcodefn fn) {
  int deleted = 0;
  for (int n = lstcount(l); n >= 1; --n) {
    txt t;
    loadat(l, n, t);
    if (fn(t) == 1) {
      lstdel(l, n);
      deleted = 1;
    } else {
      storeat(l, n, t);
    }
  }
  return deleted;
}

void lstpairseach(txtlist& l, lstpairfn fn) {
  for (int k = lstcount(l) - 1; k >= 1; --k) {
    txt a, b;
    loadat(l, k, a);
    loadat(l, k + 1, b);
    fn(a, b);
    storeat(l, k, a);
    storeat(l, k + 1, b);
  }
}

// The code r: above 1 deletes the second text (r then drops by 2), after that above 0 deletes
// the first. A code above 2 (both deleted) also skips one more step, so that the next pair
// still has both its elements: the skip looks at the code as the function returned it.
int lstpairs(txtlist& l, lstpaircodefn fn) {
  int deleted = 0;
  for (int k = lstcount(l) - 1; k >= 1;) {
    txt a, b;
    loadat(l, k, a);
    loadat(l, k + 1, b);
    int code = fn(a, b);
    int r = code;
    if (r > 1) {
      lstdel(l, k + 1);
      r -= 2;
      deleted = 1;
    } else {
      storeat(l, k + 1, b);
    }
    if (r > 0) {
      lstdel(l, k);
      deleted = 1;
    } else {
      storeat(l, k, a);
    }
    k -= code > 2 ? 2 : 1;
  }
  return deleted;
}

// The source's chain is linked on whole: the same as popping and appending each element.
void lstmoveall(txtlist& dst, txtlist& src) {
  if (&dst == &src) return;
  *taillink(dst) = src.head;
  src.head = nullptr;
}

void lstcopyall(txtlist& dst, const txtlist& src) {
  txtnode** at = taillink(dst);
  txtnode* p = src.head;
  for (int n = lstcount(src); n > 0; --n, p = p->next) {  // counted first: src may be dst
    *at = mknode(sdup(p->text));
    at = &(*at)->next;
  }
}

void lstmoveto(txtlist& src, txtlist& dst, int n) {
  char* s = lstget(src, n);
  if (!s) return;
  lstadd(dst, s);
  lstdel(src, n);
}
