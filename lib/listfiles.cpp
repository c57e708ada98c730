#include "lib/listfiles.h"

#include <string>

#include "lib/commaitems.h"
#include "lib/files.h"
#include "lib/lineread.h"
#include "lib/modinit.h"
#include "lib/numhelp.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

// Appends the lines of path to l, the empty ones too when all is set.
static void loadlines(txtlist& l, const char* path, bool all) {
  char end = 0;
  FILE* f = openrd(path, &end);
  if (!f) return;
  while (!end) {
    char* line = readln(f, &end);
    if (all || *line)
      lstaddown(l, line);
    else
      freebuf(line);
  }
  closefile(f);
}

void lstload(txtlist& l, const char* path) { loadlines(l, path, false); }
void lstloadall(txtlist& l, const char* path) { loadlines(l, path, true); }

static int putall(FILE* f, const void* ctx) {
  return lstputall(*static_cast<const txtlist*>(ctx), f);
}

// The file is replaced only once the new one is written whole: a failure keeps the old one.
int lstsave(const txtlist& l, const char* path) { return filereplace(path, putall, &l); }

void lstappendfile(const txtlist& l, const char* path) {
  FILE* f = openap(path);
  if (f) lstputall(l, f);
  closefile(f);
}

void lstsavemove(txtlist& l, const char* path) {
  FILE* f = openwr(path);
  if (f) lstflush(l, f);
  closefile(f);
}

int lstputall(const txtlist& l, FILE* f) {
  int ok = f != nullptr;
  for (txtnode* n = l.head; ok && n; n = n->next) ok = putln(f, n->text);
  return ok;
}

void lstflush(txtlist& l, FILE* f) {
  while (lstany(l)) lstpopline(l, f);
}

void lstpopline(txtlist& l, FILE* f) {
  char* h = lstpopnew(l);
  putln(f, h);
  freebuf(h);
}

// The joined text is built once, at its whole length.
void lstjoincopy(const txtlist& l, txt& out) {
  std::string all;
  for (const txtnode* n = l.head; n; n = n->next) all.append(n->text).push_back(',');
  txtset(out, all.c_str());
}

void lstjoin(txtlist& l, txt& out) {
  lstjoincopy(l, out);
  lstclear(l);
}

void lstsplit(txtlist& l, const char* s) {
  lstclear(l);
  txt item;
  char* rest = sdup(s);
  while (*rest) {
    txtpopitem(item, rest);
    lstadd(l, txtstr(item));
  }
  freebuf(rest);
}

int lstcompare(int flags, txtlist& a, const txtlist& b, txtlist* c) {
  int count = 0;
  for (int n = lstcount(a); n >= 1; n--) {
    txt e;
    txtset(e, lstget(a, n));
    bool found = lstfind(b, txtstr(e)) > 0;
    if (found != ((flags & 1) != 0)) continue;
    count++;
    if (c && (flags & 4)) lstinsuniq(*c, txtstr(e));
    if (c && !(flags & 4)) lstadd(*c, txtstr(e));
    if (flags & 2) lstdel(a, n);
  }
  return static_cast<int16_t>(count);
}

// Builds a dump's heading for the trace hooks, which do nothing with it.
void lsttrace(const txtlist& l, const char* label) {
  char range[40];
  snprintf(range, sizeof range, "1..%d", lstcount(l));
  trace2(label, range);
  for (txtnode* n = l.head; n; n = n->next) trace1(n->text);
}
