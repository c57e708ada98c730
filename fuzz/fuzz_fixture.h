// What every fuzz target shares: the game's tables built once, the fuzzer's bytes as a text,
// and a property that must hold (a broken one stops the run like a crash).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The lattice tables, the digit-set tables and the list of the demo's grids, built once.
void fuzzinit();

// The bytes as a text: a NUL ends it, as it ends every text the game reads.
inline std::string fuzztext(const uint8_t* data, size_t size) {
  std::string s(reinterpret_cast<const char*>(data), size);
  return s.substr(0, s.find('\0'));
}

// A broken property aborts, which libFuzzer reports with the input that broke it; the
// property is told first.
#define fuzzcheck(holds)                                                                     \
  ((holds) ? (void)0                                                                         \
           : (fprintf(stderr, "property broken: %s (%s:%d)\n", #holds, __FILE__, __LINE__), \
              abort()))
