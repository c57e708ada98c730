// The line reader on any bytes: no line holds a line end, a NUL or trailing spaces, or more
// than 32767 bytes, and the reader always comes to the end.
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/fuzz_fixture.h"
#include "lib/lineread.h"
#include "lib/txt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  char end = 0;
  for (size_t lines = 0; !end; lines++) {
    fuzzcheck(lines <= size + 1);
    char* h = readln(f, &end);
    size_t n = strlen(h);
    fuzzcheck(n <= 32767);
    fuzzcheck(!strpbrk(h, "\r\n"));
    fuzzcheck(n == 0 || h[n - 1] != ' ');
    freebuf(h);
  }
  fclose(f);
  return 0;
}
