#include "lib/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "lib/commaitems.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/durable.h"
#include "lib/lineread.h"
#include "lib/modinit.h"
#include "lib/numhelp.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

namespace fs = std::filesystem;

// Folders are never opened as files (the C runtime of Linux would open them for reading).
static FILE* openmode(const char* path, const char* mode) {
  std::error_code ec;
  if (!path || !*path || fs::is_directory(path, ec)) return nullptr;
  return fopen(path, mode);
}

FILE* openrd(const char* path, char* end) {
  if (end) *end = 0;
  return openmode(path, "rb");
}

FILE* openwr(const char* path) { return openmode(path, "wb"); }
FILE* openap(const char* path) { return openmode(path, "ab"); }

FILE* openup(const char* path, char* end) {
  if (end) *end = 0;
  return openmode(path, "rb+");
}

int openrd2(FILE** s, const char* path, char* end) { return (*s = openrd(path, end)) != nullptr; }
int openup2(FILE** s, const char* path, char* end) { return (*s = openup(path, end)) != nullptr; }
void openap2(FILE** s, const char* path) { *s = openap(path); }
void openwr2(FILE** s, const char* path) { *s = openwr(path); }

void closefile(FILE* s) {
  if (s) fclose(s);
}

// Writes the bytes of t one by one; 1 when all were written.
static int putbytes(FILE* s, const char* t) {
  int ok = s != nullptr;
  for (const char* p = t ? t : ""; ok && *p; p++) ok = putc(*p, s) != EOF;
  return ok;
}

int putcrlf(FILE* s) { return putbytes(s, "\r\n"); }
int putcrlf2(FILE* s) { return putcrlf(s); }

int putline4(FILE* s, const char* a, const char* b, const char* c, const char* d) {
  return putbytes(s, a) && putbytes(s, b) && putbytes(s, c) && putbytes(s, d) && putcrlf(s);
}

int putline(FILE* s, const char* t) { return putline4(s, t, "", "", ""); }
int putln(FILE* s, const char* t) { return putline4(s, t, "", "", ""); }
int txtputln(const txt& t, FILE* s) { return putln(s, t.text); }
int putline2(FILE* s, const char* a, const char* b) { return putline4(s, a, b, "", ""); }
int putln2(FILE* s, const char* a, const char* b) { return putline4(s, a, b, "", ""); }
int putline3(FILE* s, const char* a, const char* b, const char* c) {
  return putline4(s, a, b, c, "");
}
int putln3(FILE* s, const char* a, const char* b, const char* c) {
  return putline4(s, a, b, c, "");
}

void putitems(FILE* s, const char* list) {
  const char* p = list ? list : "";
  while (*p) {
    const char* comma = strchr(p, ',');
    std::string item(p, comma ? comma - p : strlen(p));
    putln(s, sameci(item.c_str(), "B") ? "" : item.c_str());
    if (!comma) break;
    p = comma + 1;
  }
}

void putitemsn(FILE* s, int n, const char* list) {
  for (int i = 0; i < n; i++) putitems(s, list);
}

int fexists(const char* path) {
  std::error_code ec;
  if (!path || !*path || !fs::is_regular_file(path, ec)) return 0;
  FILE* f = openmode(path, "rb");
  closefile(f);
  return f != nullptr;
}

int filestate(const char* path) {
  if (!path || !*path) return filemissing;
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return filemissing;
  if (ec || !fs::is_regular_file(st)) return fileunreadable;
  FILE* f = fopen(path, "rb");
  if (!f) return fileunreadable;
  char buf[4096];
  while (fread(buf, 1, sizeof buf, f) == sizeof buf) {
  }
  int bad = ferror(f);
  fclose(f);
  return bad ? fileunreadable : filereadable;
}

long filesize(FILE* s) {
  if (!s) return 0;
  long pos = ftell(s);
  fseek(s, 0, SEEK_END);
  long size = ftell(s);
  fseek(s, pos, SEEK_SET);
  return size < 0 ? 0 : size;
}

