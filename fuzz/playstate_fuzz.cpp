// The saved play-state text, on every built-in grid (the first byte picks the grid). A text
// read and written back, then read and written once more, gives the same text.
#include <string>
#include <vector>

#include "fuzz/fuzz_fixture.h"
#include "grid/builtin.h"
#include "grid/gridslot.h"
#include "grid/playstate.h"
#include "grid/refresh.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

namespace {

const int firstslot = 2;  // slots 0 and 1 belong to play and the rules pages

// Each built-in grid in a slot of its own, with its play state as loaded.
std::vector<std::string>& loaded() {
  static std::vector<std::string> fresh;
  if (!fresh.empty()) return fresh;
  fuzzinit();
  for (int i = 0; i < storedgridcount && firstslot + i < slotcount; i++) {
    if (!loadgrid(firstslot + i, storedgrids[i].code)) abort();
    txt t;
    getplaystate(gridslots[firstslot + i], 3, t);
    fresh.push_back(txtstr(t));
  }
  return fresh;
}

std::string readwrite(grid& g, const std::string& start, const std::string& text) {
  setplaystate(g, start.c_str());
  setplaystate(g, text.c_str());
  lstclear(playjournal);
  txt t;
  getplaystate(g, 3, t);
  return txtstr(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string>& fresh = loaded();
  if (size == 0) return 0;
  int k = data[0] % static_cast<int>(fresh.size());
  grid& g = gridslots[firstslot + k];
  std::string once = readwrite(g, fresh[k], fuzztext(data + 1, size - 1));
  fuzzcheck(readwrite(g, fresh[k], once) == once);
  return 0;
}
