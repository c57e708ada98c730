#include "lib/txtlist.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/txt.h"

// The name index: for each text folded to upper case, the first node holding it and how
// many nodes hold it.
struct lstslot {
  txtnode* first;
  int count;
};

// Keys are stored folded; a name is looked up as it stands, folded on the fly by the hash and
// the comparison, so that a lookup builds no key of its own.
// Eight bytes at a time: the small letters among them (bytes 'a' to 'z', nothing above 127)
// lose the bit that upch takes off.
inline uint64_t foldeight(uint64_t x) {
  constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  uint64_t low7 = x & ~highs;
  uint64_t froma = low7 + (0x80 - 'a') * ones, pastz = low7 + (0x80 - 'z' - 1) * ones;
  return x ^ (((froma ^ pastz) & ~x & highs) >> 2);
}

struct namehash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const {
    constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
    uint64_t h = s.size() * k;
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      uint64_t x;
      std::memcpy(&x, s.data() + i, 8);
      h = (h ^ foldeight(x)) * k;
      h ^= h >> 31;
    }
    if (i < s.size()) {
      uint64_t x = 0;
      std::memcpy(&x, s.data() + i, s.size() - i);
      h = (h ^ foldeight(x)) * k;
    }
    h ^= h >> 32;
    return static_cast<size_t>(h * k ^ (h >> 29));
  }
};

struct namesame {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (upch(a[i]) != upch(b[i])) return false;
    return true;
  }
};

using slotmap = std::unordered_map<std::string, lstslot, namehash, namesame>;

// Beside the names, once a prefix ending in term is looked for: each text's head, its leading
// spaces skipped, up to and including its first term. A prefix that holds its last byte
// nowhere else starts exactly the texts whose head it is.
struct lstindex {
  bool named = false;  // the names are made at the first lookup of a name
  slotmap names;
  char term = 0;  // 0 while there are no heads
  slotmap heads;
};

