/*
 * Sets up and removes a folder around each test and moves files in and out as raw bytes, with FIFO
 * and permission helpers that differ by platform.
 */
#include "tests/lib/textfile_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win.h"
#include "tests/lib/tempfolder_fixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

bool makefifo(const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; }
bool permissionsstop() { return geteuid() != 0; }
#else
bool makefifo(const std::string&) { return false; }
bool permissionsstop() { return false; }
#endif

void TempFolder::SetUp() {
  dir = maketempfolder();
  // Stops the test here, since an empty dir would turn path("x") into "/x".
  ASSERT_FALSE(dir.empty());
}

void TempFolder::TearDown() {
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

std::string TempFolder::path(const char* name) const { return dir + "/" + name; }

std::string TempFolder::put(const char* name, const std::string& bytes) {
  std::string p = path(name);
  // The stream is a temporary, closed at the end of this statement, so the bytes are written
  // before the path is returned.
  std::ofstream(p, std::ios::binary) << bytes;
  return p;
}

std::string TempFolder::bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}
