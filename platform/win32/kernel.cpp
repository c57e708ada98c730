// Errors, files and folders, the running program, the user and volumes.
#include "platform/win32/kernel.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/kernelint.h"

namespace {

thread_local DWORD lasterror = ERROR_SUCCESS;

// Copies s into buf of size bytes when it fits with its terminator; 1 when it did.
bool putstr(const std::string& s, LPSTR buf, DWORD size) {
  if (!buf || s.size() + 1 > size) return false;
  memcpy(buf, s.c_str(), s.size() + 1);
  return true;
}

// Writes the whole buffer; false on any failure (errno tells which).
bool writeall(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Copies the bytes of in to out; false on a read or write failure.
bool copybytes(int in, int out) {
  char buf[65536];
  for (;;) {
    ssize_t r = read(in, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) return true;
    if (!writeall(out, buf, static_cast<size_t>(r))) return false;
  }
}

// The folder part of a path with its '/', "" when it has none.
std::string folderof(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash ? std::string(path, static_cast<size_t>(slash - path + 1)) : std::string();
}

// Copies the open file in (of mode bits mode) into a fresh temporary file beside target;
// the temporary's path, or "" with errno set.
std::string copytotemp(int in, mode_t mode, const char* target) {
  std::string tmp = folderof(target) + ".copy-XXXXXX";
  int out = mkstemp(tmp.data());
  if (out < 0) return std::string();
  bool ok = copybytes(in, out) && fchmod(out, mode & 07777) == 0;
  int err = errno;
  if (close(out) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok) return tmp;
  unlink(tmp.c_str());
  errno = err;
  return std::string();
}

// Puts the finished temporary in the target's place: replacing it, or, when an existing target
// must stay, only when there is none (link refuses an existing name).
bool placecopy(const std::string& tmp, const char* target, BOOL failifexists) {
  int r = failifexists ? link(tmp.c_str(), target) : rename(tmp.c_str(), target);
  int err = errno;
  if (r != 0 || failifexists) unlink(tmp.c_str());
  errno = err;
  return r == 0;
}

}  // namespace

namespace plat {

DWORD errnocode(int err) {
  switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EISDIR: case EROFS: return ERROR_ACCESS_DENIED;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOSPC: case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOEXEC: return ERROR_BAD_EXE_FORMAT;
    case EBUSY: case ETXTBSY: return ERROR_SHARING_VIOLATION;
    default: return ERROR_WRITE_FAULT;
  }
}

BOOL failcode(DWORD code) {
  SetLastError(code);
  return FALSE;
}

BOOL failerrno(int err) { return failcode(errnocode(err)); }

}  // namespace plat

DWORD GetLastError() { return lasterror; }

void SetLastError(DWORD code) { lasterror = code; }

// The copy goes to a temporary file beside the target, which then takes the target's place:
// a failed copy never leaves a half-written target, and copying a file onto itself is harmless.
BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failifexists) {
  if (!existing || !target || !*existing || !*target)
    return plat::failcode(ERROR_INVALID_PARAMETER);
  int in = open(existing, O_RDONLY | O_CLOEXEC);
  if (in < 0) return plat::failerrno(errno);
  struct stat st;
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    int err = S_ISDIR(st.st_mode) ? EACCES : errno;
    close(in);
    return plat::failerrno(err);
  }
  if (failifexists && access(target, F_OK) == 0) {
    close(in);
    return plat::failcode(ERROR_FILE_EXISTS);
  }
  std::string tmp = copytotemp(in, st.st_mode, target);
  int err = errno;
  close(in);
  if (tmp.empty()) return plat::failerrno(err);
  if (!placecopy(tmp, target, failifexists))
    return errno == EEXIST ? plat::failcode(ERROR_FILE_EXISTS) : plat::failerrno(errno);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path || !*path) return plat::failcode(ERROR_PATH_NOT_FOUND);
  if (mkdir(path, 0777) != 0)
    return plat::failcode(errno == ENOENT ? ERROR_PATH_NOT_FOUND : plat::errnocode(errno));
  return TRUE;
}

