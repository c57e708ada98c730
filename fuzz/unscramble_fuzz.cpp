// The unscrambler of stored texts and its variants, on any text: the result stays within
// the shared buffer and the variants keep the text's length.
#include <cstring>
#include <string>

#include "fuzz/fuzz_fixture.h"
#include "lib/unscramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string s = fuzztext(data, size);
  fuzzcheck(strlen(unscramble(s.c_str())) < unscrsize);
  fuzzcheck(strlen(unscramble(s.c_str())) == std::min(s.size(), size_t(unscrsize - 1)));
  for (char* (*op)(char*) : {substitute, halfrev, interleave, unscrvar1, unscrvar2, unscrvar3}) {
    std::string t = s;
    fuzzcheck(strlen(op(t.data())) == s.size());
  }
  return 0;
}
