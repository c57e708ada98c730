/*
 * Wraps each test in a work folder entered at set-up and left at tear-down, and moves whole files
 * as raw bytes.
 */
#include "tests/e2e/gamedir_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

void GameDir::SetUp() {
  ASSERT_TRUE(work.enter("tessak-e2e"));
  dir = work.dir;
}

// A test may have left the folder or a file without permissions.
void GameDir::TearDown() {
  chmod(dir.c_str(), 0700);
  std::error_code ec;
  // Links are skipped because chmod follows them and would change the target, which may lie
  // outside the folder.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (!e.is_symlink()) chmod(e.path().c_str(), 0700);
  work.leave();
}

std::string readfile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void writefile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
