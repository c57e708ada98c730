#include "lattice/gridlines.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lattice/hexpos.h"
#include "lattice/reltabs.h"
#include "lattice/topowalk.h"
#include "lib/ctextsearch.h"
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
// Spokes met before are told by a set of their names beside the lists (as lstadduniq finds
// them: ignoring case, the empty name never), which leaves the lists without an index to
// keep up while they grow and are sorted; a name has one direction, so one set serves all.
static void collectedges(const txtlist& full, const txt& table, txtlist* lists, int uniq) {
  txt e;
  std::unordered_set<std::string> met;
  std::string key;
  forelems(full, [&](const char* p) {
    foritems(txtstr(table), [&](const char* rel) {
      relat(e, p, rel);
      int d = edgedir(txtstr(e));
      if (d < 0) return;
      if (uniq && *txtstr(e)) {
        key.assign(txtstr(e));
        for (char& c : key)
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (!met.insert(key).second) return;
      }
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

// The elements of a list taken out in order, as the caller's heap texts; the list ends empty.
static std::vector<char*> popall(txtlist& l) {
  std::vector<char*> v;
  v.reserve(size_t(lstcount(l)));
  while (lstany(l)) v.push_back(lstpopnew(l));
  return v;
}

// The sides are taken out of their list and worked on by place (the walks go from the last
// element, which the list would reach by walking from its head every time); the survivors go
// back in their order.
void linefold(txtlist& spokes, txtlist& sides) {
  std::vector<char*> v = popall(sides);
  size_t kept = 0;
  for (char* s : v) {
    if (lstfind(spokes, s))
      freebuf(s);
    else
      v[kept++] = s;
  }
  v.resize(kept);
  std::vector<char*> pairs;  // each pair's second copy, in the order the walk meets them
  for (size_t k = v.size(); k >= 2;) {
    if (sameci(v[k - 1], v[k - 2])) {
      pairs.push_back(v[k - 1]);
      freebuf(v[k - 2]);
      v[k - 1] = v[k - 2] = nullptr;
      k -= 2;
    } else {
      k--;
    }
  }
  for (char* s : v)
    if (s) lstaddown(sides, s);
  // Inserting each in sorted place puts it before the equal ones inserted earlier; appended
  // last first, equal texts stand in that same order for the sort below.
  for (size_t i = pairs.size(); i > 0; i--) lstaddown(spokes, pairs[i - 1]);
  lstsortuniq(spokes);
  lstsortuniq(sides);
}

// out := the point where the run ends, in long form, followed by a colon.
static void runend(txt& out, const char* run) {
  std::string path(run);
  size_t colon = path.find(':');
  if (colon != std::string::npos) path.erase(colon, 1);
  hexposparse(scratchpos, path.c_str());
  pathlong(scratchpos, out);
  txtcat(out, ":");
}

int linepass(txtlist& l) {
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

// The point of a one-step edge 'P:L' and a colon, when P is a long name in capitals (letters
// A to F) and L one of A, B or C, the same letter as before (letter 0 takes any); else empty.
static std::string edgestart(const char* e, char& letter) {
  size_t n = 0;
  while (e[n] >= 'A' && e[n] <= 'F') n++;
  char l = e[n] == ':' ? e[n + 1] : 0;
  if (l < 'A' || l > 'C' || e[n + 2] || (letter && l != letter)) return std::string();
  letter = l;
  return std::string(e, n + 1);
}

// The joins of the passes for a sorted list of one-step edges along one letter, no two from
// the same point: each edge goes on to the one that starts where it ends, so the passes end
// with one run for each chain of edges, at the place of its first edge, its letter repeated
// for each edge. Each end is worked out once instead of once a pass. 0, the list untouched,
// for any other list.
static int linechains(txtlist& l) {
  std::vector<const char*> v;
  v.reserve(size_t(lstcount(l)));
  for (txtnode* n = l.head; n; n = n->next) v.push_back(n->text);
  char letter = 0;
  std::unordered_map<std::string, size_t> bystart;
  bystart.reserve(v.size());
  for (size_t i = 0; i < v.size(); i++) {
    std::string start = edgestart(v[i], letter);
    if (start.empty() || !bystart.try_emplace(start, i).second) return 0;
  }
  std::vector<size_t> next(v.size(), v.size());
  std::vector<char> continues(v.size(), 0);
  txt end;
  for (size_t i = 0; i < v.size(); i++) {
    runend(end, v[i]);
    auto it = bystart.find(txtstr(end));
    if (it == bystart.end()) continue;
    if (continues[it->second]) return 0;  // two edges ending at one point: not a line
    next[i] = it->second;
    continues[it->second] = 1;
  }
  txtlist runs;
  std::string run;
  size_t covered = 0;
  for (size_t i = 0; i < v.size(); i++) {
    if (continues[i]) continue;
    run.assign(v[i]);
    covered++;
    for (size_t j = next[i]; j < v.size() && covered <= v.size(); j = next[j], covered++)
      run.push_back(letter);
    lstadd(runs, run.c_str());
  }
  if (covered != v.size()) return 0;  // a loop of edges, which has no first edge
  lstclear(l);
  lstmoveall(l, runs);
  return 1;
}

void linemerge(txtlist& l) {
  lstsort(l);
  if (linechains(l)) return;
  while (linepass(l)) {
  }
}
