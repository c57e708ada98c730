// Small helpers shared by the topology analyses: walking comma lists and text lists, and
// naming a relative name at a point.
#pragma once

#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

// Calls fn(item) for every item of a comma list, empty items included (the origin's name
// is empty, so a walk must not stop there). Items are trimmed of spaces; the walk reads a
// copy of the list, cut in place, so fn may change the text the list came from.
template <class F>
void foritems(const char* list, F fn) {
  txt rest;
  txtset(rest, list);
  char* p = txtstr(rest);
  while (*p) {
    char* comma = p + commalen(p);
    int more = *comma == ',';
    char* end = comma;
    while (end > p && end[-1] == ' ') --end;
    *end = 0;
    while (*p == ' ') ++p;
    fn(static_cast<const char*>(p));
    if (!more) return;
    for (p = comma + 1; *p == ' '; ++p) {
    }
  }
}

// Calls fn(element) for every element of a text list, in order. The list must not change
// during the walk.
template <class F>
void forelems(const txtlist& l, F fn) {
  for (const txtnode* n = l.head; n; n = n->next) fn(n->text);
}

// out := the canonical long name of the relative name rel put at the point.
void relat(txt& out, const char* point, const char* rel);
// 1 when the canonical long name of rel at the point is in the list.
int relin(const txtlist& l, const char* point, const char* rel);
