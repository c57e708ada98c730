// The Windows rules for command lines and for wildcards.
#include <cctype>
#include <cstring>

#include "platform/win32/kernelint.h"

namespace plat {

namespace {

bool needsquotes(const std::string& a) {
  return a.empty() || a.find_first_of(" \t\"") != std::string::npos;
}

// One argument in quotes: backslashes stand for themselves except before a quote (the
// argument's own quotes and the closing one), where each is doubled.
std::string quoted(const std::string& a) {
  std::string out = "\"";
  size_t slashes = 0;
  for (char c : a) {
    if (c == '\\') {
      slashes++;
      continue;
    }
    out.append(c == '"' ? slashes * 2 + 1 : slashes, '\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, '\\');
  return out + "\"";
}

int foldch(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

// '*' and '?' matching, letters compared ignoring case; one back-track point suffices.
bool globmatch(const char* p, const char* n) {
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*n) {
    if (*p == '*') {
      star = p++;
      resume = n;
    } else if (*p == '?' || (*p && foldch(*p) == foldch(*n))) {
      p++;
      n++;
    } else if (star) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (*p == '*') p++;
  return *p == 0;
}

}  // namespace

std::string cmdlinejoin(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) {
    if (!line.empty()) line += ' ';
    line += needsquotes(a) ? quoted(a) : a;
  }
  return line;
}

std::vector<std::string> cmdlinesplit(const char* line) {
  std::vector<std::string> args;
  if (!line) return args;
  const char* p = line;
  for (;;) {
    while (*p == ' ' || *p == '\t') p++;
    if (!*p) return args;
    std::string arg;
    bool inquotes = false;
    while (*p && (inquotes || (*p != ' ' && *p != '\t'))) {
      size_t slashes = 0;
      while (*p == '\\') {
        slashes++;
        p++;
      }
      if (*p == '"') {
        arg.append(slashes / 2, '\\');
        if (slashes % 2) {
          arg += '"';
        } else if (inquotes && p[1] == '"') {  // "" inside quotes stands for one quote
          arg += '"';
          p++;
        } else {
          inquotes = !inquotes;
        }
        p++;
      } else {
        arg.append(slashes, '\\');
        if (*p && (inquotes || (*p != ' ' && *p != '\t'))) arg += *p++;
      }
    }
    args.push_back(arg);
  }
}

int wildmatch(const char* pattern, const char* name) {
  if (!pattern || !name) return 0;
  if (globmatch(pattern, name)) return 1;
  if (strchr(name, '.')) return 0;
  // A name without a dot also matches a pattern that ends in ".*" or "." without that end.
  std::string p = pattern;
  if (p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0) {
    p.resize(p.size() - 2);
  } else if (!p.empty() && p.back() == '.') {
    p.pop_back();
  } else {
    return 0;
  }
  return globmatch(p.c_str(), name) ? 1 : 0;
}

}  // namespace plat