// As on Windows: the length without the terminator when the folder fits, otherwise the size
// that the buffer would need (terminator included) and the buffer is left alone.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buf) {
  char* cwd = getcwd(nullptr, 0);
  if (!cwd) {
    plat::failerrno(errno);
    return 0;
  }
  std::string dir = cwd;
  free(cwd);
  if (!putstr(dir, buf, size)) return static_cast<DWORD>(dir.size() + 1);
  return static_cast<DWORD>(dir.size());
}

// There are no drive letters here: a root in drive form ("C:/", "C:\") fails; any existing
// folder answers with its file system's serial and name length, and an empty label and name.
BOOL GetVolumeInformationA(LPCSTR root, LPSTR volname, DWORD volnamesize, LPDWORD serial,
                           LPDWORD maxcomponent, LPDWORD fsflags, LPSTR fsname,
                           DWORD fsnamesize) {
  if (!root || !*root || strchr(root, ':')) return plat::failcode(ERROR_PATH_NOT_FOUND);
  struct statvfs vf;
  if (statvfs(root, &vf) != 0) return plat::failerrno(errno);
  if (volname && volnamesize > 0) volname[0] = 0;
  if (fsname && fsnamesize > 0) fsname[0] = 0;
  if (serial) *serial = static_cast<DWORD>(vf.f_fsid);
  if (maxcomponent) *maxcomponent = static_cast<DWORD>(vf.f_namemax);
  if (fsflags) *fsflags = 0;
  return TRUE;
}

// The full path of the running program. A buffer too small receives the path cut to fit and
// terminated, the result is the buffer's size and the error ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE, LPSTR buf, DWORD size) {
  std::string path(256, '\0');
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) {
      plat::failerrno(errno);
      return 0;
    }
    if (static_cast<size_t>(n) < path.size()) {
      path.resize(static_cast<size_t>(n));
      break;
    }
    path.resize(path.size() * 2);
  }
  if (putstr(path, buf, size)) return static_cast<DWORD>(path.size());
  if (buf && size > 0) {
    memcpy(buf, path.data(), size - 1);
    buf[size - 1] = 0;
  }
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

// Rebuilt once from the program's arguments as the system holds them.
LPSTR GetCommandLineA() {
  static std::string line = [] {
    std::string raw;
    if (FILE* f = fopen("/proc/self/cmdline", "rb")) {
      char buf[4096];
      size_t n;
      while ((n = fread(buf, 1, sizeof buf, f)) > 0) raw.append(buf, n);
      fclose(f);
    }
    std::vector<std::string> args;
    for (size_t at = 0; at < raw.size();) {
      size_t end = raw.find('\0', at);
      if (end == std::string::npos) end = raw.size();
      args.emplace_back(raw, at, end - at);
      at = end + 1;
    }
    return plat::cmdlinejoin(args);
  }();
  return line.data();
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

// The account's login name, else $USER or $LOGNAME. On success *size counts the terminator;
// a buffer too small fails with ERROR_INSUFFICIENT_BUFFER and *size the size needed.
BOOL GetUserNameA(LPSTR buf, LPDWORD size) {
  if (!size) return plat::failcode(ERROR_INVALID_PARAMETER);
  std::string name;
  if (struct passwd* pw = getpwuid(geteuid())) name = pw->pw_name;
  if (name.empty() && getenv("USER")) name = getenv("USER");
  if (name.empty() && getenv("LOGNAME")) name = getenv("LOGNAME");
  if (name.empty()) return plat::failcode(ERROR_FILE_NOT_FOUND);
  DWORD need = static_cast<DWORD>(name.size() + 1);
  if (!putstr(name, buf, *size)) {
    *size = need;
    return plat::failcode(ERROR_INSUFFICIENT_BUFFER);
  }
  *size = need;
  return TRUE;
}
