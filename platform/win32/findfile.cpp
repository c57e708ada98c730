// _findfirst/_findnext/_findclose: the entries of one folder whose names match a pattern by
// the Windows rules, read when the search starts and handed out one by one.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/kernel.h"
#include "platform/win32/kernelint.h"

namespace {

struct search {
  std::vector<_finddata_t> entries;
  size_t next = 0;
};

// Searches by handle value; values count up and are never reused, so a closed handle stays dead.
std::map<intptr_t, search>& searches() {
  static std::map<intptr_t, search> table;
  return table;
}

intptr_t lasthandle = 0;

// Folder and name of a search spec; '\' counts as '/'.
std::pair<std::string, std::string> splitspec(const char* spec) {
  std::string s = spec;
  for (char& c : s)
    if (c == '\\') c = '/';
  size_t slash = s.rfind('/');
  if (slash == std::string::npos) return {std::string(1, '.'), s};
  return {slash == 0 ? std::string(1, '/') : s.substr(0, slash), s.substr(slash + 1)};
}

// The entry record of one name of the folder; false when it vanished meanwhile.
bool readentry(const std::string& folder, const char* name, _finddata_t& e) {
  std::string path = folder + "/" + name;
  struct stat st;
  if (stat(path.c_str(), &st) != 0 && lstat(path.c_str(), &st) != 0) return false;
  memset(&e, 0, sizeof e);
  e.attrib = S_ISDIR(st.st_mode) ? _A_SUBDIR : _A_ARCH;
  if (!(st.st_mode & S_IWUSR)) e.attrib |= _A_RDONLY;
  e.time_create = st.st_ctime;
  e.time_access = st.st_atime;
  e.time_write = st.st_mtime;
  e.size = S_ISDIR(st.st_mode) ? 0 : static_cast<unsigned long>(st.st_size);
  strncpy(e.name, name, sizeof e.name - 1);
  return true;
}

bool takenext(search& s, _finddata_t* entry) {
  if (s.next >= s.entries.size()) return false;
  *entry = s.entries[s.next++];
  return true;
}

}  // namespace

intptr_t _findfirst(const char* spec, struct _finddata_t* entry) {
  if (!spec || !entry || !*spec) {
    errno = EINVAL;
    return -1;
  }
  auto [folder, pattern] = splitspec(spec);
  DIR* d = opendir(folder.c_str());
  if (!d) {
    errno = ENOENT;
    return -1;
  }
  search s;
  while (struct dirent* de = readdir(d)) {
    _finddata_t e;
    if (strlen(de->d_name) < sizeof e.name && plat::wildmatch(pattern.c_str(), de->d_name) &&
        readentry(folder, de->d_name, e))
      s.entries.push_back(e);
  }
  closedir(d);
  // Names in byte order, as Windows file systems mostly give them: listings do not depend on
  // the order in which entries were made.
  std::sort(s.entries.begin(), s.entries.end(),
            [](const _finddata_t& a, const _finddata_t& b) { return strcmp(a.name, b.name) < 0; });
  if (!takenext(s, entry)) {
    errno = ENOENT;
    return -1;
  }
  searches()[++lasthandle] = std::move(s);
  return lasthandle;
}

int _findnext(intptr_t handle, struct _finddata_t* entry) {
  auto it = searches().find(handle);
  if (it == searches().end() || !entry) {
    errno = EINVAL;
    return -1;
  }
  if (!takenext(it->second, entry)) {
    errno = ENOENT;
    return -1;
  }
  return 0;
}

int _findclose(intptr_t handle) {
  if (searches().erase(handle) == 0) {
    errno = EINVAL;
    return -1;
  }
  return 0;
}
