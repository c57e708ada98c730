#include "lattice/latnames.h"

#include <cstring>

#include "lattice/hexpos.h"
#include "lib/ctextedit.h"
#include "lib/ctextsearch.h"
#include "lib/numhelp.h"
#include "lib/txt.h"
#include "lib/txtlist.h"

chartab rot60tab, rot120tab, rot180tab, flipxtab, flipytab;

// Reads the path at the front of a name into scratchpos and writes it in the mode's form.
static void scratchpath(txt& out, char mode, const char* name) {
  hexposparse(scratchpos, name);
  if (mode == 'C')
    pathcompact(scratchpos, out);
  else
    pathlong(scratchpos, out);
}

// Path of the name + its suffix (from the first colon on), the mark in front when asked.
static char* joinname(txt& out, char mode, int mark, const txt& work) {
  const char* colon = std::strchr(txtstr(work), ':');
  txt path;
  scratchpath(path, mode, txtstr(work));
  return txtset3(out, mark ? "X" : "", txtstr(path), colon ? colon : "");
}

void canonkind(txt& t) {
  char* colon = std::strchr(txtstr(t), ':');
  if (!colon) return;
  sortch(colon + 1);
  if (endsci(txtstr(t), ":BC")) txtrepl(t, ":BC", "C:AF");
  if (endsci(txtstr(t), ":CD")) txtrepl(t, ":CD", "D:AB");
  if (endsci(txtstr(t), ":DE")) txtrepl(t, ":DE", "D:AF");
  if (endsci(txtstr(t), ":EF")) txtrepl(t, ":EF", "E:AB");
}

void canonedgekind(txt& t) {
  if (!std::strchr(txtstr(t), ':')) return;
  if (endsci(txtstr(t), ":D")) txtrepl(t, ":D", "D:A");
  if (endsci(txtstr(t), ":E")) txtrepl(t, ":E", "E:B");
  if (endsci(txtstr(t), ":F")) txtrepl(t, ":F", "F:C");
}

char* canonname(txt& out, char mode, const char* name) {
  txt work;
  txtset(work, name);
  int mark = eatpfx(txtstr(work), "X");
  canonkind(work);
  return joinname(out, mode, mark, work);
}

char* canonedge(txt& out, char mode, const char* name) {
  txt work;
  txtset(work, name);
  canonedgekind(work);
  return joinname(out, mode, 0, work);
}

char* canonlong(txt& out, const char* name) { return canonname(out, 'D', name); }
char* canonedgelong(txt& out, const char* name) { return canonedge(out, 'D', name); }
char* canonself(txt& t) { return canonlong(t, txtstr(t)); }

int dircycle(int code) { return cycle(code, 'A', 'F'); }

void dirstep(char* s) {
  for (; *s; ++s) {
    char c = upch(*s);
    if (c >= 'A' && c <= 'F') *s = static_cast<char>(dircycle(c + 1));
  }
}

// The tables start as the identity; each is filled once, on the first use of its transform,
// by mapping "ABCDEF-abcdef" onto its image. A filled table turns 'a' into a capital.
static const char dirsource[] = "ABCDEF-abcdef";

static void filltab(chartab& tab, void (*make)(char*), const char* given) {
  if (tab.map[static_cast<unsigned char>('a')] != 'a') return;
  char image[sizeof dirsource];
  std::strcpy(image, given ? given : dirsource);
  if (make) make(image);
  ctmap(tab, dirsource, image);
}

static void rot60twice(char* s) {
  rot60(s);
  rot60(s);
}

static void rot60then120(char* s) {
  rot60(s);
  rot120(s);
}

void rot60(char* s) {
  filltab(rot60tab, dirstep, nullptr);
  ctapply(rot60tab, s);
}

void rot120(char* s) {
  filltab(rot120tab, rot60twice, nullptr);
  ctapply(rot120tab, s);
}

void rot180(char* s) {
  filltab(rot180tab, rot60then120, nullptr);
  ctapply(rot180tab, s);
}

void flipx(char* s) {
  filltab(flipxtab, nullptr, "DCBAFE-DCBAFE");
  ctapply(flipxtab, s);
}

void flipy(char* s) {
  filltab(flipytab, nullptr, "AFEDCB-AFEDCB");
  ctapply(flipytab, s);
}

char* pathprefix(txt& out, const char* name, const char* path) {
  return txtset2(out, path, name);
}

// out := for each suffix, the canonical long name of prefix + suffix, followed by a comma.
static char* prefixeach(txt& out, const char* prefix, const char* const* suffixes, int n) {
  txt list, item, name;
  for (int i = 0; i < n; ++i) {
    txtset2(name, prefix, suffixes[i]);
    canonlong(item, txtstr(name));
    txtcat2(list, txtstr(item), ",");
  }
  txtswap(out, list);
  return txtstr(out);
}

// For a cell P:AB (ab) or any other cell name (af): the suffixes put behind its path P, the
// name without its last three characters.
static char* aroundcell(txt& out, const char* cell, const char* const* ab,
                        const char* const* af) {
  txt p;
  txtsetn(p, cell, slen(cell) - 3);
  return prefixeach(out, txtstr(p), endsci(cell, ":AB") ? ab : af, 3);
}

char* cellhexes(txt& out, const char* cell) {
  static const char* const ab[3] = {"", "A", "B"};
  static const char* const af[3] = {"", "A", "F"};
  return aroundcell(out, cell, ab, af);
}

char* edgenbrs(txt& out, const char* cell) {
  static const char* const ab[3] = {":AF", "B:AF", "C:AF"};
  static const char* const af[3] = {":AB", "E:AB", "F:AB"};
  return aroundcell(out, cell, ab, af);
}

char* nbrpoints(txt& out, const char* point) {
  static const char* const dirs[6] = {"A", "B", "C", "D", "E", "F"};
  txt p;
  txtset(p, point);
  return prefixeach(out, txtstr(p), dirs, 6);
}

void nbrpointsin(txtlist& out, const txtlist& l, const char* point) {
  lstclear(out);
  txt around, item;
  nbrpoints(around, point);
  char* rest = txtstr(around);
  while (*rest) {
    char* comma = std::strchr(rest, ',');
    txtsetn(item, rest, static_cast<int>(comma - rest));
    if (lstfind(l, txtstr(item))) lstadd(out, txtstr(item));
    rest = comma + 1;
  }
}

int16_t pathsum(const char* name, const char* letters) {
  hexposparse(scratchpos, name);
  int sum = 0;
  for (const char* s = letters ? letters : ""; *s; ++s) {
    char c = upch(*s);
    if (c >= 'A' && c <= 'F') sum += scratchpos.count[c - 'A'];
  }
  return static_cast<int16_t>(sum);
}

void xmarkadd(txt& t) {
  if (!startsci(txtstr(t), "X")) txtset2(t, "X", txtstr(t));
}

int xmarkdrop(txt& t) { return eatpfx(txtstr(t), "X"); }

void lstxmarkadd(txtlist& l) {
  lsteach(l, [](txt& t) { xmarkadd(t); });
}

void lstxmarkdrop(txtlist& l) {
  lsteach(l, [](txt& t) { xmarkdrop(t); });
}
