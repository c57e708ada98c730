#include "lattice/gridlines.h"

#include "lattice/hexpos.h"
#include "lattice/reltabs.h"
#include "lattice/topowalk.h"
#include "lib/txt.h"

// Index 0, 1 or 2 for an edge ending in ":A", ":B" or ":C" (ignoring case), else -1.
static int edgedir(const char* e) {
  int n = 0;
  while (e[n]) n++;
  if (n < 2 || e[n - 2] != ':') return -1;
  char c = e[n - 1];
  if (c >= 'a' && c <= 'c') c = static_cast<char>(c - 32);
  return c >= 'A' && c <= 'C' ? c - 'A' : -1;
}

// Puts every relative edge of the table at every full hexagon into the list of its
// direction, in order: spokes only once each, sides with their repeats. The lists are
// sorted once at the end, which leaves them as inserting each edge in its place would:
// equal edges in reverse order.
static void collectedges(const txtlist& full, const txt& table, txtlist* lists, int uniq) {
  txt e;
  forelems(full, [&](const char* p) {
    foritems(txtstr(table), [&](const char* rel) {
      relat(e, p, rel);
      int d = edgedir(txtstr(e));
      if (d < 0) return;
      if (uniq)
        lstadduniq(lists[d], txtstr(e));
      else
        lstadd(lists[d], txtstr(e));
    });
  });
  for (int d = 0; d < 3; d++) lstsort(lists[d]);
}

void gridlines(const txtlist& full, txtlist& inner, txtlist& boundary) {
  txtlist spokes[3], sides[3];
  collectedges(full, relspokes, spokes, 1);
  collectedges(full, reledges, sides, 0);
  lstclear(inner);
  lstclear(boundary);
  for (int d = 0; d < 3; d++) {
    linefold(spokes[d], sides[d]);
    linemerge(spokes[d]);
    linemerge(sides[d]);
  }
  for (int d = 0; d < 3; d++) lstmoveall(inner, spokes[d]);
  for (int d = 0; d < 3; d++) lstmoveall(boundary, sides[d]);
}

void linefold(txtlist& spokes, txtlist& sides) {
  for (int k = lstcount(sides); k >= 1; k--)
    if (lstfind(spokes, lstget(sides, k))) lstdel(sides, k);
  int k = lstcount(sides);
  while (k >= 2) {
    txt side;
    txtset(side, lstget(sides, k));
    if (txteq(side, lstget(sides, k - 1))) {
      lstins(spokes, txtstr(side));
      lstdel(sides, k);
      lstdel(sides, k - 1);
      k -= 2;
    } else {
      k--;
    }
  }
  lstsortuniq(spokes);
  lstsortuniq(sides);
}

// out := the point where the run ends, in long form, followed by a colon.
static void runend(txt& out, const char* run) {
  txt path;
  txtset(path, run);
  txtrepl(path, ":", "");
  hexposparse(scratchpos, txtstr(path));
  pathlong(scratchpos, out);
  txtcat(out, ":");
}

// One pass from the last element to the first; 1 when it joined two runs.
static int mergepass(txtlist& l) {
  int joined = 0;
  txt end, run;
  for (int k = lstcount(l); k >= 1; k--) {
    const char* e = lstget(l, k);
    if (!e) continue;
    runend(end, e);
    int i = lstfindpre(l, txtstr(end));
    if (!i) continue;
    const char* next = lstget(l, i);
    while (*next == ' ') next++;
    txtset2(run, e, next + txtlen(end));
    lstput(l, k, txtstr(run));
    lstdel(l, i);
    joined = 1;
  }
  return joined;
}

void linemerge(txtlist& l) {
  lstsort(l);
  while (mergepass(l)) {
  }
}
