// What a child process wrote to a pipe, read to its end, and how the child ended.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

// Reads fd until the child closes it, closes it, and waits for the child; status is its exit
// code, or -1 when it did not exit normally.
inline std::string childread(pid_t pid, int fd, int& status) {
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) out.append(buf, size_t(n));
  close(fd);
  int st = 0;
  waitpid(pid, &st, 0);
  status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}
