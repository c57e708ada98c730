// Caps the size of any file this process writes (root included), so that writing stops
// half-way with an error instead of a signal. For death tests, which run it in a child.
// Shared by the tests of the library and of the shell. The cap is a limit of a Linux process;
// Windows has none, and there the tests that need it are skipped (filecapworks).
#pragma once

#include "platform/win.h"

inline constexpr bool filecapworks = !platwindows;

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>

inline void capfilesize(long bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit lim;
  getrlimit(RLIMIT_FSIZE, &lim);
  lim.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &lim);
}
#else
inline void capfilesize(long) {}  // never reached: the tests skip first
#endif
