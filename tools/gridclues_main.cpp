// gridclues: remakes the clues of a grid so that it is graded at its level where it is played
// (for level 6: within the trial limits), keeping its figure, its solution and its number of
// definition lines, with one solution at every threshold. Prints the new definition lines.
//   gridclues -l LEVEL [-s SEED] FILE
// The clues shown where the grid is played are searched for: while the grid is too hard, the
// clue that helps most among a few drawn at random is added; then clues are taken away, in
// random order, as long as the grid stays as hard as its level asks. A clue taken away is
// kept as help at the next lower threshold; the help below the played threshold stays.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "grid/gridnames.h"
#include "grid/gridslot.h"
#include "lib/txt.h"
#include "lib/txtlist.h"
#include "tools/gridcount.h"
#include "tools/gridgrade.h"

namespace {

constexpr int maxline = 150;  // a stored line holds at most 151 bytes
constexpr int drawn = 12;     // clues weighed for each addition

struct gridplan {
  std::vector<std::string> figure;  // the definition lines before the first level section
  int cluelines = 0;
  int level = 0;
  int played = 0;                 // threshold the grid is played at
  std::vector<std::string> names;  // clue token of cell c (index c - 1) without its level
  std::vector<int> levels;         // clue level of each cell, 0 for none
};

// The lines of a plan: the figure, then the clues from the highest level down, spread
// evenly over the clue lines; a line opens with its level section.
std::vector<std::string> linesof(const gridplan& p) {
  std::vector<std::pair<int, int>> clues;  // level, cell
  for (size_t c = 0; c < p.levels.size(); c++)
    if (p.levels[c]) clues.emplace_back(-p.levels[c], int(c));
  std::sort(clues.begin(), clues.end());
  std::vector<std::string> out = p.figure;
  size_t per = (clues.size() + p.cluelines - 1) / p.cluelines, k = 0;
  for (int line = 0; line < p.cluelines; line++) {
    std::string text;
    int section = 0;
    for (size_t n = 0; n < per && k < clues.size(); n++, k++) {
      std::string item;
      if (-clues[k].first != section) {
        section = -clues[k].first;
        item = "%";
        item += std::to_string(section);
        item += ",";
      }
      item += p.names[clues[k].second];
      item += ",";
      if (text.size() + item.size() > maxline) break;
      text += item;
    }
    out.push_back(text.empty() ? "%100," : text);
  }
  if (k < clues.size()) out.clear();  // does not fit
  return out;
}

void listof(const std::vector<std::string>& lines, txtlist& l) {
  lstclear(l);
  for (const std::string& s : lines) lstadd(l, s.c_str());
}

// How far a plan is from its aim: 0 when it is graded at its level (within the trial limits)
// with one solution; larger the harder it is beyond that; -1 when it is too easy.
int distance(const gridplan& p) {
  std::vector<std::string> lines = linesof(p);
  if (lines.empty()) return 1 << 20;
  txtlist l;
  listof(lines, l);
  if (gridcountlines("plan", l, 100).solutions != 1) return 1 << 20;
  gradeinfo g = gradelines("plan", l, p.level, p.played);
  if (g.grade < p.level) return -1;
  if (g.grade > gradetrial) return 1 << 16;
  int d = g.grade > p.level ? 1000 : 0;
  if (p.level == gradetrial) {
    d += 10 * std::max(0, int(g.trials.size()) - maxtrials);
    for (int t : g.trials) d += std::max(0, t - maxrefutation);
  }
  return d;
}

int makeplan(const char* path, int level, gridplan& p) {
  txtlist lines;
  if (!readdeffile(path, lines)) return 0;
  int n = lstcount(lines);
  for (int k = 1; k <= n && !std::strchr(lstget(lines, k), '%'); k++)
    p.figure.push_back(lstget(lines, k));
  p.cluelines = n - int(p.figure.size());
  p.level = level;
  gridcountinfo info = gridcountlines(path, lines, 100);
  if (info.solutions != 1 || p.cluelines < 1) return 0;
  gridslot& s = loadworklines(path, lines, level);
  p.played = s.threshpct;
  showgivens(s, 100);
  for (int c = 1; c <= s.ncells; c++) {
    txt name;
    txtset(name, lstget(s.cellnames, c));
    shortname(name);  // 'AAB:AB' -> 'A2BW'
    p.names.push_back(std::string(txtstr(name)) + char('O' + info.solution[c - 1]) + "J");
    p.levels.push_back(s.cells[c].cluelevel);
  }
  return 1;
}

// Shows more clues where the grid is played until it is no harder than its level asks.
int addclues(gridplan& p, std::mt19937& rng) {
  int d = distance(p);
  while (d > 0) {
    std::vector<int> hidden;
    for (size_t c = 0; c < p.levels.size(); c++)
      if (p.levels[c] < p.played) hidden.push_back(int(c));
    if (hidden.empty()) return 0;
    std::shuffle(hidden.begin(), hidden.end(), rng);
    int best = d, bestc = -1;
    for (int k = 0; k < drawn && k < int(hidden.size()); k++) {
      int was = p.levels[hidden[k]];
      p.levels[hidden[k]] = p.played;
      int now = distance(p);
      p.levels[hidden[k]] = was;
      if (now >= 0 && (bestc < 0 || now < best)) best = now, bestc = hidden[k];
    }
    if (bestc < 0) return 0;
    p.levels[bestc] = p.played;
    d = best;
    std::fprintf(stderr, "gridclues: clue added, %d to go\n", d);
  }
  return d == 0;
}

// Takes clues away where the grid is played while it stays graded at its level.
void dropclues(gridplan& p, std::mt19937& rng) {
  std::vector<int> shown;
  for (size_t c = 0; c < p.levels.size(); c++)
    if (p.levels[c] >= p.played) shown.push_back(int(c));
  std::shuffle(shown.begin(), shown.end(), rng);
  for (int c : shown) {
    int was = p.levels[c];
    p.levels[c] = p.played - 5;
    if (distance(p) != 0) p.levels[c] = was;
    else std::fprintf(stderr, "gridclues: clue dropped\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  int level = 0;
  unsigned seed = 1;
  const char* file = nullptr;
  for (int i = 1; i < argc; i++) {
    if (!std::strcmp(argv[i], "-l") && i + 1 < argc) level = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "-s") && i + 1 < argc) seed = unsigned(std::atoi(argv[++i]));
    else file = argv[i];
  }
  gridplan p;
  if (!file || level < gradesingle || level > gradetrial) {
    std::fprintf(stderr, "usage: gridclues -l LEVEL [-s SEED] FILE\n");
    return 2;
  }
  if (!makeplan(file, level, p)) {
    std::fprintf(stderr, "gridclues: %s is not a grid with one solution\n", file);
    return 1;
  }
  std::mt19937 rng(seed);
  if (!addclues(p, rng)) {
    std::fprintf(stderr, "gridclues: no clue set found\n");
    return 1;
  }
  dropclues(p, rng);
  for (const std::string& line : linesof(p)) std::printf("%s\n", line.c_str());
  return 0;
}
