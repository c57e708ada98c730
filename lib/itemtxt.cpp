#include "lib/itemtxt.h"

#include <cstring>
#include <string>

#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/modinit.h"
#include "lib/numhelp.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

itemtxt::itemtxt() { iteminit(*this); }
itemtxt::~itemtxt() { itemdone(*this); }

// Stores the new heap text h in place of the old one.
static void settext(itemtxt& it, char* h) {
  freebuf(it.text);
  it.text = h;
}

void iteminit(itemtxt& it) { it.text = hempty(); }

void itemdone(itemtxt& it) { freetext(&it); }

void itemclear(itemtxt& it) { settext(it, hempty()); }

void itemclose(itemtxt& it) {
  size_t n = strlen(it.text);
  if (n > 0 && it.text[n - 1] != ',') settext(it, hcat2(it.text, ","));
}

// s may lie in the text itself: it is copied before the text is cleared.
void itemset(itemtxt& it, const char* s) {
  char* copy = sdup(s);
  itemclear(it);
  itemadd(it, copy);
  freebuf(copy);
}

// The closing comma and s are joined in one new text, so s may lie in the old one.
void itemadd(itemtxt& it, const char* s) {
  if (!s || !*s) {
    itemclose(it);
    return;
  }
  size_t n = strlen(it.text);
  settext(it, hcat3(it.text, n > 0 && it.text[n - 1] != ',' ? "," : "", s));
  itemclose(it);
}

void itemaddraw(itemtxt& it, const char* s) { settext(it, hcat3(it.text, s, ",")); }

void itemadduniq(itemtxt& it, const char* s) {
  if (!hasitem(it.text, s)) itemaddraw(it, s);
}

void itempush(itemtxt& it, const char* s) { settext(it, hcat3(s, ",", it.text)); }

char* itempopnew(itemtxt& it) {
  size_t n = commalen(it.text);
  char* item = new char[n + 1];
  memcpy(item, it.text, n);
  item[n] = 0;
  settext(it, sdup(it.text[n] ? it.text + n + 1 : ""));
  return item;
}

void itempop(itemtxt& it, txt& out) { txttake(out, itempopnew(it)); }

void itempopbuf(itemtxt& it, char* buf) {
  char* item = itempopnew(it);
  strcpy(buf, item);
  freebuf(item);
}

char* itemgetnew(const itemtxt& it, int n) {
  const char* p = itemptr(n, static_cast<const char*>(it.text));
  size_t len = commalen(p);
  char* item = new char[len + 1];
  memcpy(item, p, len);
  item[len] = 0;
  return item;
}

void itemmoveall(itemtxt& it, itemtxt& other) {
  while (itemany(other)) {
    char* item = itempopnew(other);
    itemaddraw(it, item);
    freebuf(item);
  }
}

int itemcmp(const itemtxt& it, int a, int b) {
  const char* s = it.text;
  return cmpfirst(itemptr(a, s), itemptr(b, s));
}

void itemswap(itemtxt& it, int a, int b) { swapitems(it.text, a, b); }

void itemsort(itemtxt& it) {
  if (itemcount(it) < 2) return;
  txtlist sorted;
  lstsetmode(sorted, 0);
  while (itemany(it)) lstinsown(sorted, itempopnew(it));
  itemclear(it);
  while (lstany(sorted)) {
    char* item = lstpopnew(sorted);
    itemaddraw(it, item);
    freebuf(item);
  }
}

int itemcount(const itemtxt& it) { return cntitems(it.text); }
int itemnone(const itemtxt& it) { return itemcount(it) == 0; }
int itemany(const itemtxt& it) { return itemcount(it) > 0; }

// The item is copied before itemclose, so s may lie in the text itself.
int itemhas(itemtxt& it, const char* s) {
  std::string inner = std::string(",") + (s ? s : "") + ",";
  itemclose(it);
  if (inner.size() == 2) return 0;
  return findci(it.text, inner.c_str()) > 0 || startsci(it.text, inner.c_str() + 1);
}

// Removes count bytes of the text from 0-based offset off, inside its buffer.
static void cutbytes(itemtxt& it, size_t off, size_t count) {
  memmove(it.text + off, it.text + off + count, strlen(it.text + off + count) + 1);
}

void itemdel(itemtxt& it, const char* s) {
  std::string inner = std::string(",") + (s ? s : "") + ",";
  size_t n = inner.size() - 2;
  itemclose(it);
  if (n == 0) return;
  int p = findci(it.text, inner.c_str());
  if (p > 0) {
    cutbytes(it, p, n + 1);
  } else if (startsci(it.text, inner.c_str() + 1)) {
    // The leading spaces go with the first item, so that no byte of the next item is lost.
    cutbytes(it, 0, strspn(it.text, " ") + n + 1);
  }
}

int itemlen(const itemtxt& it) { return static_cast<int>(strlen(it.text)); }
char* itemstr(const itemtxt& it) { return it.text; }
char* itemdup(const itemtxt& it) { return sdup(it.text); }

// Pieces of at most 80 bytes, each cut after its last comma (after 79 bytes when it has none).
void itemtrace(const itemtxt& it) {
  std::string rest = it.text;
  while (!rest.empty()) {
    size_t cut = rest.size();
    if (cut > 80) {
      size_t comma = rest.find_last_of(',', 79);
      cut = comma == std::string::npos ? 79 : comma + 1;
    }
    trace1(rest.substr(0, cut).c_str());
    rest.erase(0, cut);
  }
}