long filesizep(const char* path) {
  FILE* f = openmode(path, "rb");
  long size = filesize(f);
  closefile(f);
  return size;
}

// Hands every line of the file to fn (which returns false to stop early); the final read
// that raises the end flag yields no line. 0 when the file cannot be opened.
template <class Fn>
static int eachline(const char* path, Fn fn) {
  char end = 0;
  FILE* f = openrd(path, &end);
  if (!f) return 0;
  for (bool go = true; go;) {
    char* line = readln(f, &end);
    go = !end && fn(line);
    freebuf(line);
  }
  closefile(f);
  return 1;
}

int linecount(const char* path) {
  int n = 0;
  eachline(path, [&](const char*) { return ++n, true; });
  return n;
}

int linecountne(const char* path) {
  int n = 0;
  eachline(path, [&](const char* line) { return n += *line != 0, true; });
  return n;
}

int fileisblank(const char* path) {
  int blank = 1;
  eachline(path, [&](const char* line) { return (blank = *line == 0) != 0; });
  return blank;
}

int filesum(const char* path) {
  FILE* f = openmode(path, "rb");
  if (!f) return 0;
  long sum = 0;
  for (int c; (c = getc(f)) != EOF;) sum = (sum + c) % 900000000;
  closefile(f);
  return static_cast<int>(sum);
}

// Files that cannot both be opened are not the same: nothing confirms they are.
int filesame(const char* path1, const char* path2) {
  char end1 = 0, end2 = 0;
  FILE* f1 = openrd(path1, &end1);
  FILE* f2 = openrd(path2, &end2);
  int same = f1 && f2;
  while (same) {
    char* a = readln(f1, &end1);
    char* b = readln(f2, &end2);
    if (end1 || end2)
      same = end1 && end2;
    else
      same = sameci(a, b);
    freebuf(a);
    freebuf(b);
    if (end1 || end2) break;
  }
  closefile(f1);
  closefile(f2);
  return same;
}

void filewrite(const char* path, const char* t) {
  FILE* f = openwr(path);
  if (f && t && *t) putln(f, t);
  closefile(f);
}

void fileblank(const char* path) { closefile(openwr(path)); }

void lstblank(const txtlist& l) {
  for (int n = lstcount(l); n >= 1; n--) fileblank(lstget(l, n));
}

void fileappend2(const char* path, const char* a, const char* b) {
  FILE* f = openap(path);
  putln2(f, a, b);
  closefile(f);
}

void fileappend(const char* path, const char* t) { fileappend2(path, t, ""); }

void writeitems(const char* prefix, const char* list, int append, const char* path) {
  FILE* f = append ? openap(path) : openwr(path);
  if (!f) return;
  char* rest = ltrim(sdup(list));
  while (*rest) {
    char* item = popitemnewl(rest);
    putln2(f, prefix, item);
    freebuf(item);
  }
  freebuf(rest);
  closefile(f);
}

// The temporary files of a replacement of path are path~1, path~2 and so on.
static bool istmpname(const std::string& name, const std::string& base) {
  size_t n = base.size();
  if (name.size() <= n + 1 || name.compare(0, n, base) != 0 || name[n] != '~') return false;
  for (size_t i = n + 1; i < name.size(); i++)
    if (!isdec(name[i])) return false;
  return true;
}

// Temporary files that a save killed half-way left beside target: plain files named as ours
// only. A file that cannot be removed is passed over; the next free name serves.
static void removestale(const std::string& target) {
  std::error_code ec;
  fs::path p(target);
  fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
  std::string base = p.filename().string();
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (istmpname(it->path().filename().string(), base) && it->is_regular_file(ec2) &&
        !it->is_symlink(ec2))
      fs::remove(it->path(), ec2);
  }
}

