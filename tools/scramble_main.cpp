// scramble: prints the stored form of each plain text as a C literal, ready to paste into the
// game's sources. The texts are the arguments, or else the lines of the standard input.
//   scramble "Tessak demo" "Voulez-vous sauvegarder ?"
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/scramble.h"

namespace {

int put(const std::string& plain) {
  std::string stored = scramble(plain);
  if (stored.empty() && !plain.empty()) {
    std::fprintf(stderr, "scramble: longer than 151 bytes: %s\n", plain.c_str());
    return 1;
  }
  std::printf("%s\n", cliteral(stored).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int failed = 0;
  for (int i = 1; i < argc; i++) failed |= put(argv[i]);
  if (argc > 1) return failed;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    failed |= put(line);
  }
  return failed;
}
