// Helpers shared by the kernel part of the layer (and its tests): error codes, the Windows
// command-line rules and the Windows wildcard rules.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/types.h"

namespace plat {

// The Windows error code for a C errno value.
DWORD errnocode(int err);

// SetLastError of the code for err; returns FALSE so that failures read `return failerrno(e);`.
BOOL failerrno(int err);
BOOL failcode(DWORD code);

// One command line from arguments: each argument that is empty or holds a space, a tab or a
// double quote is quoted, with the backslashes before a quote doubled as Windows reads them.
std::string cmdlinejoin(const std::vector<std::string>& args);

// The arguments of a command line by the same rules (the reverse of cmdlinejoin).
std::vector<std::string> cmdlinesplit(const char* line);

// 1 when name matches the pattern by the Windows rules: '*' any run, '?' any one byte, letters
// compared ignoring ASCII case, and a trailing ".*" or "." also matching a name without a dot.
int wildmatch(const char* pattern, const char* name);

}  // namespace plat