// A temporary file beside target, created only under a free name: a name planted by someone
// else is never opened.
static FILE* opentmp(const std::string& target, std::string& tmp) {
  for (int n = 1; n < 100000; n++) {
    tmp = target + "~" + std::to_string(n);
    FILE* f = opennew(tmp.c_str(), target.c_str());
    if (f || errno != EEXIST) return f;
  }
  return nullptr;
}

// A link is written through: the file replaced is the one the link leads to, so the link
// stays a link. A relative link leads from the folder that holds it.
static std::string finaltarget(const char* path) {
  std::error_code ec;
  fs::path p(path);
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); hops++) {
    fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p.string();
}

// Only a missing path or a regular file is replaced: a folder, a device or a link that
// leads nowhere in the end (a loop) stays as it is.
static bool replaceable(const std::string& target) {
  std::error_code ec;
  fs::file_status st = fs::symlink_status(target, ec);
  return st.type() == fs::file_type::not_found || fs::is_regular_file(st);
}

// The new file is on the disk before it takes the old one's place, so that a power cut
// leaves the old file or the new one whole; it keeps the old one's permissions.
int filereplace(const char* path, filewriter write, const void* ctx) {
  if (!path || !*path) return 0;
  std::string target = finaltarget(path);
  if (!replaceable(target)) return 0;
  removestale(target);
  std::string tmp;
  FILE* f = opentmp(target, tmp);
  if (!f) return 0;
  int ok = write(f, ctx);
  ok = filesync(f) && ok;
  ok = (fclose(f) == 0) && ok;
  if (ok) ok = movereplace(tmp.c_str(), target.c_str());
  if (!ok) {
    remove(tmp.c_str());
    return 0;
  }
  foldersync(target.c_str());  // the new file is in place even when its folder cannot be flushed
  return 1;
}

// 1 when both names reach the same file; a null name reaches none.
static bool samefile(const char* a, const char* b) {
  std::error_code ec;
  return a && b && fs::equivalent(a, b, ec);
}

static int copybytes(FILE* to, const void* ctx) {
  FILE* from = static_cast<FILE*>(const_cast<void*>(ctx));
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, from)) > 0)
    if (fwrite(buf, 1, n, to) != n) return 0;
  return !ferror(from);
}

// A copy goes through a temporary file, so a failed copy keeps the former target; a file is
// never copied onto itself.
int copyfile(const char* from, const char* to) {
  if (!fexists(from) || !to || samefile(from, to)) return 0;
  FILE* f = openmode(from, "rb");
  int ok = f && filereplace(to, copybytes, f);
  closefile(f);
  return ok;
}

int filecat(const char* path, FILE* s) {
  return eachline(path, [&](const char* line) { return putln(s, line), true; });
}

void fileendcrlf(const char* path) {
  FILE* f = openmode(path, "rb");
  if (!f) return;
  long size = filesize(f);
  int a = 0, b = 0;
  if (size >= 2 && fseek(f, size - 2, SEEK_SET) == 0) {
    a = getc(f);
    b = getc(f);
  }
  closefile(f);
  if (a != '\r' || b != '\n') fileappend(path, "");
}

void fileappendfile(const char* from, const char* to, int skipempty) {
  fileendcrlf(to);
  FILE* f = openap(to);
  if (!f) return;
  eachline(from, [&](const char* line) {
    if (*line || !skipempty) putln(f, line);
    return true;
  });
  closefile(f);
}

// The non-empty lines of from, dropping repeats and lines that the next one extends; 0 when
// reading failed.
static int filterlines(FILE* from, int nodup, int noprefix, std::vector<std::string>& kept) {
  std::string prev, cur;
  for (char end = 0; !end;) {
    if (cur.empty()) {
      char* line = readln(from, &end);
      cur = line;
      freebuf(line);
    } else if (prev.empty()) {
      prev.swap(cur);
    } else if (nodup && sameci(prev.c_str(), cur.c_str())) {
      cur.clear();
    } else {
      if (!noprefix || !startsci(cur.c_str(), prev.c_str())) kept.push_back(prev);
      prev.clear();
    }
  }
  if (!prev.empty()) kept.push_back(prev);
  if (!cur.empty()) kept.push_back(cur);
  return !ferror(from);
}

