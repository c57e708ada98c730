/*
 * Gives each test its own folder, and lets a guard switch the current directory and put it back.
 * Both undo their work in the destructor, so a guard declared after its folder leaves it before
 * the folder is removed.
 */
#include "tempfolder_fixture.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

std::string maketempfolder() {
  static std::mt19937 draw(std::random_device{}());
  fs::path base = fs::temp_directory_path();
  for (int tries = 0; tries < 100; tries++) {
    fs::path p = base / ("tessak-" + std::to_string(draw() % 1000000000));
    std::error_code ec;
    // create_directory returns false when the name is taken, which leads to another draw instead
    // of sharing a folder.
    if (fs::create_directory(p, ec)) return fs::canonical(p).generic_string();
  }
  return "";
}

tempfolder::tempfolder() : path(maketempfolder()) {}

tempfolder::~tempfolder() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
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
  // The old directory was saved in the initialiser, before this change.
  fs::current_path(folder);
}

cwdguard::~cwdguard() { fs::current_path(saved); }
