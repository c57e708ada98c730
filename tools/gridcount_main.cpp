// gridcount: counts the solutions of grids at clue thresholds, stopping at two.
//   gridcount [-v] [-t PCT] CODE...   built-in grids by code ("all": the ten)
//   gridcount [-v] [-t PCT] -f FILE   the plain definition lines of a file
// Without -t every threshold from 75 to 100 is counted. -v also prints the figure with the
// givens shown and the values of the solution. The exit code is 1 when some grid is missing
// or has no solution or more than one at some threshold.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "grid/builtin.h"
#include "lib/txtlist.h"
#include "tools/gridcount.h"

namespace {

struct options {
  int verbose = 0;
  int pct = 0;  // 0: every threshold
  const char* file = nullptr;
  std::vector<std::string> codes;
};

int usage() {
  std::fprintf(stderr, "usage: gridcount [-v] [-t PCT] (CODE... | all | -f FILE)\n");
  return 2;
}

void printsolution(const gridcountinfo& info) {
  std::string vals;
  for (int v : info.solution) vals += char('0' + v);
  std::printf("%ssolution: %s\n", info.figure.c_str(), vals.c_str());
}

// A threshold in per cent, 1..200; 0 for anything else (not a number, out of range).
int parsepct(const char* s) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  return (end != s && *end == 0 && v >= 1 && v <= 200) ? int(v) : 0;
}

// Counts one grid at the thresholds asked for; 1 when it has one solution at each.
// A grid without a cell (an empty definition file) is no puzzle: it fails.
int check(const options& o, const char* name, const txtlist* lines) {
  int good = 1;
  for (int pct = o.pct ? o.pct : 75; pct <= (o.pct ? o.pct : 100); pct++) {
    gridcountinfo info = lines ? gridcountlines(name, *lines, pct) : gridcountcode(name, pct);
    std::fputs(gridcountreport(name, info).c_str(), stdout);
    if (o.verbose && info.loaded) printsolution(info);
    if (info.solutions != 1 || info.cells == 0) good = 0;
    if (!info.loaded || info.cells == 0) break;
  }
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  options o;
  for (int i = 1; i < argc; i++) {
    if (!std::strcmp(argv[i], "-v")) o.verbose = 1;
    else if (!std::strcmp(argv[i], "-t") && i + 1 < argc) {
      if (!(o.pct = parsepct(argv[++i]))) return usage();
    }
    else if (!std::strcmp(argv[i], "-f") && i + 1 < argc) o.file = argv[++i];
    else if (argv[i][0] == '-') return usage();
    else o.codes.push_back(argv[i]);
  }
  int good = 1;
  if (o.file) {
    txtlist lines;
    if (!readdeffile(o.file, lines)) {
      std::fprintf(stderr, "gridcount: cannot read %s\n", o.file);
      return 1;
    }
    return check(o, o.file, &lines) ? 0 : 1;
  }
  if (o.codes.empty()) return usage();
  if (o.codes.size() == 1 && o.codes[0] == "all") {
    o.codes.clear();
    for (int i = 0; i < storedgridcount; i++) o.codes.push_back(storedgrids[i].code);
  }
  for (const std::string& c : o.codes) good &= check(o, c.c_str(), nullptr);
  return good ? 0 : 1;
}
