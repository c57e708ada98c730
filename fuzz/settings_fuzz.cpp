// The settings and progress file as a player or another program may leave it. Read and
// written, then read and written again, the second file holds the lines of the first: what
// the game writes it reads back unchanged. Only lines equal but for case (kept "usr" lines)
// may trade places, as the reading sorts equal lines into reverse order; a third file is
// then the first again.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/gamechrono.h"
#include "app/messages.h"
#include "app/settings.h"
#include "app/shellvals.h"
#include "fuzz/fuzz_fixture.h"
#include "lib/chrono.h"
#include "screen/shellstate.h"

namespace fs = std::filesystem;

namespace {

// The start values of everything the file sets, as the game has them before reading.
void startvalues() {
  english = 0;
  curgrid = 0;
  cellsize = 40;
  wintop = winleft = 60;
  chronoopt = 1;
  cviz = 0;
  for (chrono& c : gridchronos) chronoreset(c);
}

std::string filebytes() {
  std::ifstream in(settingsfile, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string roundtrip() {
  startvalues();
  readsettings();
  fuzzcheck(writesettings() == 1);
  return filebytes();
}

std::vector<std::string> sortedlines(const std::string& file) {
  std::vector<std::string> lines;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The file lives in a folder of the run's own.
void setup() {
  fuzzinit();
  std::string dir = (fs::temp_directory_path() / "tessak-fuzz-XXXXXX").string();
  if (!mkdtemp(dir.data())) abort();
  fs::current_path(dir);
  strcpy(wintitle, "Tessak demo 169");
  strcpy(settingsfile, "Tessak demo 169.TXT");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (setup(), true);
  (void)ready;
  FILE* f = fopen(settingsfile, "wb");
  fwrite(data, 1, size, f);
  fclose(f);
  std::string first = roundtrip();
  std::string second = roundtrip();
  fuzzcheck(sortedlines(first) == sortedlines(second));
  fuzzcheck(roundtrip() == first);
  return 0;
}
