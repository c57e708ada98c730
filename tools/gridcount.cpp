#include "tools/gridcount.h"

#include <algorithm>
#include <cstdio>

#include "grid/builtin.h"
#include "grid/candidates.h"
#include "grid/cellvals.h"
#include "grid/derived.h"
#include "grid/geometry.h"
#include "grid/gridslot.h"
#include "grid/levels.h"
#include "grid/refresh.h"
#include "lattice/digitsets.h"
#include "lib/listfiles.h"

namespace {

// The slot the tool works in: not the playing slot, so a test can count beside a game.
constexpr int workslot = 15;

struct searchstate {
  gridslot& s;
  int limit;
  std::vector<int>* first;
  int found = 0;
};

// Two filled cells that share a hexagon with the same value: no solution can follow.
int conflicting(gridslot& s) {
  for (int i = 1; i <= s.ncells; i++) {
    int v = s.cells[i].value;
    if (v <= 0) continue;
    for (int k = 0; k < 12; k++) {
      int n = s.nbrtab[i].nbr[k];
      if (n > 0 && s.cells[n].value == v) return 1;
    }
  }
  return 0;
}

// One pass over the full hexagons: a value with no place left fails (0), a value with one
// place is written there, a value with two or three places is struck from their common
// neighbours. changed := 1 when anything moved.
int hexpass(gridslot& s, int& changed) {
  for (int h = 1; h <= s.nhex; h++) {
    for (int v = 1; v <= 6; v++) {
      int w[6], count = 0, held = 0;
      for (int k = 0; k < 6; k++) {
        int n = s.hexes[h].hcell[k];
        if (n <= 0) continue;
        if (s.cells[n].value == v) held = 1;
        if (s.cells[n].value <= 0 && (s.cells[n].cands & digitbit(v))) w[count++] = n;
      }
      if (held) continue;
      if (count == 0) return 0;
      if (count == 1) {
        placeval(s, w[0], v);
        changed = 1;
      } else if (count <= 3 && strikeshared(s, w, count, digitbit(v))) {
        changed = 1;
      }
    }
  }
  return 1;
}

// Values forced by the candidates: a cell with one candidate left, then the places left in
// the full hexagons. 0 when some cell or hexagon has no way left.
int forcedstep(gridslot& s, int& changed) {
  changed = 0;
  for (int i = 1; i <= s.ncells; i++) {
    cell& c = s.cells[i];
    if (c.value > 0) continue;
    if (c.cands == 0) return 0;
    if (maskcount(c.cands) == 1) {
      placeval(s, i, bitdigit(c.cands));
      changed = 1;
    }
  }
  if (changed) return 1;
  return hexpass(s, changed);
}

// Where to branch: the empty cell with the fewest candidates, or, when fewer, the places
// left for a value in a full hexagon. The choices are written to cells and values; none
// when every cell is filled.
void branchon(gridslot& s, std::vector<int>& cells, std::vector<int>& values) {
  cells.clear();
  values.clear();
  int best = 0, fewest = 7;
  for (int i = 1; i <= s.ncells; i++) {
    if (s.cells[i].value > 0) continue;
    int n = maskcount(s.cells[i].cands);
    if (n < fewest) best = i, fewest = n;
  }
  if (best == 0) return;
  int besth = 0, bestv = 0;
  for (int h = 1; h <= s.nhex && fewest > 2; h++) {
    for (int v = 1; v <= 6; v++) {
      int count = 0;
      for (int k = 0; k < 6; k++) {
        int n = s.hexes[h].hcell[k];
        if (n > 0 && s.cells[n].value <= 0 && (s.cells[n].cands & digitbit(v))) count++;
        if (n > 0 && s.cells[n].value == v) count = 7;
      }
      if (count < fewest) besth = h, bestv = v, fewest = count;
    }
  }
  for (int k = 0; besth && k < 6; k++) {
    int n = s.hexes[besth].hcell[k];
    if (n > 0 && s.cells[n].value <= 0 && (s.cells[n].cands & digitbit(bestv))) {
      cells.push_back(n);
      values.push_back(bestv);
    }
  }
  for (int v = 1; !besth && v <= 6; v++) {
    if (s.cells[best].cands & digitbit(v)) {
      cells.push_back(best);
      values.push_back(v);
    }
  }
}

void search(searchstate& st) {
  gridslot& s = st.s;
  int placed = 1;
  while (placed)
    if (!forcedstep(s, placed)) return;
  std::vector<int> cells, values;
  branchon(s, cells, values);
  if (cells.empty()) {
    if (st.found++ == 0 && st.first) {
      st.first->clear();
      for (int i = 1; i <= s.ncells; i++) st.first->push_back(s.cells[i].value);
    }
    return;
  }
  std::vector<cell> saved(s.cells, s.cells + s.ncells + 1);
  for (size_t k = 0; k < cells.size() && st.found < st.limit; k++) {
    placeval(s, cells[k], values[k]);
    search(st);
    std::copy(saved.begin(), saved.end(), s.cells);
  }
}

std::string figureof(gridslot& s) {
  int minr = 1 << 14, minc = 1 << 14, maxr = 0, maxc = 0;
  for (int i = 1; i <= s.ncells; i++) {
    minr = std::min<int>(minr, s.cells[i].row);
    maxr = std::max<int>(maxr, s.cells[i].row);
    minc = std::min<int>(minc, s.cells[i].col);
    maxc = std::max<int>(maxc, s.cells[i].col);
  }
  if (s.ncells == 0) return "";
  std::vector<std::string> rows(maxr - minr + 1, std::string(maxc - minc + 1, ' '));
  for (int i = 1; i <= s.ncells; i++) {
    const cell& c = s.cells[i];
    rows[c.row - minr][c.col - minc] = c.given ? char('0' + c.value) : '.';
  }
  std::string out;
  for (std::string& r : rows) {
    while (!r.empty() && r.back() == ' ') r.pop_back();
    out += r + "\n";
  }
  return out;
}

gridcountinfo describe(gridslot& s, int pct) {
  gridcountinfo info;
  info.loaded = 1;
  info.threshold = pct;
  showgivens(s, pct);
  info.cells = s.ncells;
  info.fullhexes = s.nhex;
  info.parthexes = s.nparthex;
  info.givens = countgivens(s);
  info.figure = figureof(s);
  info.solutions = countsolutions(s, 2, &info.solution);
  return info;
}

}  // namespace

