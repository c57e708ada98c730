#include "lib/selfcopy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lib/ctextsearch.h"
#include "lib/dirs.h"
#include "lib/files.h"
#include "lib/fpath.h"
#include "lib/startenv.h"
#include "platform/win.h"

namespace {

const char killpfx[] = "killexe=";

int canopen(const char* path) {
  if (!path || !*path) return 0;
  FILE* f = fopen(path, "rb");
  if (f) fclose(f);
  return f != nullptr;
}

// The file name and extension of a path.
char* filepart(txt& out, const char* path) {
  fpath p;
  fpparse(p, path);
  return fpbuild(p, out, "FX");
}

// 1 when the two files hold the same bytes.
int samebytes(const char* a, const char* b) {
  FILE* fa = fopen(a, "rb");
  FILE* fb = fopen(b, "rb");
  int same = fa && fb;
  while (same) {
    char ba[4096], bb[4096];
    size_t na = fread(ba, 1, sizeof ba, fa), nb = fread(bb, 1, sizeof bb, fb);
    if (na != nb || memcmp(ba, bb, na) != 0) same = 0;
    if (na == 0) break;
  }
  if (fa) fclose(fa);
  if (fb) fclose(fb);
  return same;
}

int samepath(const char* a, const char* b) {
  return platwindows ? sameci(a, b) : strcmp(a, b) == 0;
}

// The previous program file that "killexe=" names: only a bare .exe name of the current
// directory other than the running one, holding exactly the running program's bytes.
void removeprevious(const char* running) {
  txt args;
  txtset(args, txtstr(cmdargs));
  if (!eatpfx(txtstr(args), killpfx)) return;
  txtrtrim(args);
  const char* old = txtstr(args);
  if (strpbrk(old, "/\\:") || !endsci(old, ".exe") || sameci(old, running)) return;
  if (fexists(old) && samebytes(old, txtstr(modpath))) delfile(old, 300, 0);
}

// 1 when the running program's file lies in the current directory.
int incurrentdir() {
  txt folder, cwd;
  fphead(folder, txtstr(modpath));
  getcwdtxt(cwd);
  return txtany(cwd) && samepath(txtstr(folder), txtstr(cwd));
}

}  // namespace

int runexe(const char* program, int wait, const char* cmdline) {
  STARTUPINFOA si;
  memset(&si, 0, sizeof si);
  si.cb = 68;
  PROCESS_INFORMATION pi;
  memset(&pi, 0, sizeof pi);
  txt line;
  txtset(line, cmdline);
  const char* app = program && *program ? program : nullptr;
  if (!CreateProcessA(app, txtany(line) ? txtstr(line) : nullptr, nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &si, &pi))
    return 0;
  if (wait) WaitForSingleObject(pi.hProcess, INFINITE);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return 1;
}

void runexit(const char* program, const char* cmdline) {
  runexe(program, 0, cmdline);
  exit(0);
}

void runexit0(const char* program) { runexit(program, ""); }

int delfile(const char* path, int ms, int wipe) {
  if (!canopen(path)) return 1;
  if (ms > 0) Sleep(static_cast<DWORD>(ms));
  if (wipe)
    wipefile(path);
  else
    fileremove(path);
  return canopen(path) ? 0 : 1;
}

// Guards against a copy that would start copies without end, or copy or delete a stranger:
// the step is skipped when the program's path is unknown; a process started with "killexe="
// never copies or starts another; the copy is made from the program's own full path, and
// only when the program lies in the current directory.
int canonexe(const char* base, int copyallowed) {
  if (txtempty(modpath)) return 0;
  txt canon, running;
  txtset(canon, base);
  if (!endsci(txtstr(canon), ".exe")) txtcat(canon, ".exe");
  filepart(canon, txtstr(canon));
  filepart(running, txtstr(modpath));
  removeprevious(txtstr(running));
  if (sameci(txtstr(running), txtstr(canon))) return 1;
  if (startsci(txtstr(cmdargs), killpfx)) return 0;
  if (copyallowed && incurrentdir()) CopyFileA(txtstr(modpath), txtstr(canon), FALSE);
  if (!fexists(txtstr(canon))) return 0;
  txt line;
  txtset2(line, killpfx, txtstr(running));
  runexit(txtstr(canon), txtstr(line));
}
