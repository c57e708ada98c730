#include "lib/startenv.h"

#include "lib/caldate.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/dates.h"
#include "lib/fpath.h"
#include "lib/modinit.h"
#include "lib/msgbox.h"
#include "lib/numhelp.h"
#include "platform/win.h"

txt appname;
txt modpath;
txt cmdargs;
int16_t screenw = 0;
int16_t screenh = 0;
uint8_t selftested = 0;

namespace {

// The program's path read whole, with a buffer grown until it fits; "" when it cannot be.
void readmodpath(txt& out) {
  txtclear(out);
  for (int size = 256; size <= 65536; size *= 2) {
    txtreserve(out, size);
    DWORD n = GetModuleFileNameA(nullptr, txtstr(out), static_cast<DWORD>(size));
    if (n == 0) break;
    if (n < static_cast<DWORD>(size)) {
      txtshrink(out);
      return;
    }
  }
  txtclear(out);
}

void rootof(char* root, char letter) {
  root[0] = upch(letter);
  root[1] = ':';
  root[2] = '/';
  root[3] = 0;
}

}  // namespace

void envinit(const char* name) {
  txtset(appname, name);
  exeinfo();
  seedrand();
  caldate built;
  datebuild(built);
  txt text;
  trace2("build: ", datefmt(built, text, "jj-mm-a4"));
  stampnow();
  scrinfo();
}

void exeinfo() {
  readmodpath(modpath);
  toslash(txtstr(modpath));
  txtset(cmdargs, GetCommandLineA());
  toslash(txtstr(cmdargs));
  if (txtany(modpath) && startsci(txtstr(cmdargs), txtstr(modpath))) {
    txt path;
    txtset(path, txtstr(modpath));
    txtrepl(cmdargs, txtstr(path), "");
  }
}

void scrinfo() {
  screenw = static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN));
  screenh = static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN));
}

void selftest(int enable) {
  if (selftested || !enable) return;
  selftested = 1;
  if (selfcheck()) msgok("Err zerooooo", MB_ICONHAND);
}

int selfcheck() {
  char t[] = "gabuzomeu";
  sortch(upstr(t));
  return hastexti("<(ABEGMOUUZ)>", t) ? 0 : 1;
}

int volinfo(char letter) {
  char root[4];
  rootof(root, letter);
  return GetVolumeInformationA(root, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0) ? 1 : 0;
}

char* volname(txt& out, char letter) {
  char root[4], label[MAX_PATH + 1] = "";
  rootof(root, letter);
  if (!GetVolumeInformationA(root, label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0))
    label[0] = 0;
  return txtset(out, label);
}