int sharehex(gridslot& s, int c, int n) {
  for (int k = 0; k < 12; k++)
    if (s.nbrtab[c].nbr[k] == n) return 1;
  return 0;
}

int strikeshared(gridslot& s, const int* w, int n, int mask) {
  int struck = 0;
  for (int k = 0; k < 12; k++) {
    int c = s.nbrtab[w[0]].nbr[k];
    if (c <= 0 || s.cells[c].value > 0) continue;
    int common = 1;
    for (int j = 1; j < n && common; j++) common = c != w[j] && sharehex(s, w[j], c);
    for (int v = 1; common && v <= 6; v++)
      if (mask & digitbit(v)) struck |= strikeval(s, c, v);
  }
  return struck;
}

void showgivens(gridslot& s, int pct) {
  gridrefresh(s);
  s.threshpct = static_cast<int16_t>(pct);
  revealgivens(s);
  needhexcells(s);
  ftbco(s);
  calccands(s);
}

int countsolutions(gridslot& s, int limit, std::vector<int>* first) {
  if (!s.okcellarr || !s.oknbrs || !s.okhexcells || conflicting(s)) return 0;
  std::vector<cell> saved(s.cells, s.cells + s.ncells + 1);
  searchstate st{s, limit, first};
  search(st);
  std::copy(saved.begin(), saved.end(), s.cells);
  return st.found < limit ? st.found : limit;
}

gridslot* loadworkcode(const char* code) {
  initmodes();
  return loadgrid(workslot, code) ? &gridslots[workslot] : nullptr;
}

gridslot& loadworklines(const char* name, const txtlist& lines, int level) {
  initmodes();
  gridslot& s = gridslots[workslot];
  slotreset(s);  // a file's grid is always built afresh
  slotloadlines(s, name, lines, level);
  return s;
}

gridcountinfo gridcountcode(const char* code, int pct) {
  gridslot* s = loadworkcode(code);
  return s ? describe(*s, pct) : gridcountinfo{};
}

gridcountinfo gridcountlines(const char* name, const txtlist& lines, int pct) {
  return describe(loadworklines(name, lines, 0), pct);
}

int readdeffile(const char* path, txtlist& lines) {
  lstclear(lines);
  FILE* f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return 0;
  std::fclose(f);
  lstload(lines, path);
  return 1;
}

std::string gridcountreport(const char* name, const gridcountinfo& info) {
  if (!info.loaded) return std::string(name) + ": no such grid\n";
  if (info.cells == 0) return std::string(name) + ": holds no cell\n";
  char head[200];
  std::snprintf(head, sizeof head,
                "%s at %d%%: %d cells, %d full and %d partial hexagons, %d givens shown, %s\n",
                name, info.threshold, info.cells, info.fullhexes, info.parthexes, info.givens,
                info.solutions == 0   ? "no solution"
                : info.solutions == 1 ? "one solution"
                                      : "more than one solution");
  return head;
}
