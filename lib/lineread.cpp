#include "lib/lineread.h"

#include <cstring>
#include <string>

#include "lib/txt.h"

// The longest line kept: a text holds at most 32767 bytes.
static const size_t maxline = 32767;

// After CR (or LF), takes the partner byte LF (or CR) of a two-byte line end.
static void eatpartner(FILE* f, int partner) {
  int c = getc(f);
  if (c != partner && c != EOF) ungetc(c, f);
}

// Reads one line's bytes into line; returns the number of bytes read before its end
// (0 with *ended set means the stream had nothing left).
static size_t readbytes(FILE* f, std::string& line, bool* ended) {
  size_t count = 0;
  bool cut = false;  // set by a NUL or by the length limit: the rest of the line is dropped
  for (;;) {
    int c = getc(f);
    if (c == EOF) {
      *ended = true;
      return count;
    }
    if (c == '\n' || c == '\r') {
      eatpartner(f, c == '\n' ? '\r' : '\n');
      return count + 1;
    }
    count++;
    if (c == 0 || line.size() >= maxline) cut = true;
    if (!cut) line.push_back(static_cast<char>(c));
  }
}

char* readlnraw(FILE* f, char* end, const char* dflt) {
  std::string line;
  bool ended = !f;
  size_t count = f ? readbytes(f, line, &ended) : 0;
  if (ended && count == 0) {
    if (end) *end = 1;
    line = dflt ? dflt : "";
  }
  size_t n = line.find_last_not_of(' ');
  line.resize(n == std::string::npos ? 0 : n + 1);
  char* h = new char[line.size() + 1];
  memcpy(h, line.c_str(), line.size() + 1);
  return h;
}

char* readln(FILE* f, char* end) { return readlnraw(f, end, ""); }

void txtreadln(txt& t, FILE* f, char* end) { txttake(t, readln(f, end)); }
