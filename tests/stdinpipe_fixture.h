// A pipe in place of the standard input while a test runs: the bytes typed into it are what
// the console key calls read. Shared by the tests of the platform layer and of the library.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

struct stdinpipe {
  int saved;
  int writer;
  stdinpipe() {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    saved = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
    writer = fds[1];
  }
  ~stdinpipe() {
    close(writer);
    dup2(saved, STDIN_FILENO);
    close(saved);
  }
  stdinpipe(const stdinpipe&) = delete;
  stdinpipe& operator=(const stdinpipe&) = delete;
  void type(const std::string& bytes) {
    EXPECT_EQ(write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
};
