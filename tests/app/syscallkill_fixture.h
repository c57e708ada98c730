// Runs a function in a child process traced system call by system call, and kills the child
// as it enters a chosen one: a save can so be cut at every step it takes.
#pragma once

#include <vector>

struct tracedrun {
  std::vector<long> calls;  // numbers of the system calls entered, in order
  bool finished = false;    // the function returned (not killed)
  int result = 0;           // its result, when it returned (as the child's exit code: 0..255)
};

// killat 0 lets the child run to its end.
tracedrun runtraced(int (*fn)(), int killat);
