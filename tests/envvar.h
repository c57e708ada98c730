#pragma once
// Sets an environment variable, or takes it away when the value is null.
#include <cstdlib>

inline void setorunset(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}
