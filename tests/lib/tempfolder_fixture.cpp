#include "tempfolder_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

tempfolder::tempfolder() {
  std::string t = (fs::temp_directory_path() / "tessak-XXXXXX").string();
  path = mkdtemp(t.data()) ? t : std::string();
  path = fs::canonical(path).string();
}

tempfolder::~tempfolder() {
  std::error_code ec;
  fs::remove_all(path, ec);
}

std::string tempfolder::at(const std::string& name) const { return path + "/" + name; }

void tempfolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(at(name), std::ios::binary) << bytes;
}

std::string tempfolder::read(const std::string& name) const {
  std::ifstream f(at(name), std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool tempfolder::has(const std::string& name) const {
  std::error_code ec;
  return fs::exists(at(name), ec);
}

void tempfolder::mkdir(const std::string& name) const { fs::create_directories(at(name)); }

cwdguard::cwdguard(const std::string& folder) : saved(fs::current_path().string()) {
  fs::current_path(folder);
}

cwdguard::~cwdguard() { fs::current_path(saved); }
