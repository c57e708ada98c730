/*
 * Takes path texts apart into an fpath, rebuilds texts from its fields, and joins or splits bare
 * path texts. fpparse cuts off the drive and folder and leaves the rest to fpsetname; fpbuild and
 * fppart join the fields with separators to spare, then squeeze the doubled ones. fpfreename
 * repeats a cycle of setting a numbered name, building the path and asking the disk whether it
 * exists. Except in fpfreename, a text result is assembled locally and stored in out last.
 */
#include "lib/fpath.h"

#include <cstring>

#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/dirs.h"
#include "lib/files.h"
#include "lib/numhelp.h"
#include "lib/tmpring.h"
#include "platform/win.h"

namespace {

// Length of the drive at the front of a path ('/' separators): a letter and a colon, and
// only on Windows; elsewhere a ':' is an ordinary byte of a name.
int drivelen(const char* s) {
  if (!platwindows) return 0;
  char c = upch(s[0]);
  // s[1] is read only after s[0] proved to be a letter, so an empty text is not read past its end.
  return (c >= 'A' && c <= 'Z' && s[1] == ':') ? 2 : 0;
}

void setdrive(fpath& p, const char* s, int n) {
  ncopy(p.drive, n, s);  // n is 0 or 2: never more than the field holds
}

// The text with every '\' turned into '/'.
void slashcopy(txt& t, const char* s) {
  txtset(t, s);
  toslash(txtstr(t));
}

void squeezeboth(char* t) {
  squeezeslash(t);
  squeezedots(t);
}

// Removes every trailing '/'.
void droptrailing(char* t) {
  // A text of slashes alone ends up empty, so "/" becomes "".
  int n = slen(t);
  while (n > 0 && t[n - 1] == '/') t[--n] = 0;
}

// Trimmed copy of s appended to out.
void cattrim(txt& out, const char* s) {
  txt w;
  txtset(w, s);
  txtltrim(w);
  txtrtrim(w);
  txtcat(out, txtstr(w));
}

// Drive, then a '/' when there is a drive, then the folder.
void drivedir(const fpath& p, txt& out) {
  txtset(out, p.drive);
  if (p.drive[0]) txtcat(out, "/");
  txtcat(out, txtstr(p.dir));
}

}  // namespace

fpath::fpath() { fpinit(*this); }
fpath::~fpath() { fpdone(*this); }

void fpinit(fpath& p) {
  p.drive[0] = 0;
  txtclear(p.dir);
  txtclear(p.name);
  txtclear(p.ext);
}

// The destructors of the three txt members still run after this, on the dropped texts.
void fpdone(fpath& p) { fpdrop(p); }

void fpdrop(fpath& p) {
  p.drive[0] = 0;
  txtdrop(p.dir);
  txtdrop(p.name);
  txtdrop(p.ext);
}

void fpclear(fpath& p) { fpinit(p); }

// On Windows "c:\docs\a.b.txt" gives drive "C:", dir "/docs/", name "a" and ext ".b.txt";
// elsewhere "c:" stays in dir. path must not lie in p, which is cleared before path is copied.
void fpparse(fpath& p, const char* path) {
  fpclear(p);
  txt w;
  slashcopy(w, path);
  char* s = txtstr(w);
  int d = drivelen(s);
  setdrive(p, s, d);
  upstr(p.drive);
  s += d;
  if (const char* slash = strrchr(s, '/')) {
    // The + 1 keeps the last '/' in dir; without any '/', dir stays empty and the whole rest is
    // the file name.
    int n = static_cast<int>(slash - s) + 1;
    txtsetn(p.dir, s, n);
    s += n;
  }
  fpsetname(p, s);
}

void fpsetname(fpath& p, const char* filename) {
  const char* f = filename ? filename : "";
  // The first dot splits, not the last: "a.tar.gz" gives "a" and ".tar.gz", and ".cfg" gives an
  // empty name. A dot with nothing after it leaves ext empty.
  const char* dot = strchr(f, '.');
  txtsetn(p.name, f, dot ? static_cast<int>(dot - f) : slen(f));
  txtltrim(p.name);
  txtrtrim(p.name);
  const char* rest = dot ? skipspp(dot + 1) : "";
  if (*rest)
    txtset2(p.ext, ".", rest);
  else
    txtclear(p.ext);
}

// "txt" and ".txt" both store ".txt"; null or "" removes the extension.
void fpsetext(fpath& p, const char* e) {
  const char* s = e ? e : "";
  if (!*s || *skipspp(s) == '.')
    txtset(p.ext, s);
  else
    txtset2(p.ext, ".", s);
}

void fpsetdir(fpath& p, const char* folder) {
  txt w;
  slashcopy(w, folder);
  int d = drivelen(txtstr(w));
  const char* f = folder ? folder : "";
  // The letter keeps its case here, unlike in fpparse; fpdrive raises it on reading.
  setdrive(p, f, d);
  txtset(p.dir, f + d);
  // A null or empty folder therefore becomes "/".
  if (!endsci(txtstr(p.dir), "/")) txtcat(p.dir, "/");
}

void fpsetcwd(fpath& p) {
  txt cwd;
  getcwdtxt(cwd);
  fpsetdir(p, txtstr(cwd));
}

char fpdrive(const fpath& p) { return upch(p.drive[0]); }

