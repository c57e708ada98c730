#include "tools/gridgrade.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "grid/candidates.h"
#include "grid/gridslot.h"
#include "lattice/digitsets.h"
#include "tools/gridcount.h"

namespace {

constexpr int unlimited = 1 << 30;

int isempty(gridslot& s, int c) { return c > 0 && s.cells[c].value <= 0; }

// The empty cells of hexagon h that can still take v, into w; -1 when h holds v already.
int placesof(gridslot& s, int h, int v, int* w) {
  int count = 0;
  for (int k = 0; k < 6; k++) {
    int n = s.hexes[h].hcell[k];
    if (n <= 0) continue;
    if (s.cells[n].value == v) return -1;
    if (s.cells[n].value <= 0 && (s.cells[n].cands & digitbit(v))) w[count++] = n;
  }
  return count;
}

// 1 when some empty cell has no candidate or some full hexagon no place for a value.
int contradiction(gridslot& s) {
  for (int i = 1; i <= s.ncells; i++)
    if (s.cells[i].value <= 0 && s.cells[i].cands == 0) return 1;
  int w[6];
  for (int h = 1; h <= s.nhex; h++)
    for (int v = 1; v <= 6; v++)
      if (placesof(s, h, v, w) == 0) return 1;
  return 0;
}

int nakedsingle(gridslot& s) {
  for (int i = 1; i <= s.ncells; i++)
    if (s.cells[i].value <= 0 && maskcount(s.cells[i].cands) == 1) {
      placeval(s, i, bitdigit(s.cells[i].cands));
      return 1;
    }
  return 0;
}

int hiddensingle(gridslot& s) {
  int w[6];
  for (int h = 1; h <= s.nhex; h++)
    for (int v = 1; v <= 6; v++)
      if (placesof(s, h, v, w) == 1) {
        placeval(s, w[0], v);
        return 1;
      }
  return 0;
}

int pointing(gridslot& s) {
  int w[6];
  for (int h = 1; h <= s.nhex; h++)
    for (int v = 1; v <= 6; v++) {
      int count = placesof(s, h, v, w);
      if (count >= 2 && strikeshared(s, w, count, digitbit(v))) return 1;
    }
  return 0;
}

// The empty cells of hexagon h into w; their number.
int emptycells(gridslot& s, int h, int* w) {
  int count = 0;
  for (int k = 0; k < 6; k++)
    if (isempty(s, s.hexes[h].hcell[k])) w[count++] = s.hexes[h].hcell[k];
  return count;
}

// Two or three cells of a hexagon, complete or partial, whose candidates are as many values.
int nakedsubset(gridslot& s) {
  int w[6], pick[3];
  for (int h = 1; h <= s.nhex + s.nparthex; h++) {
    int n = emptycells(s, h, w);
    for (int bits = 1; bits < (1 << n); bits++) {
      int size = 0, mask = 0;
      for (int k = 0; k < n; k++)
        if (bits & (1 << k)) {
          if (size < 3) pick[size] = w[k];
          size++;
          mask |= s.cells[w[k]].cands;
        }
      if (size >= 2 && size <= 3 && maskcount(mask) == size && strikeshared(s, pick, size, mask))
        return 1;
    }
  }
  return 0;
}

// Two or three values of a full hexagon whose places are as many cells: those cells lose
// their other candidates.
int hiddensubset(gridslot& s) {
  int w[6], places[7];
  for (int h = 1; h <= s.nhex; h++) {
    int open = 0;  // values not yet held, with their places as a mask of hexagon positions
    for (int v = 1; v <= 6; v++) {
      places[v] = 0;
      if (placesof(s, h, v, w) < 0) continue;
      open |= digitbit(v);
      for (int k = 0; k < 6; k++) {
        int n = s.hexes[h].hcell[k];
        if (isempty(s, n) && (s.cells[n].cands & digitbit(v))) places[v] |= 1 << k;
      }
    }
    for (int vals = 1; vals < 64; vals++) {
      if ((vals & open) != vals || maskcount(vals) < 2 || maskcount(vals) > 3) continue;
      int where = 0;
      for (int v = 1; v <= 6; v++)
        if (vals & digitbit(v)) where |= places[v];
      if (maskcount(where) != maskcount(vals)) continue;
      int struck = 0;
      for (int k = 0; k < 6; k++) {
        if (!(where & (1 << k))) continue;
        int n = s.hexes[h].hcell[k];
        for (int v = 1; v <= 6; v++)
          if (!(vals & digitbit(v))) struck |= strikeval(s, n, v);
      }
      if (struck) return 1;
    }
  }
  return 0;
}

// One step by the simplest means below a trial that makes progress; the means, 0 for none.
int logicstep(gridslot& s) {
  return nakedsingle(s)                        ? gradesingle
         : hiddensingle(s)                     ? gradehidden
         : pointing(s)                         ? gradepointing
         : nakedsubset(s) || hiddensubset(s) ? gradesubset
                                               : 0;
}

// How far the means below a trial get once v is struck from cell c: the candidates left in
// all, fewer being further. The cells are left as they were.
int leftafter(gridslot& s, int c, int v) {
  std::vector<cell> saved(s.cells, s.cells + s.ncells + 1);
  strikeval(s, c, v);
  while (!contradiction(s) && logicstep(s)) {}
  int left = 0;
  for (int i = 1; i <= s.ncells; i++) left += maskcount(s.cells[i].cands);
  std::copy(saved.begin(), saved.end(), s.cells);
  return left;
}

// The candidates refuted within limit forced moves, with their moves, into found; the
// fewest moves of them (limit + 1 when there is none).
int refuted(gridslot& s, int limit, std::vector<std::array<int, 3>>& found) {
  int best = limit + 1;
  found.clear();
  for (int i = 1; i <= s.ncells; i++) {
    if (s.cells[i].value > 0 || maskcount(s.cells[i].cands) < 2) continue;
    for (int v = 1; v <= 6; v++) {
      if (!(s.cells[i].cands & digitbit(v))) continue;
      int moves = refutation(s, i, v, limit);
      if (moves < 0) continue;
      best = std::min(best, moves);
      found.push_back({i, v, moves});
    }
  }
  return best;
}

// A trial, struck: of the candidates refuted within the short limit, the one that lets the
// simpler means go furthest (a player tries the short ones and keeps the one that opens the
// grid); when none is that short, the one refuted in the fewest moves. 0 when no candidate
// is refuted at all.
int trial(gridslot& s, std::vector<int>& trials) {
  std::vector<std::array<int, 3>> found;
  std::array<int, 3> pick{};
  if (refuted(s, maxrefutation, found) <= maxrefutation) {
    for (int k = 0, fewest = unlimited; k < int(found.size()); k++) {
      int left = leftafter(s, found[k][0], found[k][1]);
      if (left < fewest) fewest = left, pick = found[k];
    }
  } else {
    int best = refuted(s, unlimited - 1, found);
    for (auto& f : found)
      if (!pick[0] && f[2] == best) pick = f;
  }
  if (!pick[0]) return 0;
  strikeval(s, pick[0], pick[1]);
  trials.push_back(pick[2]);
  return 1;
}

int filled(gridslot& s) {
  for (int i = 1; i <= s.ncells; i++)
    if (s.cells[i].value <= 0) return 0;
  return 1;
}

gradeinfo gradeloaded(gridslot* s, int pct) {
  if (!s) return gradeinfo{};
  int played = s->threshpct;
  gradeinfo info = gradeslot(*s, pct ? pct : played);
  info.played = played;
  return info;
}

}  // namespace

