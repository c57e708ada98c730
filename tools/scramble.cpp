#include "tools/scramble.h"

#include <cctype>

#include "lib/chartab.h"
#include "lib/txt.h"
#include "lib/unscramble.h"

namespace {

// The reverse of interleave: the odd places first, then the even ones.
std::string uninterleave(const std::string& s) {
  std::string out;
  for (size_t i = 1; i < s.size(); i += 2) out += s[i];
  for (size_t i = 0; i < s.size(); i += 2) out += s[i];
  return out;
}

}  // namespace

std::string scramble(const std::string& plain) {
  if (plain.size() >= unscrsize || plain.find('\0') != std::string::npos) return "";
  std::string s = plain.size() > 1 ? uninterleave(plain) : plain;
  halfrev(s.data());
  txt first, second;
  alphabets(first, second);
  chartab ct;
  ctmap(ct, txtstr(first), txtstr(second));
  ctapply(ct, s.data());
  return s;
}

std::string cliteral(const std::string& bytes) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "\"";
  bool escaped = false;  // a hex escape ends before a following hex digit only by a break
  for (unsigned char c : bytes) {
    if (escaped && isxdigit(c)) out += "\" \"";
    escaped = false;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
      escaped = true;
    }
  }
  return out + "\"";
}
