/*
 * Walks a list's chain to build one comparable string, and copies a heap text before freeing its
 * buffer.
 */
#include "tests/lib/txtlist_fixture.h"

#include "lib/txt.h"

std::string lstshow(const txtlist& l) {
  std::string s;
  for (txtnode* p = l.head; p; p = p->next) {
    if (p != l.head) s += '|';
    s += p->text;
  }
  return s;
}

void lstfill(txtlist& l, std::initializer_list<const char*> texts) {
  for (const char* t : texts) lstadd(l, t);
}

std::string took(char* h) {
  std::string s(h);
  freebuf(h);
  return s;
}
