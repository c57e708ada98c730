#include "lib/kvlist.h"

#include <climits>
#include <cstdint>

#include "lib/commaitems.h"
#include "lib/ctextsearch.h"
#include "lib/tmpring.h"
#include "lib/txt.h"

namespace {

// The prefix that marks a key's entry: the key, unchanged, then "=".
void keyprefix(txt& pre, const char* key) {
  txtset2(pre, key, "=");
}

// 1-based position of the first '=' of element n (0 when it holds none), null when n is
// out of range.
const char* entryat(const kvlist& l, int n, int* eq) {
  const char* e = lstget(l, n);
  *eq = e ? chpos(e, '=') : 0;
  return e;
}

int valueint(const char* s) {
  txt v;
  txtset(v, s);
  return popint(txtstr(v));
}

}  // namespace

kvlist::kvlist() {
  kvinit(*this);
}

kvlist::~kvlist() {
  kvdone(*this);
}

// The txtlist base is already constructed (and lstinit run) when this runs.
void kvinit(kvlist& l) {
  kvclear(l);
}

void kvdone(kvlist& l) {
  kvclear(l);
}

void kvclear(kvlist& l) {
  lstclear(l);
}

int kvfind(const kvlist& l, const char* key) {
  txt pre;
  keyprefix(pre, key);
  return lstfindpre(l, txtstr(pre));
}

int kvhas(const kvlist& l, const char* key) {
  return kvfind(l, key) > 0;
}

int kvcount(const kvlist& l, const char* key) {
  txt pre;
  keyprefix(pre, key);
  int n = 0;
  for (txtnode* p = l.head; p; p = p->next) n += startsci(p->text, txtstr(pre));
  return n;
}

void kvset(kvlist& l, const char* key, const char* value) {
  int i = kvfind(l, key);
  txt t;
  txtset3(t, key, "=", value);
  if (i > 0) {
    lstput(l, i, txtstr(t));
  } else {
    lstins(l, txtstr(t));
  }
}

void kvset2(kvlist& l, const char* a, const char* b, const char* value) {
  txt key;
  txtset2(key, a, b);
  kvset(l, txtstr(key), value);
}

void kvseti(kvlist& l, const char* key, int i) {
  kvset(l, key, itos(i));
}

// The sum saturates at the limits of int instead of overflowing.
void kvaddi(kvlist& l, const char* key, int i) {
  int64_t sum = int64_t(i) + kvgetint(l, key);
  kvseti(l, key, sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : int(sum));
}

void kvappend(kvlist& l, const char* key, const char* s) {
  txt v;
  kvget(l, v, key);
  txtcat(v, s);
  kvset(l, key, txtstr(v));
}

int kvget(const kvlist& l, txt& out, const char* key) {
  txt pre;
  keyprefix(pre, key);  // before out changes: key may lie in out
  int i = lstfindpre(l, txtstr(pre));
  if (i > 0) {
    txtset(out, lstget(l, i));
    eatpfx(txtstr(out), txtstr(pre));
  } else {
    txtclear(out);
  }
  return i;
}

int kvget2(const kvlist& l, txt& out, const char* a, const char* b) {
  txt key;
  txtset2(key, a, b);
  return kvget(l, out, txtstr(key));
}

int kvgetint(const kvlist& l, const char* key) {
  txt v;
  kvget(l, v, key);
  return popint(txtstr(v));
}

void kvdel(kvlist& l, const char* key) {
  lstdel(l, kvfind(l, key));
}

void kvdelval(kvlist& l, const char* s) {
  txt v;
  for (int n = lstcount(l); n >= 1; --n) {
    kvvalat(l, v, n);
    if (sameci(txtstr(v), s)) lstdel(l, n);
  }
}

int kvvalat(const kvlist& l, txt& out, int n) {
  int eq;
  const char* e = entryat(l, n, &eq);
  txtset(out, e ? e + eq : nullptr);
  return n;
}

void kvkeyat(const kvlist& l, txt& out, int n) {
  int eq;
  const char* e = entryat(l, n, &eq);
  if (eq > 0) {
    txtsetn(out, e, eq - 1);
  } else {
    txtclear(out);
  }
}

// An index out of range gives two empty texts, as an entry without '=' does.
void kvsplit(const kvlist& l, txt& key, txt& value, int n) {
  int eq;
  const char* e = entryat(l, n, &eq);
  if (eq > 0) {
    txtsetn(key, e, eq - 1);
    txtset(value, e + eq);
  } else {
    txtclear(key);
    txtclear(value);
  }
}

int kvintat(const kvlist& l, int n) {
  int eq;
  const char* e = entryat(l, n, &eq);
  return eq > 0 ? valueint(e + eq) : 0;
}

void kvmerge(kvlist& l, const kvlist& other) {
  txt key, value;
  for (int n = lstcount(other); n >= 1; --n) {
    kvsplit(other, key, value, n);
    kvset(l, txtstr(key), txtstr(value));
  }
}

void kvcopykeys(kvlist& l, const kvlist& other, const char* keys) {
  txt work, key, value;
  txtset(work, keys);
  while (txtany(work)) {
    txtpopitem(key, txtstr(work));
    if (txtempty(key)) continue;
    kvget(other, value, txtstr(key));
    kvset(l, txtstr(key), txtstr(value));
  }
}

void kvcopyall(kvlist& l, const kvlist& other) {
  lstcopyall(l, other);
}

void lstprefixed(const txtlist& l, const char* p, txtlist& other) {
  txtnode* e = l.head;
  for (int n = lstcount(l); n > 0; --n, e = e->next) {  // counted first: other may be l
    lstadd2(other, p, e->text);
  }
}

void lstprefixed2(const txtlist& l, txtlist& other, const char* p) {
  lstprefixed(l, p, other);
}
