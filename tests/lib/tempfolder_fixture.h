// A fresh folder under the system's temporary folder for one test, removed with everything in
// it; and a guard that makes a folder the current directory for a while.
#pragma once

#include <string>

// Makes a new empty folder under the system's temporary folder; its full path with forward
// slashes, or "" when none could be made.
std::string maketempfolder();

struct tempfolder {
  std::string path;
  tempfolder();
  ~tempfolder();
  std::string at(const std::string& name) const;  // path + "/" + name
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;  // "" when missing
  bool has(const std::string& name) const;
  void mkdir(const std::string& name) const;
};

struct cwdguard {
  std::string saved;
  explicit cwdguard(const std::string& folder);
  ~cwdguard();
};