static int putlines(FILE* out, const void* ctx) {
  int ok = 1;
  for (const std::string& l : *static_cast<const std::vector<std::string>*>(ctx))
    ok &= putln(out, l.c_str());
  return ok;
}

// A source that cannot be opened or read leaves the target untouched. The source is read
// whole and closed before the target is replaced, so filtering a file into itself is sound
// also on Windows, which replaces no file that is open.
void filefilter(const char* from, const char* to, int nodup, int noprefix) {
  char end = 0;
  FILE* f = openrd(from, &end);
  if (!f) return;
  std::vector<std::string> kept;
  int ok = filterlines(f, nodup, noprefix, kept);
  closefile(f);
  if (ok) filereplace(to, putlines, &kept);
}

// 1 when both files hold the same bytes.
static int bytesame(const char* a, const char* b) {
  FILE* fa = openmode(a, "rb");
  FILE* fb = openmode(b, "rb");
  int same = fa && fb;
  while (same) {
    int ca = getc(fa), cb = getc(fb);
    same = ca == cb;
    if (ca == EOF || cb == EOF) break;
  }
  closefile(fa);
  closefile(fb);
  return same;
}

// The source is wiped only after a copy that worked and holds the same bytes, and never when
// both names are one file (the copy would be the source itself).
static int moveandwipe(const char* from, const char* to, int (*wipe)(const char*)) {
  if (samefile(from, to) || !copyfile(from, to) || !bytesame(from, to)) return 0;
  return wipe(from);
}

int movewipe(const char* from, const char* to) { return moveandwipe(from, to, wipefile); }
int movewipe2(const char* from, const char* to) { return moveandwipe(from, to, wipefile2); }

// Never replaces an existing target (as on Windows); the trace carries the error code.
int renamefile(const char* from, const char* to) {
  std::error_code ec;
  int ok = 0;
  errno = 0;
  if (!from || !to || !*to)
    errno = ENOENT;
  else if (fs::exists(fs::symlink_status(to, ec)))
    errno = EEXIST;
  else
    ok = rename(from, to) == 0;
  char code[16];
  snprintf(code, sizeof code, "%d", ok ? 0 : errno);
  trace3(trpfx, "last-erreur= ", code);
  return ok;
}

// Removes a file or a link, never a folder or a device.
int fileremove(const char* path) {
  std::error_code ec;
  fs::file_status st = fs::symlink_status(path ? path : "", ec);
  if (!fs::is_regular_file(st) && !fs::is_symlink(st)) return 0;
  return remove(path) == 0;
}

// Overwrites every byte of the file with lines "===>" (after making it non-empty).
static int overwrite(const char* path) {
  fileappend(path, "z");
  char end = 0;
  FILE* f = openup(path, &end);
  if (!f) return 0;
  long size = filesize(f);
  rewind(f);
  for (long i = 0; i <= size / 6; i++) putln(f, "===>");
  closefile(f);
  return 1;
}

// The path with every byte of its name part but '.' turned into 'z'.
static std::string zname(const char* path) {
  std::string name(path);
  size_t sep = name.find_last_of(":/\\");
  for (size_t i = sep == std::string::npos ? 0 : sep + 1; i < name.size(); i++)
    if (name[i] != '.') name[i] = 'z';
  return name;
}

int wipefile(const char* path) {
  if (!overwrite(path)) return 0;
  std::string z = zname(path);
  return renamefile(path, z.c_str()) ? fileremove(z.c_str()) : 0;
}

int wipefile2(const char* path) {
  if (!overwrite(path)) return 0;
  int removed = fileremove(path);
  if (fexists(path)) removed = fileremove(path);
  return removed;
}
