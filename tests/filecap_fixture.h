// Caps the size of any file this process writes (root included), so that writing stops
// half-way with an error instead of a signal. For death tests, which run it in a child.
// Shared by the tests of the library and of the shell.
#pragma once

#include <signal.h>
#include <sys/resource.h>

inline void capfilesize(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit lim;
  getrlimit(RLIMIT_FSIZE, &lim);
  lim.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &lim);
}
