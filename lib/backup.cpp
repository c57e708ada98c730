#include "lib/backup.h"

#include <cstdio>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/dates.h"
#include "lib/files.h"
#include "lib/tmpring.h"

namespace {

// The pattern path with the first '#' of its file name replaced by v: a '#' in the folder
// stays where it is, so the generations stay in the pattern's folder.
char* genname(const backup& b, txt& out, const char* v) {
  txt folder, file;
  fpbuild(b, folder, "UR");
  fpbuild(b, file, "FX");
  txtsubst(file, txtstr(file), v);
  txtset2(out, txtstr(folder), txtstr(file));
  squeezeslash(txtstr(out));
  return txtstr(out);
}

// Generation 1 with the header line: written through a fresh temporary file beside it. When
// the temporary cannot be written, generation 1 gets the file as it is: no stale temporary
// is ever copied.
void stampedcopy(const backup& b, const char* dest) {
  if (!fexists(txtstr(b.source))) return;
  fpath t;
  fpparse(t, dest);
  fpsetname(t, "Ptempo.TXT");
  txt tmp, tail, line;
  fpbuild(t, tmp, "URFX");
  fileremove(txtstr(tmp));
  fptail(tail, txtstr(b.source));
  txtset6(line, "//:SAUVEG-(POUB)-(", txtstr(tail), ")-le-", datestamp, "-", timestamp);
  FILE* f = openwr(txtstr(tmp));
  int ok = f && putln(f, txtstr(line));
  closefile(f);
  if (ok) fileappendfile(txtstr(b.source), txtstr(tmp), 0);
  copyfile(ok ? txtstr(tmp) : txtstr(b.source), dest);
}

// The period code of the dated copy from 'aammjj', or "" for no copy.
char* periodcode(txt& out, int period) {
  const char* d = datestamp + 2;
  if (period == 1) return txtset2(out, txtsetn(out, d, 5), "0");
  if (period == 2) return txtsetn(out, d, 4);
  return txtset(out, "");
}

// A path split after its last separator: the folder with that separator, and the file name.
void splitname(txt& folder, txt& file, const char* path) {
  const char* p = path ? path : "";
  const char* cut = p;
  for (const char* c = p; *c; c++)
    if (*c == '/' || *c == '\\') cut = c + 1;
  txtsetn(folder, p, static_cast<int>(cut - p));
  txtset(file, cut);
}

// Generation i of a rotcopies pattern: the first '#' of its file name replaced by i; a '#' of
// the folder stays, so the copies stay in the pattern's folder.
char* rotname(txt& out, const txt& folder, const txt& file, int i) {
  txt name;
  txtsubsti(name, txtstr(file), i);
  return txtset2(out, txtstr(folder), txtstr(name));
}

}  // namespace

backup::backup() { bkinit5(*this); }
backup::backup(int n) { bkinit(*this, n); }
backup::~backup() { bkdone(*this); }

void bkinit(backup& b, int count) {
  fpinit(b);
  txtclear(b.source);
  b.period = 0;
  b.rotated = 0;
  b.stamped = 0;
  b.count = static_cast<int16_t>(count);
}

void bkinit5(backup& b) { bkinit(b, 5); }

void bkdone(backup& b) { bkdrop(b); }

void bkdrop(backup& b) {
  bkclear(b);
  b.count = 0;
  txtdrop(b.source);
  fpdrop(b);
}

void bkclear(backup& b) {
  fpclear(b);
  txtclear(b.source);
  b.period = 0;
  b.rotated = 0;
  b.stamped = 0;
}

void bksetsrc(backup& b, const char* path) {
  txtset(b.source, path);
  b.rotated = 0;
}

void bksettarget(backup& b, const char* path) {
  fpparse(b, path);
  b.rotated = 0;
}

void bksetpb(backup& b, const char* path) {
  bksettarget(b, path);
  txtset3(b.name, "PB-", txtstr(b.name), "-x#");
}

void bksetcount(backup& b, int n) {
  b.count = static_cast<int16_t>(n);
  b.rotated = 0;
}

void bksetstamp(backup& b) { b.stamped = 1; }

void bksetperiod(backup& b, int p) { b.period = static_cast<int16_t>(p); }

void bkrotate(backup& b) {
  txt dest, src, code;
  for (int i = b.count; i >= 1; i--) {
    genname(b, dest, itos(i));
    if (i == 1 && b.stamped) {
      stampedcopy(b, txtstr(dest));
      continue;
    }
    if (i == 1)
      txtset(src, txtstr(b.source));
    else
      genname(b, src, itos(i - 1));
    copyfile(txtstr(src), txtstr(dest));
  }
  b.rotated = 1;
  if (*periodcode(code, b.period)) {
    txt dated;
    txtset2(dated, "d", txtstr(code));
    genname(b, dest, txtstr(dated));
    copyfile(txtstr(b.source), txtstr(dest));
  }
}

int bkrotateonce(backup& b) {
  if (b.rotated) return 0;
  bkrotate(b);
  return 1;
}

void rotcopies(const char* source, int n, const char* pattern) {
  txt folder, file;
  splitname(folder, file, pattern);
  if (!hastexti(txtstr(file), "#") || n <= 0 || n >= 100000) return;
  txt from, to;
  for (int i = n; i >= 1; i--) {
    if (i == 1)
      txtset(from, source);
    else
      rotname(from, folder, file, i - 1);
    rotname(to, folder, file, i);
    copyfile(txtstr(from), txtstr(to));
  }
}

wipelist::wipelist() { wipeinit(*this); }
wipelist::~wipelist() { wipedone(*this); }

void wipeinit(wipelist& w) { lstclear(w); }
void wipedone(wipelist& w) { lstclear(w); }

void wipeadd(wipelist& w, const char* path) { lstadduniq(w, path); }

void wipeall(wipelist& w) {
  txt path;
  while (lstany(w)) {
    lstpop(w, path);
    wipefile(txtstr(path));
  }
}

void wipenow(wipelist& w) { wipeall(w); }
