// gridgrade: grades grids by the means a player needs to solve them, at clue thresholds.
//   gridgrade [-t PCT] CODE...        built-in grids by code ("all": the ten)
//   gridgrade [-t PCT] -l LEVEL -f FILE   the plain definition lines of a file, at a level
// Without -t every threshold from 75 to 100 is graded, and the grading rules are checked:
// the exit code is 1 when some grid is missing or breaks them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "grid/builtin.h"
#include "lib/txtlist.h"
#include "tools/gridcount.h"
#include "tools/gridgrade.h"

namespace {

struct options {
  int pct = 0;    // 0: every threshold
  int level = 0;  // of a file's grid
  const char* file = nullptr;
  std::vector<std::string> codes;
};

int usage() {
  std::fprintf(stderr, "usage: gridgrade [-t PCT] (CODE... | all | -l LEVEL -f FILE)\n");
  return 2;
}

// A number within lo..hi; 0 for anything else.
int parsenum(const char* s, int lo, int hi) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  return (end != s && *end == 0 && v >= lo && v <= hi) ? int(v) : 0;
}

int levelof(const char* code) {
  for (int i = 0; i < storedgridcount; i++)
    if (!std::strcmp(storedgrids[i].code, code)) return storedgrids[i].level;
  return 0;
}

// Grades one grid at the thresholds asked for; 1 when it keeps the grading rules.
int check(const options& o, const char* name, int level, const txtlist* lines) {
  std::vector<gradeinfo> grades;
  for (int pct = o.pct ? o.pct : 75; pct <= (o.pct ? o.pct : 100); pct++) {
    grades.push_back(lines ? gradelines(name, *lines, level, pct) : gradecode(name, pct));
    std::fputs(gradereport(name, grades.back()).c_str(), stdout);
    if (!grades.back().loaded) return 0;
  }
  if (o.pct) return 1;
  std::string faults = gradefaults(name, level, grades);
  std::fputs(faults.c_str(), stdout);
  return faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
  options o;
  for (int i = 1; i < argc; i++) {
    if (!std::strcmp(argv[i], "-t") && i + 1 < argc) {
      if (!(o.pct = parsenum(argv[++i], 1, 200))) return usage();
    } else if (!std::strcmp(argv[i], "-l") && i + 1 < argc) {
      if (!(o.level = parsenum(argv[++i], 1, 7))) return usage();
    } else if (!std::strcmp(argv[i], "-f") && i + 1 < argc) {
      o.file = argv[++i];
    } else if (argv[i][0] == '-') {
      return usage();
    } else {
      o.codes.push_back(argv[i]);
    }
  }
  if (o.file) {
    txtlist lines;
    if (!o.level) return usage();
    if (!readdeffile(o.file, lines)) {
      std::fprintf(stderr, "gridgrade: cannot read %s\n", o.file);
      return 1;
    }
    return check(o, o.file, o.level, &lines) ? 0 : 1;
  }
  if (o.codes.empty()) return usage();
  if (o.codes.size() == 1 && o.codes[0] == "all") {
    o.codes.clear();
    for (int i = 0; i < storedgridcount; i++) o.codes.push_back(storedgrids[i].code);
  }
  int good = 1;
  for (const std::string& c : o.codes) good &= check(o, c.c_str(), levelof(c.c_str()), nullptr);
  return good ? 0 : 1;
}
