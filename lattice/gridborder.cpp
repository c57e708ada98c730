#include "lattice/gridborder.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "lattice/latnames.h"
#include "lattice/reltabs.h"
#include "lattice/topowalk.h"

// Every cell outside the grid that shares a point with the ring of a full hexagon.
static void bordercands(txtlist& cands, const txtlist& cells, const txtlist& full) {
  lstclear(cands);
  txt c;
  forelems(full, [&](const char* p) {
    foritems(txtstr(relring), [&](const char* rel) {
      relat(c, p, rel);
      if (!lstfind(cells, txtstr(c))) lstadd(cands, txtstr(c));
    });
  });
  lstsortuniq(cands);
}

// The texts of a list in its order, read once (the scans below go from the last element).
static std::vector<const char*> textsof(const txtlist& l) {
  std::vector<const char*> v;
  v.reserve(size_t(lstcount(l)));
  for (txtnode* n = l.head; n; n = n->next) v.push_back(n->text);
  return v;
}

// For each pair of directions, the candidate farthest that way moves to the seeds. The
// scan runs from the last candidate, and only a strictly larger sum replaces the best.
static void borderseeds(txtlist& cands, txtlist& seeds) {
  foritems("AB,BC,CD,DE,EF,FA,", [&](const char* pair) {
    std::vector<const char*> v = textsof(cands);
    int best = 0, at = 1;
    for (int k = int(v.size()); k >= 1; k--) {
      int sum = pathsum(v[size_t(k) - 1], pair);
      if (sum > best) {
        best = sum;
        at = k;
      }
    }
    lstmoveto(cands, seeds, at);
  });
}

// A name as lstfind compares it: ASCII case folded.
static std::string namekey(const char* s) {
  std::string k(s);
  for (char& c : k)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return k;
}

// Moves to the outer ring every candidate reached from the seeds through shared edges. The
// candidates (unique by name, ignoring case) stay in place while the flood marks them, since
// moving each out by its place would walk the list every time; the unreached ones are kept
// in their order at the end, as the moves would have left them.
static void borderflood(txtlist& cands, txtlist& outer) {
  std::vector<const char*> v = textsof(cands);
  std::unordered_map<std::string, size_t> at;
  at.reserve(v.size());
  for (size_t i = 0; i < v.size(); i++) at.try_emplace(namekey(v[i]), i);
  std::vector<char> reached(v.size(), 0);
  txtlist work;
  lstmoveall(work, outer);
  txt cell, nbrs;
  while (lstany(work)) {
    lstpop(work, cell);
    edgenbrs(nbrs, txtstr(cell));
    foritems(txtstr(nbrs), [&](const char* n) {
      auto it = *n ? at.find(namekey(n)) : at.end();  // the empty name is never found
      if (it == at.end() || reached[it->second]) return;
      reached[it->second] = 1;
      lstadd(work, v[it->second]);
    });
    lstadd(outer, txtstr(cell));
  }
  txtlist left;
  for (size_t i = 0; i < v.size(); i++)
    if (!reached[i]) lstadd(left, v[i]);
  lstclear(cands);
  lstmoveall(cands, left);
}

void gridborder(txtlist& holes, txtlist& outer, const txtlist& cells, const txtlist& full) {
  bordercands(holes, cells, full);
  lstclear(outer);
  borderseeds(holes, outer);
  borderflood(holes, outer);
  lstsortuniq(holes);
  lstsortuniq(outer);
}
