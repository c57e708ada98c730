// A fresh temporary folder made the current directory for a test's length, then removed with
// everything in it. Shared by the tests of the shell and the end-to-end tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

struct workdir {
  std::string dir, olddir;

  // prefix names the folder (a "-XXXXXX" is added); false when it cannot be made.
  bool enter(const char* prefix) {
    std::string t = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (!mkdtemp(t.data())) return false;
    dir = t;
    olddir = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
    return true;
  }
  void leave() {
    std::error_code ec;
    std::filesystem::current_path(olddir, ec);
    std::filesystem::remove_all(dir, ec);
  }
};
