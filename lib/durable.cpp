#include "lib/durable.h"

#include <cerrno>
#include <string>

#include "platform/win.h"

// The Linux calls have no declarations in the Windows build and the Windows calls none in
// ours, so this file alone picks its calls by the build; the layer offers no file handles.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

FILE* opennew(const char* path, const char* like) {
  (void)like;
  HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    DWORD e = GetLastError();
    errno = e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS ? EEXIST : EACCES;
    return nullptr;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY | _O_WRONLY);
  if (fd < 0) {
    CloseHandle(h);
    return nullptr;
  }
  FILE* f = _fdopen(fd, "wb");
  if (!f) _close(fd);
  return f;
}

int filesync(FILE* f) {
  if (fflush(f) != 0) return 0;
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
  return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

// A moved file's folder entry is written through by the move itself.
int foldersync(const char* path) {
  (void)path;
  return 1;
}

int movereplace(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FILE* opennew(const char* path, const char* like) {
  int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  if (like && stat(like, &st) == 0 && S_ISREG(st.st_mode)) fchmod(fd, st.st_mode & 07777);
  FILE* f = fdopen(fd, "wb");
  if (!f) close(fd);
  return f;
}

int filesync(FILE* f) {
  return fflush(f) == 0 && fsync(fileno(f)) == 0;
}

int foldersync(const char* path) {
  std::string dir(path);
  size_t sep = dir.find_last_of('/');
  dir = sep == std::string::npos ? "." : sep == 0 ? "/" : dir.substr(0, sep);
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

int movereplace(const char* from, const char* to) {
  return rename(from, to) == 0;
}
#endif