char* fpbuild(const fpath& p, txt& out, const char* tmpl) {
  txt up, work;
  txtsetup(up, tmpl);
  // work is eaten from the front while t stays whole, so the tests below can see which letters are
  // neighbours anywhere in the template.
  txtset(work, txtstr(up));
  const char* t = txtstr(up);
  txt r;
  while (txtany(work)) {
    char* w = txtstr(work);
    if (eatpfx(w, "U")) {
      if (p.drive[0]) txtcat2(r, p.drive, hastexti(t, "UR") ? "/" : "");
    } else if (eatpfx(w, "R")) {
      if (txtany(p.dir)) txtcat2(r, txtstr(p.dir), hastexti(t, "RF") ? "/" : "");
    } else if (eatpfx(w, "F")) {
      txtcat2(r, txtstr(p.name), hastexti(t, "FX") ? "." : "");
    } else if (eatpfx(w, "X")) {
      txtcat(r, txtstr(p.ext));
    } else {
      // Dropping a character that is no part letter is what lets the loop end.
      cuthead(w, 1);
    }
  }
  squeezeboth(txtstr(r));
  return txtset(out, txtstr(r));
}

char* fpbuildbuf(const fpath& p, char* out, const char* tmpl) {
  txt r;
  return strcpy(out, fpbuild(p, r, tmpl));
}

// Kinds 3 and 4 put the '/' after a drive only: a relative folder stays relative, and an empty
// record gives "" rather than the root.
char* fppart(const fpath& p, txt& out, int kind) {
  txt r;
  if (kind == 1) {
    // No dot is added, since ext carries its own.
    txtset2(r, txtstr(p.name), txtstr(p.ext));
  } else if (kind == 2) {
    txt folder, file;
    fppart(p, folder, 3);
    fppart(p, file, 1);
    pathjoin(r, txtstr(folder), txtstr(file));
  } else if (kind == 3) {
    drivedir(p, r);
    txtrepl(r, "//", "/");
    // Kind 3 ends without '/', kind 4 with one: "C:" and "/a/" give "C:/a" and "C:/a/". Any kind
    // outside 1 to 4 gives "".
    droptrailing(txtstr(r));
  } else if (kind == 4 && (p.drive[0] || txtany(p.dir))) {
    drivedir(p, r);
    txtcat(r, "/");
    txtreplall(r, "//", "/");
  }
  squeezeboth(txtstr(r));
  return txtset(out, txtstr(r));
}

char* fppartbuf(const fpath& p, char* out, int kind) {
  txt r;
  return strcpy(out, fppart(p, r, kind));
}

// Returns the number used, or 0 with out empty when no candidate is free. p supplies the drive and
// folder and keeps the last name tried. pattern must not lie in out or p, which change while it is
// still being read.
int fpfreename(fpath& p, txt& out, int start, const char* pattern) {
  txtclear(out);
  const char* pat = pattern ? pattern : "";
  const char* dot = strchr(pat, '.');
  txt cand, path;
  for (int n = imax(start, 1); n <= 32759; n++) {
    if (strchr(pat, '#')) {
      txtsubsti(cand, pat, n);
    } else if (dot) {
      // The number goes before the first dot: "log.txt" with 2 gives "log2.txt".
      txtsetn(cand, pat, static_cast<int>(dot - pat));
      txtcat2(cand, itos(n), dot);
    } else {
      txtset2(cand, pat, itos(n));
    }
    fpsetname(p, txtstr(cand));
    fpbuild(p, path, "URFX");
    // Without an extension the name stands alone ('data' gives 'data1'): the separating dot
    // that the template leaves would name another file here.
    if (txtempty(p.ext) && lastch(txtstr(path)) == '.') cuttail(txtstr(path), 1);
    if (!fexists(txtstr(path))) {
      txtset(out, txtstr(path));
      return n;
    }
  }
  return 0;
}

int fpfreename1(fpath& p, txt& out, const char* pattern) {
  return fpfreename(p, out, 1, pattern);
}

void fpnop(fpath&) {}
void fpnop2(fpath&) {}

char* pathjoin(txt& out, const char* a, const char* b) {
  txt r, right;
  cattrim(r, a);
  cattrim(right, b);
  // An empty side adds no '/', so joining "" and "a" stays relative. "a/" and "/b" pass through
  // "a///b" to "a/b".
  if (txtany(r) && txtany(right)) txtcat(r, "/");
  txtcat(r, txtstr(right));
  toslash(txtstr(r));
  squeezeboth(txtstr(r));
  return txtset(out, txtstr(r));
}

char* pathjoinbuf(char* out, const char* a, const char* b) {
  txt r;
  return strcpy(out, pathjoin(r, a, b));
}

char* squeezeslash(char* t) {
  squeezech(t, '/');
  return squeezech(t, '\\');
}

char* squeezedots(char* t) { return squeezech(t, '.'); }

int toslash(char* t) { return repch(t, '\\', '/'); }

int tobslash(char* t) { return repch(t, '/', '\\'); }

char* fptail(txt& out, const char* path) {
  txt w;
  slashcopy(w, path);
  const char* s = txtstr(w);
  const char* slash = strrchr(s, '/');
  // A path ending in '/' gives "".
  return txtset(out, slash ? slash + 1 : s);
}

char* fphead(txt& out, const char* path) {
  txt w, r;
  slashcopy(w, path);
  const char* s = txtstr(w);
  // Each folder is trimmed by itself: "a / b/c.txt" collects "a/" and "b/", giving "a/b". What
  // follows the last '/' is left out, so a text without one gives "".
  for (const char* slash; (slash = strchr(s, '/')) != nullptr; s = slash + 1) {
    txt piece;
    txtsetn(piece, s, static_cast<int>(slash - s));
    cattrim(r, txtstr(piece));
    txtcat(r, "/");
  }
  droptrailing(txtstr(r));
  return txtset(out, txtstr(r));
}