namespace {

txtnode* mknode(char* h) {
  return new txtnode{h, nullptr, 0};
}

void freenode(txtnode* n) {
  freebuf(n->text);
  delete n;
}

// The key under which sameci finds a text: sameci compares the texts folded by upch.
std::string namekey(const char* s) {
  std::string k(s);
  for (char& c : k) c = upch(c);
  return k;
}

void renumber(const txtlist& l) {
  int n = 1;
  for (txtnode* p = l.head; p; p = p->next) p->pos = n++;
  l.posbase = 0;
  l.numbered = true;
}

int posof(const txtlist& l, const txtnode* n) {
  if (!l.numbered) renumber(l);
  return n->pos - l.posbase;
}

void dropindex(const txtlist& l) {
  delete l.index;
  l.index = nullptr;
}

// The head of t up to term, empty when t holds none.
std::string_view headof(const char* t, char term) {
  const char* h = skipspp(t);
  const char* e = std::strchr(h, term);
  return e ? std::string_view(h, size_t(e - h) + 1) : std::string_view();
}

void slotsbuild(const txtlist& l, slotmap& m, char term) {
  m.reserve(static_cast<size_t>(l.count));
  for (txtnode* p = l.head; p; p = p->next) {
    std::string_view k = term ? headof(p->text, term) : std::string_view(p->text);
    if (term && k.empty()) continue;
    m.try_emplace(term ? std::string(k) : namekey(p->text), lstslot{p, 0}).first->second.count++;
  }
}

void buildindex(const txtlist& l) {
  if (!l.index) l.index = new lstindex;
  l.index->named = true;
  slotsbuild(l, l.index->names, 0);
}

void buildheads(const txtlist& l, char term) {
  if (!l.index) l.index = new lstindex;
  l.index->heads.clear();
  l.index->term = term;
  slotsbuild(l, l.index->heads, term);
}

void slotadd(const txtlist& l, slotmap& m, std::string key, txtnode* n) {
  auto [it, fresh] = m.try_emplace(std::move(key), lstslot{n, 1});
  if (fresh) return;
  lstslot& s = it->second;
  s.count++;
  if (posof(l, n) < posof(l, s.first)) s.first = n;
}

// The next node of the same key after the first is looked for only when the first goes.
template <class Same>
void slotdel(slotmap& m, std::string_view key, txtnode* n, Same same) {
  auto it = m.find(key);
  if (it == m.end()) return;
  lstslot& s = it->second;
  if (--s.count == 0) {
    m.erase(it);
    return;
  }
  if (s.first != n) return;
  txtnode* p = n->next;
  while (p && !same(p)) p = p->next;
  s.first = p;
}

// Node n, already linked, counted in the index.
void indexadd(const txtlist& l, txtnode* n) {
  if (!l.index) return;
  if (l.index->named) slotadd(l, l.index->names, namekey(n->text), n);
  if (!l.index->term) return;
  std::string_view h = headof(n->text, l.index->term);
  if (!h.empty()) slotadd(l, l.index->heads, std::string(h), n);
}

// Node n, still linked, taken out of the index.
void indexdel(const txtlist& l, txtnode* n) {
  if (!l.index) return;
  if (l.index->named)
    slotdel(l.index->names, n->text, n, [n](txtnode* p) { return sameci(p->text, n->text); });
  char term = l.index->term;
  if (!term) return;
  std::string_view h = headof(n->text, term);
  if (!h.empty())
    slotdel(l.index->heads, h, n, [&](txtnode* p) { return namesame()(headof(p->text, term), h); });
}

// A prefix the heads answer: its last byte, not a letter (whose case the search ignores),
// found nowhere before.
bool headprefix(const char* s, size_t n) {
  char c = s[n - 1];
  return upch(c) == c && !(c >= 'A' && c <= 'Z') && std::memchr(s, c, n - 1) == nullptr;
}

txtnode** taillink(txtlist& l) {
  return l.tail ? &l.tail->next : &l.head;
}

// The node whose next field is at.
txtnode* ownerof(txtnode** at) {
  return reinterpret_cast<txtnode*>(reinterpret_cast<char*>(at) - offsetof(txtnode, next));
}

// Every change of the chain goes through linkin and linkout, which keep the count, the last
// node, the numbering and the index. Ends keep the numbering; the middle drops it.
void linkin(txtlist& l, txtnode** at, txtnode* n) {
  bool front = at == &l.head, back = *at == nullptr;
  n->next = *at;
  *at = n;
  if (back) l.tail = n;
  l.count++;
  if (l.numbered && back) {
    n->pos = l.count + l.posbase;
  } else if (l.numbered && front) {
    n->pos = l.posbase--;
  } else {
    l.numbered = false;
  }
  indexadd(l, n);
}

txtnode* linkout(txtlist& l, txtnode** at) {
  txtnode* n = *at;
  indexdel(l, n);
  bool front = at == &l.head, back = n == l.tail;
  *at = n->next;
  l.count--;
  if (back) l.tail = front ? nullptr : ownerof(at);
  if (front) {
    l.posbase++;
  } else if (!back) {
    l.numbered = false;
  }
  return n;
}

void unlink(txtlist& l, txtnode** at) {
  freenode(linkout(l, at));
}

// A text changed where it stands: out of the index before, back in after.
template <class Change>
void retext(txtlist& l, txtnode* n, Change change) {
  indexdel(l, n);
  change(n);
  indexadd(l, n);
}

void settext(txtlist& l, txtnode* n, const char* s) {
  char* h = sdup(s);  // copy first: s may lie in the old text
  retext(l, n, [h](txtnode* p) {
    freebuf(p->text);
    p->text = h;
  });
}

txtnode* nodeat(const txtlist& l, int n) {
  if (n < 1) return nullptr;
  txtnode* p = l.head;
  for (int i = 1; p && i < n; ++i) p = p->next;
  return p;
}

// The link that points at element n (n from 1 to count + 1), null beyond.
txtnode** linkat(txtlist& l, int n) {
  if (n < 1 || n > l.count + 1) return nullptr;
  if (n == l.count + 1) return taillink(l);
  txtnode** at = &l.head;
  for (int i = 1; i < n; ++i) at = &(*at)->next;
  return at;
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

// Many deletions at once: the index is rebuilt afterwards rather than kept node by node.
template <class Pred>
void delwhere(txtlist& l, Pred drop) {
  dropindex(l);
  for (txtnode** at = &l.head; *at;) {
    if (drop(*at)) {
      unlink(l, at);
    } else {
      at = &(*at)->next;
    }
  }
}

// Stable sort of the n nodes of the chain from h into ascending order: a node goes before
// an earlier one only when smaller. In byte order ignoring case the texts are compared by
// their name keys, which order the same as cmpci and cost far less to compare.
txtnode* sortchain(int mode, txtnode* h, int n) {
  struct sortee {
    std::string key;
    txtnode* node;
  };
  std::vector<sortee> v;
  v.reserve(static_cast<size_t>(n));
  for (txtnode* p = h; p; p = p->next) v.push_back({mode == 0 ? namekey(p->text) : "", p});
  std::stable_sort(v.begin(), v.end(), [mode](const sortee& a, const sortee& b) {
    return mode == 0 ? a.key < b.key : cmpby(mode, a.node->text, b.node->text) == 2;
  });
  for (size_t i = 0; i + 1 < v.size(); ++i) v[i].node->next = v[i + 1].node;
  v.back().node->next = nullptr;
  return v.front().node;
}

txtnode* reversechain(txtnode* h) {
  txtnode* done = nullptr;
  while (h) {
    txtnode* next = h->next;
    h->next = done;
    done = h;
    h = next;
  }
  return done;
}

// After the chain was rebuilt in another order: last node found again, index and numbering
// to be made anew when needed.
void rechained(txtlist& l) {
  l.tail = nullptr;
  l.count = 0;
  for (txtnode* p = l.head; p; p = p->next) {
    l.tail = p;
    l.count++;
  }
  l.numbered = false;
  dropindex(l);
}

}  // namespace

txtlist::txtlist() {
  lstinit(*this);
}

txtlist::~txtlist() {
  lstdone(*this);
}

void lstinit(txtlist& l) {
  l.head = l.tail = nullptr;
  l.count = 0;
  l.cmpmode = 0;
  l.posbase = 0;
  l.numbered = true;
  l.index = nullptr;
}

void lstdone(txtlist& l) {
  lstdrop(l);
}

void lstclear(txtlist& l) {
  dropindex(l);
  while (l.head) unlink(l, &l.head);
  l.posbase = 0;
  l.numbered = true;
}

void lstdrop(txtlist& l) {
  lstclear(l);
  l.head = nullptr;
}

void lstsetmode(txtlist& l, int mode) {
  l.cmpmode = int16_t(mode);
}

int lstcount(const txtlist& l) {
  return l.count;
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
  rechained(l);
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
  linkin(l, taillink(l), mknode(h));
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
  linkin(l, at, mknode(h));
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
  linkin(l, &l.head, mknode(h));
}

void lstinsat(txtlist& l, int n, const char* s) {
  lstinsatown(l, n, sdup(s));
}

// A position below 1 puts the text in front, as position 1 does: the nearest valid place.
void lstinsatown(txtlist& l, int n, char* h) {
  txtnode** at = linkat(l, n < 1 ? 1 : n);
  if (!at) at = taillink(l);
  linkin(l, at, mknode(h));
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
  if (mode == 'X') {
    if (!l.index || !l.index->named) buildindex(l);
    auto it = l.index->names.find(std::string_view(s));
    return it == l.index->names.end() ? 0 : posof(l, it->second.first);
  }
  size_t n0 = std::strlen(s);
  if (mode == 'D' && headprefix(s, n0)) {
    if (!l.index || l.index->term != s[n0 - 1]) buildheads(l, s[n0 - 1]);
    auto it = l.index->heads.find(std::string_view(s, n0));
    return it == l.index->heads.end() ? 0 : posof(l, it->second.first);
  }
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
  if (!l.head) return hempty();
  txtnode* n = linkout(l, &l.head);
  char* h = n->text;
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
  if (at && *at) unlink(l, at);
}

void lstdellast(txtlist& l) {
  if (!l.head) return;
  txtnode** at = &l.head;
  while ((*at)->next) at = &(*at)->next;
  unlink(l, at);
}

char* lstget(const txtlist& l, int n) {
  txtnode* p = nodeat(l, n);
  return p ? p->text : nullptr;
}

void lstput(txtlist& l, int n, const char* s) {
  if (txtnode* p = nodeat(l, n)) settext(l, p, s);
}

// Out of range: nothing, as for the other indexed operations.
void lstltrim(txtlist& l, int n) {
  if (txtnode* p = nodeat(l, n)) retext(l, p, [](txtnode* q) { ltrim(q->text); });
}

void lstrtrim(txtlist& l, int n) {
  if (txtnode* p = nodeat(l, n)) retext(l, p, [](txtnode* q) { rtrim(q->text); });
}

void lstpad(txtlist& l, int n, int w) {
  txtnode* p = nodeat(l, n);
  if (!p || slen(p->text) >= w) return;
  txt t;
  txtset(t, p->text);
  txtpad(t, w);
  settext(l, p, txtstr(t));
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
  if (!p || !q || p == q) return;
  indexdel(l, p);
  indexdel(l, q);
  std::swap(p->text, q->text);
  indexadd(l, p);
  indexadd(l, q);
}

// Equal elements end in reverse order, as when each element in turn is inserted in front of
// the equal ones already placed: a stable merge sort of the reversed chain.
// A list already in name order (compare mode 0) is left in its order, which is the one the
// sort would give it; its index is made anew all the same, as after any sort.
void lstsort(txtlist& l) {
  if (!l.head || !l.head->next) return;
  if (l.cmpmode != 0 || !lstisnameorder(l)) l.head = sortchain(l.cmpmode, reversechain(l.head), l.count);
  rechained(l);
}

// Each element equal to the one kept before it goes; equality ignoring case is transitive,
// so this is the same as deleting from the end every element equal to its predecessor.
void lstdedupe(txtlist& l) {
  for (txtnode* p = l.head; p; p = p->next) {
    while (p->next && sameci(p->text, p->next->text)) unlink(l, &p->next);
  }
}

void lstsortuniq(txtlist& l) {
  lstsort(l);
  lstdedupe(l);
}

// The order of two texts' name keys, read as the keys without making them: -1, 0 or 1.
static int keyorder(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char x = static_cast<unsigned char>(upch(*a)), y = static_cast<unsigned char>(upch(*b));
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
}

// A stable sort; short runs (the usual case) by insertion, without a buffer.
template <class Less>
static void stablesort(std::vector<const char*>& v, Less less) {
  if (v.size() > 32) return std::stable_sort(v.begin(), v.end(), less);
  for (size_t i = 1; i < v.size(); ++i) {
    const char* t = v[i];
    size_t k = i;
    for (; k > 0 && less(t, v[k - 1]); --k) v[k] = v[k - 1];
    v[k] = t;
  }
}

// As lstsort: a stable sort of the reversed texts by their name keys; then as lstdedupe.
void lstsortuniqtexts(std::vector<const char*>& texts) {
  std::reverse(texts.begin(), texts.end());
  stablesort(texts, [](const char* a, const char* b) { return keyorder(a, b) < 0; });
  size_t kept = 0;
  for (const char* t : texts)
    if (kept == 0 || keyorder(texts[kept - 1], t) != 0) texts[kept++] = t;
  texts.resize(kept);
}

int lstisnameorder(const txtlist& l) {
  for (txtnode* p = l.head; p && p->next; p = p->next)
    if (keyorder(p->text, p->next->text) >= 0) return 0;
  return 1;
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

// The texts trade places; the nodes stay.
void lstrevrange(txtlist& l, int a, int b) {
  a = imax(a, 1);
  b = imin(b, l.count);
  if (a >= b) return;
  std::vector<txtnode*> nodes;
  txtnode* p = nodeat(l, a);
  for (int n = a; n <= b; ++n, p = p->next) nodes.push_back(p);
  dropindex(l);
  for (size_t i = 0, j = nodes.size() - 1; i < j; ++i, --j)
    std::swap(nodes[i]->text, nodes[j]->text);
}

void lstdelempty(txtlist& l) {
  delwhere(l, [](txtnode* n) { return n->text[0] == 0; });
}

void lstsqueezeempty(txtlist& l) {
  for (txtnode* p = l.head; p; p = p->next) {
    while (p->text[0] == 0 && p->next && p->next->text[0] == 0) unlink(l, &p->next);
  }
}

int lstcmp(const txtlist& l, const char* a, const char* b) {
  return cmpby(l.cmpmode, a, b);
}

void lstrepch(txtlist& l, char x, char y) {
  dropindex(l);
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
  if (&dst == &src || !src.head) return;
  *taillink(dst) = src.head;
  dst.tail = src.tail;
  dst.count += src.count;
  dst.numbered = false;
  dropindex(dst);
  src.head = src.tail = nullptr;
  src.count = 0;
  lstclear(src);
}

void lstcopyall(txtlist& dst, const txtlist& src) {
  txtnode* p = src.head;
  for (int n = src.count; n > 0; --n, p = p->next)  // counted first: src may be dst
    linkin(dst, taillink(dst), mknode(sdup(p->text)));
}

void lstmoveto(txtlist& src, txtlist& dst, int n) {
  char* s = lstget(src, n);
  if (!s) return;
  lstadd(dst, s);
  lstdel(src, n);
}