int refutation(gridslot& s, int c, int v, int limit) {
  std::vector<cell> saved(s.cells, s.cells + s.ncells + 1);
  placeval(s, c, v);
  int moves = 0, refuted = 0;
  while (moves <= limit) {
    if (contradiction(s)) {
      refuted = 1;
      break;
    }
    if (!nakedsingle(s) && !hiddensingle(s)) break;
    moves++;
  }
  std::copy(saved.begin(), saved.end(), s.cells);
  return refuted ? moves : -1;
}

gradeinfo gradeslot(gridslot& s, int pct) {
  gradeinfo info;
  info.loaded = 1;
  info.threshold = pct;
  showgivens(s, pct);
  if (contradiction(s)) {
    info.grade = gradestuck;
    return info;
  }
  while (!filled(s)) {
    int means = logicstep(s);
    if (!means) means = trial(s, info.trials) ? gradetrial : gradestuck;
    info.uses[means]++;
    info.grade = std::max(info.grade, means);
    if (means == gradestuck || contradiction(s)) {
      info.grade = gradestuck;
      break;
    }
    info.steps++;
  }
  return info;
}

gradeinfo gradecode(const char* code, int pct) { return gradeloaded(loadworkcode(code), pct); }

gradeinfo gradelines(const char* name, const txtlist& lines, int level, int pct) {
  return gradeloaded(&loadworklines(name, lines, level), pct);
}

std::string gradereport(const char* name, const gradeinfo& info) {
  if (!info.loaded) return std::string(name) + ": no such grid\n";
  char line[200];
  std::snprintf(line, sizeof line, "%s at %d%%%s: grade %d, %d steps (%d %d %d %d %d), %d trials",
                name, info.threshold, info.threshold == info.played ? " (played)" : "",
                info.grade, info.steps, info.uses[gradesingle], info.uses[gradehidden],
                info.uses[gradepointing], info.uses[gradesubset], info.uses[gradetrial],
                int(info.trials.size()));
  std::string out = line;
  for (size_t k = 0; k < info.trials.size(); k++)
    out += (k ? "," : " refuted in ") + std::to_string(info.trials[k]);
  if (!info.trials.empty()) out += " moves";
  if (info.grade == gradestuck) out += ", unsolved";
  return out + "\n";
}

std::string gradefaults(const char* name, int level, const std::vector<gradeinfo>& grades) {
  std::string out;
  char line[200];
  for (const gradeinfo& g : grades) {
    if (!g.loaded) return std::string(name) + ": no such grid\n";
    if (g.threshold == g.played && g.grade != level)
      std::snprintf(line, sizeof line, "%s: grade %d where it is played (%d%%), level %d\n", name,
                    g.grade, g.played, level);
    else if (g.threshold < g.played && g.grade > level)
      std::snprintf(line, sizeof line, "%s: grade %d at %d%%, above its level %d\n", name,
                    g.grade, g.threshold, level);
    else if (g.threshold == g.played && level == gradetrial &&
             (int(g.trials.size()) > maxtrials ||
              *std::max_element(g.trials.begin(), g.trials.end()) > maxrefutation))
      std::snprintf(line, sizeof line, "%s: %d trials where it is played, at most %d refuted in "
                    "at most %d moves each\n", name, int(g.trials.size()), maxtrials, maxrefutation);
    else
      continue;
    out += line;
  }
  return out;
}
