#include "tests/lib/textfile_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

void TempFolder::SetUp() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tessak-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  dir = tmpl;
}

void TempFolder::TearDown() {
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

std::string TempFolder::path(const char* name) const { return dir + "/" + name; }

std::string TempFolder::put(const char* name, const std::string& bytes) {
  std::string p = path(name);
  std::ofstream(p, std::ios::binary) << bytes;
  return p;
}

std::string TempFolder::bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}
